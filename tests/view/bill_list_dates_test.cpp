// The history tab's "营业日期": what a cashier may type into it, each value
// either listed from the server's history or refused with a message before
// anything is sent.
#include "view/BillListFixture.h"

namespace {

class BillListDates : public BillListFixture {};

TEST_F(BillListDates, OnlyACalendarDateIsSent)
{
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    tab("历史");
    const struct {
        const char* typed;
        bool sent;
    } cases[] = {
        {"2026-12-26", true},  {" 2026-12-26 ", true}, {"2024-02-29", true},   {"2026-02-29", false},
        {"2026-13-45", false}, {"2026-12-00", false},  {"-2026-12-26", false}, {"2026-12-26.5", false},
        {"2026-1-5", false},   {"２０２６-12-26", false}, {"abc", false},       {"", false},
        {"26-12-26", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.typed + "]");
        server->clearRecords();
        bills->dateField()->textinput->setText(QString::fromUtf8(c.typed));
        action("查询");
        if (c.sent) {
            EXPECT_TRUE(boxes().empty()) << boxesText();
            ASSERT_EQ(server->callsTo("getMasterList").size(), 1);
            EXPECT_TRUE(server->callsTo("getMasterList")[0].arg(0).toString().contains(
                "a.biz_date = '" + QString::fromUtf8(c.typed).trimmed() + "'"));
            continue;
        }
        EXPECT_EQ(boxes(), onlyBox("请输入正确的营业日期(YYYY-MM-DD)！", "提示"));
        ui->answerAll("确定");
        EXPECT_TRUE(server->callsTo("getMasterList").isEmpty());
    }
}

} // namespace
