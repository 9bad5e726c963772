// The quick cashier's card panel: it slides in over the menu on a tap of the
// bill strip, finds cards by keyword for the bill's outlet, asks before it
// replaces the bound card and hands the chosen card to the screen, which
// binds it to the bill; the pushed panel holds the reader while it is open.
#include "view/QuickCashierFixture.h"

#include "component/TitleTextInput.h"
#include "view/orderview/OrderViewTableHeader.h"

namespace {

class QuickPanel : public QuickScreenFixture {
protected:
    void SetUp() override
    {
        QuickScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        service.setCardPushOnly(true);
    }
    void tapStrip()
    {
        ASSERT_TRUE(ui->click(screen->header()));
        ui->stepFrames(2);
        ui->advance(600);
        settle();
    }
    void query(const QString& key)
    {
        auto* p = screen->cardPanel();
        p->keywordInput()->setText(key);
        press(p->queryButton());
    }
};

} // namespace

TEST_F(QuickPanel, AChosenCardReplacesTheBoundOne)
{
    auto* s = openScreen("T");
    ASSERT_TRUE(s);
    ASSERT_TRUE(layCard("VC2301"));
    ASSERT_EQ(s->cardNoNow, "VC2301") << boxesText();
    tapStrip();
    ASSERT_TRUE(s->cardPanelOpen());
    auto* p = s->cardPanel();
    // the card bound by the read is on show, unasked
    EXPECT_EQ(p->cardNoNow, "VC2301");
    EXPECT_EQ(p->keyword(), "VC2301");
    EXPECT_EQ(p->detailText("储值余额:"), "800.00");
    EXPECT_EQ(p->detailText("备注信息:"), "主卡#");
    EXPECT_TRUE(boxes().empty()) << boxesText();

    query("VC2303");
    EXPECT_EQ(server->callsTo("getCardFkWithPccodeList").back().arg(0).toString(), "VC2303");
    EXPECT_EQ(server->callsTo("getCardFkWithPccodeList").back().arg(1).toString(), "100");
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes().at(0).text, "是否替换为新卡结账?");
    EXPECT_EQ(boxes().at(0).title, "提示");
    EXPECT_EQ(p->detailText("备注信息:"), "副卡#");
    shot("quick_panel_question");
    ASSERT_TRUE(answer("确定"));
    ui->advance(600);
    settle();
    EXPECT_FALSE(s->cardPanelOpen());
    EXPECT_EQ(s->cardNoNow, "VC2303");
    EXPECT_EQ(s->cardText(), "VC2303/王五/500.00");
    EXPECT_EQ(billCell(s->accnt, "cardno"), "VC2303");
    EXPECT_EQ(billCell(s->accnt, "cardinfo"), "王五");
}

TEST_F(QuickPanel, AnEmptyKeywordAsksForOne)
{
    auto* s = openScreen("T");
    ASSERT_TRUE(s);
    tapStrip();
    auto* p = s->cardPanel();
    p->keywordInput()->setText("");
    p->keywordInput()->dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::ENTER));
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("请输入要查询的关键字！", "提示"));
    ui->answerAll("确定");
    press(p->queryButton());
    EXPECT_EQ(calls("getCardFkWithPccodeList"), 0);
    shot("quick_panel_open");
}
