// Reading the rows of getTableMap: the full row ("2") and the link-candidate
// row ("4") by position from 0, the bill flag string by character from 1,
// marks only when they are exactly the texts the server uses.

#include "entity/TableMapRow.h"

#include "runtime/value/Array.h"
#include "runtime/value/Collections.h"

#include <gtest/gtest.h>

using model::LinkCandidateRow;
using model::TableMapRow;

namespace {

rt::Value row(std::initializer_list<const char*> cells)
{
    std::vector<rt::Value> out;
    for (const char* c : cells) out.emplace_back(QString::fromUtf8(c));
    return rt::Value::array(std::move(out));
}

// A full row as the server sends it; the state, bill flags and marks vary.
rt::Value fullRow(const char* state, const char* flags, const char* linkGroup = "", const char* linkMark = "1",
                  const char* orderMark = "0", const char* warning = "0", const char* weChat = "0")
{
    return row({"1", "11", "100", "A", "大厅", "4", "1001", "大厅1号", state, "占用", "P2612270001", flags, linkGroup,
                linkMark, orderMark, "LOCAL01", "4人", warning, weChat});
}

} // namespace

TEST(TableMapRows, FullRowPositionsFromZero)
{
    const TableMapRow r(fullRow("2", "1010", "P2612270001", "0", "2", "1", "1"));
    EXPECT_EQ(r.hotelGroupId(), "1");
    EXPECT_EQ(r.hotelId(), "11");
    EXPECT_EQ(r.pccode(), "100");
    EXPECT_EQ(r.tableCode(), "1001");
    EXPECT_EQ(r.tableDescript(), "大厅1号");
    EXPECT_EQ(r.state(), "2");
    EXPECT_EQ(r.stateName(), "占用");
    EXPECT_EQ(r.accnt(), "P2612270001");
    EXPECT_EQ(r.billFlags(), "1010");
    EXPECT_EQ(r.linkGroup(), "P2612270001");
    EXPECT_TRUE(r.isLinked());
    EXPECT_TRUE(r.showsLinkIcon());
    EXPECT_EQ(r.orderMarker(), TableMapRow::OrderMarker::Green);
    EXPECT_EQ(r.serverCode(), "LOCAL01");
    EXPECT_EQ(r.shownNote(), "4人");
    EXPECT_TRUE(r.hasWarning());
    EXPECT_TRUE(r.hasWeChatOrder());
}

TEST(TableMapRows, BillFlagCharactersCountFromOneAndOnlyInUse)
{
    const struct {
        const char* state;
        const char* flags;
        bool headChef, serverMark, printed, timed;
    } cases[] = {
        {"2", "1000", true, false, false, false},
        {"2", "0100", false, true, false, false},
        {"2", "0010", false, false, true, false},
        {"2", "0001", false, false, false, true},
        {"2", "01", false, true, false, false},   // a short string: the missing characters are off
        {"2", "", false, false, false, false},
        {"2", "2222", false, false, false, false}, // only "1" switches on
        {"1", "1111", false, false, false, false}, // read only when in use
        {"0", "1111", false, false, false, false},
    };
    for (const auto& c : cases) {
        const TableMapRow r(fullRow(c.state, c.flags));
        const std::string at = std::string(c.state) + "/" + c.flags;
        EXPECT_EQ(r.billFlag(TableMapRow::HeadChefArranges), c.headChef) << at;
        EXPECT_EQ(r.billFlag(TableMapRow::ServerMark), c.serverMark) << at;
        EXPECT_EQ(r.billFlag(TableMapRow::Printed), c.printed) << at;
        EXPECT_EQ(r.billFlag(TableMapRow::TimedDishes), c.timed) << at;
    }
}

TEST(TableMapRows, MarksCountOnlyAsTheExactTexts)
{
    const struct {
        const char* linkMark;
        const char* orderMark;
        const char* warning;
        const char* weChat;
        bool icon;
        TableMapRow::OrderMarker marker;
        bool warned, weChatOrder;
    } cases[] = {
        {"0", "1", "1", "1", true, TableMapRow::OrderMarker::Red, true, true},
        {"1", "2", "0", "0", false, TableMapRow::OrderMarker::Green, false, false},
        {"", "", "", "", false, TableMapRow::OrderMarker::None, false, false},
        {"00", "01", " 1", "true", false, TableMapRow::OrderMarker::None, false, false},
        {"0 ", "3", "2", "Y", false, TableMapRow::OrderMarker::None, false, false},
    };
    for (const auto& c : cases) {
        const TableMapRow r(fullRow("2", "", "", c.linkMark, c.orderMark, c.warning, c.weChat));
        EXPECT_EQ(r.showsLinkIcon(), c.icon) << c.linkMark;
        EXPECT_EQ(r.orderMarker(), c.marker) << c.orderMark;
        EXPECT_EQ(r.hasWarning(), c.warned) << c.warning;
        EXPECT_EQ(r.hasWeChatOrder(), c.weChatOrder) << c.weChat;
    }
}

