// The kitchen-ticket pop-up from the menu browser's 厨打信息 on the order
// screen: the tickets and categories of the bill, choosing by hand and by
// category, 起菜 / 催菜 and reprints as the test server records them, and the
// category statement with hostile bill numbers.

#include "HomeFixture.h"

#include "renderer/KitchenMsgInfoRenderer.h"
#include "renderer/KitchenMsgSortRenderer.h"
#include "ruvo/component/Button.h"
#include "runtime/events/MouseEvent.h"
#include "view/historyview/KitchenMessageInfoView.h"
#include "util/cache/SyncDBUtil.h"
#include "view/orderview/OrderViewSelectView.h"

#include "posserver/SqlDialect.h"

#include <QTimeZone>

#include <algorithm>
#include <map>

namespace {
const QString kNotice = QStringLiteral("信息提醒");
}

class KitchenMessages : public HomeFixture {
protected:
    // Set in the constructor because it runs before SetUp(), so the flag already stands when
    // HomeFixture::SetUp() starts.
    KitchenMessages() { listAllCachedTables = true; }
    void SetUp() override
    {
        HomeFixture::SetUp();
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on without
        // the home screen.
        ASSERT_TRUE(enterHome());
        settle();
        // the menu browser reads the outlet's menu from the local cache a login downloads
        syncCache();
        // the kitchen tickets of the bill on A05: printed or not, hurried,
        // crossed off, one dish without a category
        const auto insert = [&](std::map<QString, rt::Value> row) { server->db().insertRow("pos_dishcard", row); };
        // Printed and crossed off: time1 is what the list shows in its seventh column, while the
        // hurry column before it takes time2.
        insert({{"id", rt::Value(33301)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612270002"))}, {"table_code", rt::Value(QStringLiteral("A05"))}, {"detail_id", rt::Value(QStringLiteral("9103"))}, {"descript", rt::Value(QStringLiteral("拍黄瓜"))}, {"printer", rt::Value(QStringLiteral("P02"))}, {"isprint", rt::Value(QStringLiteral("T"))}, {"changed", rt::Value(QStringLiteral("F"))}, {"time0", rt::Value(QStringLiteral("2026-12-27 11:20:05"))}, {"create_user", rt::Value(QStringLiteral("ADMIN"))}, {"create_datetime", rt::Value(QStringLiteral("2026-12-27 11:20:05"))}, {"p_sort", rt::Value(QStringLiteral("02"))}, {"time1", rt::Value(QStringLiteral("2026-12-27 11:40:00"))}});
        // From here on detail_id is the id minus one, so 33301 is the id of the ticket above but
        // the detail_id of this one. Requests are expected to carry the detail_id, and a mix-up
        // would pick the wrong dish.
        insert({{"id", rt::Value(33302)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612270002"))}, {"table_code", rt::Value(QStringLiteral("A05"))}, {"detail_id", rt::Value(QStringLiteral("33301"))}, {"descript", rt::Value(QStringLiteral("宫保鸡丁"))}, {"printer", rt::Value(QStringLiteral("P01"))}, {"isprint", rt::Value(QStringLiteral("T"))}, {"changed", rt::Value(QStringLiteral("F"))}, {"time0", rt::Value(QStringLiteral("2026-12-27 11:20:05"))}, {"create_user", rt::Value(QStringLiteral("ADMIN"))}, {"create_datetime", rt::Value(QStringLiteral("2026-12-27 11:20:05"))}, {"p_sort", rt::Value(QStringLiteral("01"))}, {"time2", rt::Value(QStringLiteral("2026-12-27 11:35:10"))}});
        // Neither printed nor hurried: the list marks its state in red, and the hurry test later
        // fills its time2.
        insert({{"id", rt::Value(33303)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612270002"))}, {"table_code", rt::Value(QStringLiteral("A05"))}, {"detail_id", rt::Value(QStringLiteral("33302"))}, {"descript", rt::Value(QStringLiteral("鱼香肉丝"))}, {"printer", rt::Value(QStringLiteral("P01"))}, {"isprint", rt::Value(QStringLiteral("F"))}, {"changed", rt::Value(QStringLiteral("F"))}, {"time0", rt::Value(QStringLiteral("2026-12-27 11:21:00"))}, {"create_user", rt::Value(QStringLiteral("ADMIN"))}, {"create_datetime", rt::Value(QStringLiteral("2026-12-27 11:21:00"))}, {"p_sort", rt::Value(QStringLiteral("01"))}});
        insert({{"id", rt::Value(33304)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612270002"))}, {"table_code", rt::Value(QStringLiteral("A05"))}, {"detail_id", rt::Value(QStringLiteral("33303"))}, {"descript", rt::Value(QStringLiteral("可乐"))}, {"printer", rt::Value(QStringLiteral("P03"))}, {"isprint", rt::Value(QStringLiteral("F"))}, {"changed", rt::Value(QStringLiteral("F"))}, {"time0", rt::Value(QStringLiteral("2026-12-27 11:22:00"))}, {"create_user", rt::Value(QStringLiteral("ADMIN"))}, {"create_datetime", rt::Value(QStringLiteral("2026-12-27 11:22:00"))}});
    }
    // Waits until no service call is out and the busy mask is gone. A mask that was never created
    // counts as gone. On a timeout the failure is recorded but the caller carries on.
    void maskDown()
    {
        EXPECT_TRUE(until([] {
            auto* mask = widgets::LoadingView::getInstance();
            return Service::num == 0 && (!mask || !mask->isShown());
        }));
    }
    // 点菜 on the map for the table, then 厨打信息 in the menu browser.
    views::KitchenMessageInfoView* open(const QString& table)
    {
        selectOnMap(table);
        request("orderEvent");
        settle();
        maskDown();
        auto browser = ui->find<views::OrderViewSelectView>();
        EXPECT_TRUE(browser);

        // The EXPECT above only records the failure, so leave here before the null browser is
        // used.
        if (!browser)
            return nullptr;
        press(browser->kitchenButton());
        maskDown();
        auto pop = ui->find<views::KitchenMessageInfoView>();
        // Finding the pop-up isn't enough, since it may exist without being on screen.
        return pop && testsupport::UiDriver::isShown(pop.get()) ? pop.get() : nullptr;
    }
    // The filled rows of a list from top to bottom. Cells without data are left out, and the rest
    // are sorted by y because the position in the result is used as the row number.
    template <class Cell> std::vector<std::shared_ptr<Cell>> rowsOf(ruvo::PageList* list)
    {
        std::vector<std::shared_ptr<Cell>> out;
        for (const auto& c : tiles<Cell>(list))
            if (!c->data().isNullOrUndefined()) out.push_back(c);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
        return out;
    }
    // A sorted copy, so the expected sets don't depend on the order of the taps and the list's own
    // selection isn't disturbed.
    std::vector<int> chosen(ruvo::PageList* list)
    {
        std::vector<int> v = *list->selectedIndices();
        std::sort(v.begin(), v.end());
        return v;
    }
    // Looks for the row by its own index and not by its place on screen. A fatal failure in here
    // ends only this helper, so the test continues and later checks may fail as a result.
    void tapRow(ruvo::PageList* list, int i)
    {
        maskDown();
        ui->advance(600);
        auto rows = tiles<ruvo::UIComponent>(list);
        for (const auto& c : tiles<widgets::TabularRow>(list))
            if (c->index() == i) {
                ASSERT_TRUE(ui->click(c));
                ui->stepFrames(2);
                return;
            }
        FAIL() << "no row " << i;
    }
    // Unlike tapRow() this settles after the click, so the request has been answered and any
    // message box is up when the caller checks.
    void pressButton(views::KitchenMessageInfoView* v, const char* label)
    {
        maskDown();
        ui->advance(600);
        auto* b = v->button(QString::fromUtf8(label));
        ASSERT_TRUE(b) << label;
        ASSERT_TRUE(ui->click(b)) << label;
        ui->stepFrames(2);
        settle();
    }
};

TEST_F(KitchenMessages, TicketsAreChosenByHandOrCategoryAndHurriedAndReprinted)
{
    auto* v = open("A05");
    ASSERT_TRUE(v) << boxesText();
    EXPECT_EQ(v->accnt, "P2612270002");
    const auto tickets = server->callsTo("getPosDishcardMsg");
    ASSERT_EQ(tickets.size(), 1);
    EXPECT_EQ(tickets[0].arg(0).toString(), "P2612270002");
    EXPECT_EQ(tickets[0].arg(1).toString(), "F");
    // Other screens may send statements by the same call, so the newest one is compared. Its join
    // on p_sort leaves out the ticket without a category.
    const auto sql = server->callsTo("getDataBySql");
    ASSERT_FALSE(sql.isEmpty());
    EXPECT_EQ(sql.last().arg(0).toString(),
              "select distinct b.code, b.descript as sortDescript from pos_dishcard a, pos_sort_all b where "
              "a.hotel_group_id = 1 and a.hotel_id = 11 and a.accnt = 'P2612270002' and a.changed = 'F' and "
              "b.hotel_group_id = a.hotel_group_id and b.hotel_id = a.hotel_id and b.code = a.p_sort");
    auto rows = rowsOf<widgets::KitchenMsgInfoRenderer>(v->ticketList());
    ASSERT_EQ(rows.size(), 4u);
    // the server's times are the hotel's (UTC+8), shown in the workstation's zone
    const auto local = [](const char* t) {
        // setTimeZone() keeps the clock time and only declares it to be UTC+8, and toLocalTime()
        // then does the shift. On a workstation running in UTC, 11:20:05 is shown as 03:20:05, so
        // the expected texts fit any zone the test runs in.
        QDateTime d = QDateTime::fromString(QString::fromLatin1(t), "yyyy-MM-dd HH:mm:ss");
        d.setTimeZone(QTimeZone(8 * 3600));
        return d.toLocalTime().toString("MM-dd HH:mm:ss");
    };
    EXPECT_EQ(rows[0]->texts(), (QStringList{"1", "A05", "拍黄瓜", "已打印", local("2026-12-27 11:20:05"), "",
                                             local("2026-12-27 11:40:00"), "P02"}));
    // Three columns from the fourth on: print state, order time and hurry time.
    EXPECT_EQ(rows[1]->texts().mid(3, 3),
              (QStringList{"已打印", local("2026-12-27 11:20:05"), local("2026-12-27 11:35:10")}));
    EXPECT_EQ(rows[2]->texts()[3], "未打印");
    EXPECT_TRUE(rows[2]->redAt(3));
    EXPECT_FALSE(rows[0]->redAt(3));
    QStringList categories;
    for (const auto& c : rowsOf<widgets::KitchenMsgSortRenderer>(v->categoryList())) categories << c->texts().join("|");
    // Three tickets with a category give two entries, as the statement asks for distinct ones. The
    // leading number is the row number and not the code: 凉菜 is code 02 but stands first.
    EXPECT_EQ(categories, (QStringList{"1|凉菜", "2|热菜"}));
    ui->savePng("kitchen-messages");

    // by category: the rows of 热菜; a row without a category never; releasing it releases all
    tapRow(v->ticketList(), 3);
    tapRow(v->categoryList(), 1);
    EXPECT_EQ(chosen(v->ticketList()), (std::vector<int>{1, 2}));
    tapRow(v->categoryList(), 0);
    EXPECT_EQ(chosen(v->ticketList()), (std::vector<int>{0, 1, 2}));
    tapRow(v->categoryList(), 0);
    tapRow(v->categoryList(), 1);
    EXPECT_TRUE(chosen(v->ticketList()).empty());
    // 反选 with nothing chosen chooses all, again releases all; 全选
    pressButton(v, "反选");
    EXPECT_EQ(chosen(v->ticketList()), (std::vector<int>{0, 1, 2, 3}));
    pressButton(v, "反选");
    EXPECT_TRUE(chosen(v->ticketList()).empty());
    // With only row 1 chosen, 反选 has to give the other three: 0, 2 and 3.
    tapRow(v->ticketList(), 1);
    pressButton(v, "反选");
    EXPECT_EQ(chosen(v->ticketList()), (std::vector<int>{0, 2, 3}));
    pressButton(v, "全选");
    EXPECT_EQ(chosen(v->ticketList()), (std::vector<int>{0, 1, 2, 3}));
    // Everything is chosen at this point, so inverting leaves nothing, which the two refusals
    // below need.
    pressButton(v, "反选");

    // 催菜 without a choice; then for two rows, in list order, and a reload
    pressButton(v, "催菜");
    EXPECT_EQ(boxes(), onlyBox("请选择需要催菜的菜品", kNotice));
    ASSERT_TRUE(answer());
    settle();
    ASSERT_TRUE(boxes().empty()) << boxesText();
    pressButton(v, "起菜");
    EXPECT_EQ(boxes(), onlyBox("请选择需要起菜的菜品", kNotice));
    ASSERT_TRUE(answer());
    tapRow(v->typeList(), 1);   // the type survives the reload
    // Tapped as 2 and then 1, while the requests must go out as 33301 and then 33302, in list
    // order.
    tapRow(v->ticketList(), 2);
    tapRow(v->ticketList(), 1);
    // Read before the hurry, so the later check proves that this press wrote the time.
    const QString before = db("SELECT IFNULL(time2, '') FROM pos_dishcard WHERE detail_id = '33302'")[0][0];
    pressButton(v, "催菜");
    // One request for each chosen row, not one for all of them.
    const auto hurried = server->callsTo("updateKitchenMsg");
    ASSERT_EQ(hurried.size(), 2);
    QStringList args;
    for (const auto& a : hurried[0].args) args << a.toString();
    EXPECT_EQ(args, (QStringList{"P2612270002", "3", "C", "33301", "", "A05", "催菜"}));
    EXPECT_EQ(hurried[1].arg(3).toString(), "33302");
    // The second load is the reload after the hurry. It clears the chosen rows but keeps the
    // chosen type.
    EXPECT_EQ(server->callsTo("getPosDishcardMsg").size(), 2);
    EXPECT_TRUE(chosen(v->ticketList()).empty());
    EXPECT_EQ(v->typeList()->selectedIndex(), 1);
    EXPECT_EQ(before, "");
    EXPECT_NE(db("SELECT IFNULL(time2, '') FROM pos_dishcard WHERE detail_id = '33302'")[0][0], "");
    EXPECT_NE(rowsOf<widgets::KitchenMsgInfoRenderer>(v->ticketList())[2]->texts()[5], "") << "the new hurry shows";
    EXPECT_TRUE(boxes().empty()) << boxesText();

    // 补打: another type sends "0" whatever is chosen
    tapRow(v->ticketList(), 0);
    pressButton(v, "补打");
    auto reprints = server->callsTo("updateInputDishcardReplay");
    ASSERT_EQ(reprints.size(), 1);
    args.clear();
    for (const auto& a : reprints[0].args) args << a.toString();
    EXPECT_EQ(args, (QStringList{"P2612270002", "", "0", "2", "1", "补打"}));
    EXPECT_EQ(boxes(), onlyBox("补打成功,共4张", kNotice));
    ASSERT_TRUE(answer());
    // A successful reprint clears the type as well as the rows, so pressing 补打 again asks for a
    // type and sends nothing.
    EXPECT_EQ(v->typeList()->selectedIndex(), -1);
    EXPECT_TRUE(chosen(v->ticketList()).empty());
    pressButton(v, "补打");
    EXPECT_EQ(boxes(), onlyBox("请选择补打类型", kNotice));
    ASSERT_TRUE(answer());
    // 厨房小单: the chosen rows' lines in list order, each with a comma
    tapRow(v->typeList(), 0);
    pressButton(v, "补打");
    EXPECT_EQ(boxes(), onlyBox("请选择需要补打的菜项", kNotice));
    ASSERT_TRUE(answer());
    // Tapped as 3 and then 0, but sent as 9103,33303, in list order and with the closing comma.
    tapRow(v->ticketList(), 3);
    tapRow(v->ticketList(), 0);
    pressButton(v, "补打");
    // Asked for again because the earlier result is a copy that holds only the first reprint.
    reprints = server->callsTo("updateInputDishcardReplay");
    ASSERT_EQ(reprints.size(), 2);
    EXPECT_EQ(reprints[1].arg(2).toString(), "9103,33303,");
    EXPECT_EQ(reprints[1].arg(4).toString(), "F");
    EXPECT_EQ(boxes(), onlyBox("补打成功,共2张", kNotice));
    ASSERT_TRUE(answer());
    // Only the two chosen lines carry F. Had the earlier reprint of the whole bill written F as
    // well, four rows would come back.
    EXPECT_EQ(db("SELECT detail_id, replay FROM pos_dishcard WHERE accnt = 'P2612270002' AND replay = 'F' ORDER BY id"),
              (std::vector<QStringList>{{"9103", "F"}, {"33303", "F"}}));

    auto pop = ui->find<views::KitchenMessageInfoView>();
    pressButton(v, "返回");
    EXPECT_FALSE(ui->find<views::KitchenMessageInfoView>());
    // Closing the pop-up must not send another hurry.
    EXPECT_TRUE(server->callsTo("updateKitchenMsg").size() == 2);
}

// 补打 pressed again while its request is out, under the busy mask or past
// it, prints the tickets once.
TEST_F(KitchenMessages, ReprintPressedTwiceSendsOnce)
{
    auto* v = open("A05");
    ASSERT_TRUE(v) << boxesText();
    // This type reprints the whole bill, so no row has to be chosen first.
    tapRow(v->typeList(), 1);
    // The delay has to be set before the first press, so that its request isn't answered at once.
    server->scriptDelay("updateInputDishcardReplay", 300);
    maskDown();
    ui->advance(600);
    // Clicked directly and not through pressButton(), which settles and waits for the mask and
    // would let the first request finish before the second press.
    auto* b = v->button(QStringLiteral("补打"));
    ASSERT_TRUE(b);
    ASSERT_TRUE(ui->click(b));
    ui->stepFrames(1);
    ui->advance(600);
    // The result is ignored on purpose: a mask lying over the button may take this click.
    ui->click(b);
    // the button's own click, whatever covers it
    b->dispatchEvent(std::make_shared<rt::MouseEvent>(rt::MouseEvent::CLICK));
    settle();
    // Three presses, one request: the button's own handler has to hold back repeats, since the
    // last click was dispatched to it directly.
    EXPECT_EQ(server->callsTo("updateInputDishcardReplay").size(), 1);
    EXPECT_EQ(boxes(), onlyBox("补打成功,共4张", kNotice)) << boxesText();
}

TEST_F(KitchenMessages, TheCategoryStatementKeepsEveryBillNumberOneLiteral)
{
    // The first three start with the real bill number, so a literal that ended early would find
    // the categories of the bill on A05 and not an empty result.
    const std::vector<QString> hostile = {
        QStringLiteral("P2612270002' or '1'='1"), QStringLiteral("P2612270002\\' or 1=1 -- "),
        QStringLiteral("P2612270002\\"), QStringLiteral("'; delete from pos_dishcard; --"), QStringLiteral("测试'单号")};
    for (const QString& accnt : hostile) {
        const QString sql = views::KitchenMessageInfoView::categorySql("1", "11", accnt);
        // the bill number reaches the server as one literal holding exactly the text
        const QString skeleton = fake::SqlDialect::skeleton(sql);
        // The two literals are the bill number and the F of a.changed; the ids 1 and 11 don't
        // count. Written without escaping, the first text would give four: the bill number, '1',
        // '1' and 'F'.
        EXPECT_EQ(skeleton.count(QLatin1Char('?')), 2) << accnt.toStdString();
        const auto rows = server->db().runServerSql(sql, fake::PosDatabase::Mode::Query);
        EXPECT_TRUE(rows.rows.empty()) << accnt.toStdString();
    }
    // The tickets must still be there after the text that carries a delete.
    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_dishcard")[0][0].toInt() > 0, true);
    // ids that are not numbers and NUL: nothing can be written
    EXPECT_THROW(views::KitchenMessageInfoView::categorySql("1 or 1=1", "11", "P1"), std::invalid_argument);
    EXPECT_THROW(views::KitchenMessageInfoView::categorySql("1", "11", QString(QChar(0))), std::invalid_argument);
}
