#pragma once
// The mall counter with its real children: the menu browser, the line panel
// and the quick cashier's member-card panel, where the cashier finds a card
// by keyword and takes it ("是否替换为新卡结账?" 确定). The listed bill
// P2612279101 holds 宫保鸡丁 38.00 and 拍黄瓜 12.00, unsent.

#include "view/BillMoney.h"
#include "view/MallFixture.h"

#include "component/TitleTextInput.h"
#include "view/fastfoodforauto/FastFoodVipAutoQueryBase.h"

class MallCardSteps : public MallFixture {
protected:
    void SetUp() override
    {
        MallFixture::SetUp();
        if (HasFatalFailure())
            return;
        seedBill("P2612279101", "I", {{"0101", "1", "38.00"}, {"0201", "1", "12.00"}});
    }
    views::FastFoodVipAutoQueryBase* realCardPanel() const
    {
        return mall ? dynamic_cast<views::FastFoodVipAutoQueryBase*>(mall->cardPanel()) : nullptr;
    }
    // The card found in the panel by its number and taken.
    void chooseCard(const QString& card)
    {
        tapStrip();
        auto* p = realCardPanel();
        ASSERT_TRUE(p && mall->cardPanelOpen()) << "the real card panel";
        p->keywordInput()->setText(card);
        press(p->queryButton());
        ui->stepFrames(2);
        settle();
        ASSERT_TRUE(boxShown("是否替换为新卡结账?")) << boxesText();
        ASSERT_TRUE(answer("确定"));
        ui->advance(600);
        settle();
        ASSERT_EQ(mall->cardNoNow, card);
    }
    QString balance(const QString& card)
    {
        return db("SELECT printf('%.2f', amount) FROM member_card WHERE card_no = ?", {rt::Value(card)}).at(0).at(0);
    }
    void expectAddsUp(const QString& accnt, const QString& costs)
    {
        testsupport::expectBillAddsUp([this](const QString& sql, const std::vector<rt::Value>& p) { return db(sql, p); },
                                      accnt, costs);
    }
};
