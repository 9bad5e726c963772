// The mall list's rows as the test server answers getTableMapTakeAway over
// its database: the open bills of the menu type asked for, by business date,
// outlet and state, read by position; and the counter bills the server opens
// without a table, numbered by the last four characters of their account.

#include "RemotingFixture.h"

#include "entity/PosMaster.h"
#include "service/PosMasterFacade.h"

#include "runtime/value/Array.h"

namespace {

class MallRows : public RemotingTest {
protected:
    QString open(const QString& pccode, bool mall)
    {
        auto m = model::PosMaster::fastFoodRequest(QStringLiteral("1"), QStringLiteral("11"),
                                                   QDateTime(QDate(2026, 12, 27), QTime(0, 0)), QStringLiteral("1"),
                                                   pccode, QStringLiteral("ADMIN"), mall);
        bool done = false;
        QString answer;
        PosMasterFacade::savePosMaster(m, QStringLiteral("77"), [&](rt::ResultEvent& e) {
            answer = e.result().toString();
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done; }));
        return model::PosMaster::accntFromOpeningAnswer(answer);
    }
    std::vector<QStringList> rows(const QString& pccode, const QString& status, const QString& date = "2026-12-27")
    {
        bool done = false;
        std::vector<QStringList> out;
        PosMasterFacade::getTableMapTakeAway("1", "11", date, "1", pccode, status, "all", "WM", [&](rt::ResultEvent& e) {
            if (auto list = e.result().asArray())
                for (const rt::Value& r : list->items()) {
                    QStringList cells;
                    if (auto a = r.asArray())
                        for (const rt::Value& c : a->items())
                            cells << c.toString();
                    out.push_back(cells);
                }
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done; }));
        return out;
    }
    // (outlet, table, state, amount, account, item state) of each row.
    static std::vector<QStringList> shown(const std::vector<QStringList>& rows)
    {
        std::vector<QStringList> out;
        for (const auto& r : rows)
            out.push_back(r.size() == 15 ? QStringList{r[2], r[6], r[8], r[9], r[10], r[14]} : QStringList{"short row"});
        return out;
    }
};

} // namespace

TEST_F(MallRows, OpenBillsByOutletAndState)
{
    const QString a = open("100", true);
    const QString b = open("200", true);
    const QString c = open("100", true);
    const QString counter = open("100", false);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(counter.isEmpty());
    for (const QString& accnt : {a, b, c, counter})
        EXPECT_EQ(server->db().scalar("SELECT tableno FROM pos_master WHERE accnt = ?", {rt::Value(accnt)}).toString(),
                  accnt.right(4));
    // a has an unsent line, b a sent one and is reopened, c has none
    server->db().exec("INSERT INTO pos_order (hotel_group_id, hotel_id, accnt, plu_code, descript, number, price, amount) "
                      "VALUES (1, 11, ?, '0101', '宫保鸡丁', 2, 38, 76)",
                      {rt::Value(a)});
    server->db().exec("INSERT INTO pos_detail (hotel_group_id, hotel_id, accnt, code, descript, number, price, amount, sta) "
                      "VALUES (1, 11, ?, '0201', '拍黄瓜', 1, 12.5, 12.5, 'I')",
                      {rt::Value(b)});
    server->db().exec("UPDATE pos_master SET sta = 'C' WHERE accnt = ?", {rt::Value(b)});

    // the open counter bill is listed with the mall's (both lists are served by the one query)
    const std::vector<QStringList> all{{"100", a.right(4), "2", "76.00", a, "1"},
                                       {"200", b.right(4), "3", "12.50", b, "2"},
                                       {"100", c.right(4), "2", "0.00", c, "0"},
                                       {"100", counter.right(4), "2", "0.00", counter, "0"}};
    const struct {
        const char* pccode;
        const char* status;
        std::vector<QStringList> expected;
    } cases[] = {
        {"all", "", all},
        {"100", "", {all[0], all[2], all[3]}},
        {"all", "2", {all[0], all[2], all[3]}},
        {"all", "3", {all[1]}},
        {"200", "2", {}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(shown(rows(k.pccode, k.status)), k.expected) << k.pccode << " " << k.status;
    EXPECT_TRUE(rows("all", "", "2026-12-28").empty());
    // a voided or settled bill is no longer listed
    server->db().exec("UPDATE pos_master SET sta = 'X' WHERE accnt = ?", {rt::Value(c)});
    EXPECT_EQ(shown(rows("all", "")), (std::vector<QStringList>{all[0], all[1], all[3]}));
}
