// The member card's chip number read through the generic list service: the
// statement as the server receives it and runs it, hostile card numbers kept
// inside one literal.

#include "service/RemotingFixture.h"

#include "service/facade/FCommonFacadeService.h"
#include "util/ChipNumberLookup.h"

#include "runtime/value/Array.h"

#include <stdexcept>

TEST_F(RemotingTest, ChipNumberIsReadForTheHotelAndCardWithTheCardNumberAsOneLiteral)
{
    struct Case {
        const char* hotel;
        QString cardNo;
        const char* chip;
    };
    const std::vector<Case> cases = {
        {"11", QStringLiteral("M0001"), "A1B2C3D4"},
        {"12", QStringLiteral("M0001"), "OTHERHOTEL"},
        {"11", QStringLiteral("O'NEIL"), "QUOTE001"},
        {"11", QStringLiteral("M9999"), ""},
        // a quote that would close the literal early, or a backslash that
        // would escape the closing quote on the server's dialect
        {"11", QStringLiteral("x' or '1'='1"), ""},
        {"11", QStringLiteral("M0001\\' or 1=1 -- "), ""},
        {"11", QStringLiteral("M0001\\"), ""},
    };
    for (const auto& c : cases) {
        server->clearRecords();
        const QString sql = ChipNumberLookup::sql(QStringLiteral("1"), QString::fromLatin1(c.hotel), c.cardNo);
        QString chip = QStringLiteral("?");
        bool done = false;
        FCommonFacadeService::listBySql(sql, [&](rt::ResultEvent& e) {
            chip = ChipNumberLookup::chipNumberOf(e.result());
            done = true;
        });
        ASSERT_TRUE(waitFor([&] { return done; })) << c.cardNo.toStdString();
        EXPECT_EQ(chip, QString::fromLatin1(c.chip)) << c.cardNo.toStdString();
        ASSERT_EQ(server->calls().size(), 1);
        EXPECT_EQ(server->calls()[0].args[0].toString(), sql);
    }
    EXPECT_EQ(ChipNumberLookup::sql(QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("O'NEIL")),
              QStringLiteral("select chip_no from member_chipno where hotel_group_id = 1 and hotel_id = 11 and card_no = "
                             "'O''NEIL' limit 1"));
}

TEST(ChipNumberLookup, RefusesWhatCannotBeWrittenAndReadsAbsentAsEmpty)
{
    EXPECT_THROW(ChipNumberLookup::sql(QStringLiteral("1 or 1"), QStringLiteral("11"), QStringLiteral("M1")),
                 std::invalid_argument);
    EXPECT_THROW(ChipNumberLookup::sql(QStringLiteral("1"), QStringLiteral("11"), QString(QChar(0))),
                 std::invalid_argument);
    EXPECT_EQ(ChipNumberLookup::chipNumberOf(rt::Value()), QStringLiteral(""));
    auto row = rt::Object::make();
    row->set(QStringLiteral("chip_no"), rt::Value::null());
    EXPECT_EQ(ChipNumberLookup::chipNumberOf(rt::Value::array({rt::Value(row)})), QStringLiteral(""));
}