TEST(TableMapRows, StatesAndTheNoteShown)
{
    const struct {
        const char* state;
        bool free, reserved, inUse, other;
        const char* note;
    } cases[] = {
        {"0", true, false, false, false, ""},
        {"1", false, true, false, false, "4人"},
        {"2", false, false, true, false, "4人"},
        {"3", false, false, false, true, ""},
        {"", false, false, false, true, ""},
    };
    for (const auto& c : cases) {
        const TableMapRow r(fullRow(c.state, ""));
        EXPECT_EQ(r.isFree(), c.free) << c.state;
        EXPECT_EQ(r.isReserved(), c.reserved) << c.state;
        EXPECT_EQ(r.isInUse(), c.inUse) << c.state;
        EXPECT_EQ(r.hasOtherState(), c.other) << c.state;
        EXPECT_EQ(r.shownNote(), QString::fromUtf8(c.note)) << c.state;
    }
}

TEST(TableMapRows, ShortRowsAndNullCellsReadAsEmpty)
{
    const TableMapRow shortRow(row({"1", "11", "100", "", "", "", "A05"}));
    EXPECT_EQ(shortRow.tableCode(), "A05");
    EXPECT_FALSE(shortRow.hasState());
    EXPECT_EQ(shortRow.state(), "");
    EXPECT_EQ(shortRow.accnt(), "");
    EXPECT_FALSE(shortRow.hasWarning());

    const TableMapRow nulls(rt::Value::array({rt::Value::null(), rt::Value(11), rt::Value::null()}));
    EXPECT_EQ(nulls.hotelGroupId(), "");
    EXPECT_EQ(nulls.hotelId(), "11");   // a number the server sent reads as its text
    EXPECT_EQ(nulls.pccode(), "");
}

TEST(TableMapRows, ACopyLeavesTheRowAsItWas)
{
    const rt::Value sent = fullRow("2", "1111", "G1");
    const TableMapRow r(sent);
    TableMapRow c = r.copy();
    c.set(TableMapRow::TableCode, "1001-1");
    c.set(TableMapRow::State, "0");
    c.set(TableMapRow::StateName, "空闲");
    c.set(TableMapRow::Accnt, "");
    EXPECT_EQ(c.tableCode(), "1001-1");
    EXPECT_TRUE(c.isFree());
    EXPECT_EQ(r.tableCode(), "1001");
    EXPECT_EQ(r.accnt(), "P2612270001");
    EXPECT_EQ(sent.asArray()->at(6).toString(), "1001");
    // a position beyond the row's end grows it
    TableMapRow shortRow(row({"1"}));
    shortRow.set(TableMapRow::State, "2");
    EXPECT_EQ(shortRow.state(), "2");
    EXPECT_EQ(shortRow.pccode(), "");
}

TEST(TableMapRows, LinkCandidatePositions)
{
    const LinkCandidateRow r(row({"B02", "玫瑰厅", "P2612270003", "P2612270003", "100"}));
    EXPECT_EQ(r.tableCode(), "B02");
    EXPECT_EQ(r.tableDescript(), "玫瑰厅");
    EXPECT_EQ(r.accnt(), "P2612270003");
    EXPECT_EQ(r.linkGroup(), "P2612270003");
    EXPECT_EQ(r.pccode(), "100");
    EXPECT_EQ(LinkCandidateRow(row({"A01", "大厅1号", "P1"})).linkGroup(), "");
}

TEST(TableMapRows, AnswersAsArrayOrCollectionAndNoList)
{
    const rt::Value rows = rt::Value::array({fullRow("0", ""), fullRow("2", "1")});
    // each row may itself come as a collection
    const rt::Value wrapped(rt::ArrayCollection::make(
        {rt::Value(rt::ArrayCollection::make(fullRow("0", "").asArray()->items())), fullRow("2", "1")}));
    for (const rt::Value& answer : {rows, wrapped}) {
        const auto read = model::readTableMapRows(answer);
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(read->size(), 2u);
        EXPECT_TRUE((*read)[0].isFree());
        EXPECT_TRUE((*read)[1].billFlag(TableMapRow::HeadChefArranges));
        const auto links = model::readLinkCandidateRows(answer);
        ASSERT_TRUE(links.has_value());
        EXPECT_EQ((*links)[1].tableCode(), "1");   // the same list read in the other shape
    }
    const auto empty = model::readTableMapRows(rt::Value::array());
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    for (const rt::Value& notAList : {rt::Value(), rt::Value::null(), rt::Value(QStringLiteral("1"))}) {
        EXPECT_FALSE(model::readTableMapRows(notAList).has_value());
        EXPECT_FALSE(model::readLinkCandidateRows(notAList).has_value());
    }
}
