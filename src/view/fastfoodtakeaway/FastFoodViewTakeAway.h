#pragma once
// The mall counter: the fast-food counter for a bill of the mall list, with
// a card field and the slide-in member-card panel in place of the bill
// information panel. The automatic payment type (a code whose scope holds
// "KK") leads the payment list and is preselected; a member card bound from
// the panel settles the bill under that type.
//
// "确定" posts only on an amount due computed for the bill as it stands,
// after its opening and its last change; a bill opened from the list starts
// with no card, no payment choice and no settling stage of the bill before.

#include "view/fastfood/FastFoodView.h"

#include "shell/IOpenerFields.h"

namespace ruvo {
class Tween;
}

namespace views {

class FastFoodViewTakeAway : public FastFoodView, public IOpenerFields {
public:
    static inline const QString CARD_PANEL = QStringLiteral("FastFoodVipAutoQueryView");
    static inline const QString CARD_CHANGE_EVENT = QStringLiteral("queryCardChangeEvent");

    FastFoodViewTakeAway();
    ~FastFoodViewTakeAway() override;
    QString title() const override { return QStringLiteral("商场"); }

    // The bound card: its number ("" = none) and its record (cardNo,
    // cardDescript, posMode, saldid, salesdescript, amount).
    QString cardNoNow;
    std::shared_ptr<rt::Object> cardInfoObject;

    void initPage() override;
    // The opener's entry: the bill of the mall list, loaded on a screen that
    // keeps nothing of the bill before.
    void openFromList();

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    // What the screen shows.
    QString cardText() const;
    const std::shared_ptr<model::CodeTransaction>& autoCodeTransaction() const { return m_autoCode; }
    ruvo::UIComponent* cardPanel() const { return m_cardPanel.get(); }
    bool cardPanelOpen() const { return m_panelOpen; }

protected:
    void createChildren() override;
    void initTacode() override;
    void foodChanged() override;
    void kcDescBack() override;
    void orderSent() override;
    void billOpened() override;
    void amountDueAnswer(const rt::Value& answer) override;
    void shoukuanFocusIn() override {}
    void shoukuanFocusOut() override {}
    void okClick() override;
    void endCounterWork() override;
    void headerClick() override;
    bool hasInfoPanel() const override { return false; }

private:
    void clearCard();
    void bindCard(rt::Event& e);
    void slidePanel(bool open);
    void postMember();
    void openScanHere();
    bool ensurePanel();

    std::shared_ptr<widgets::TitleTextInput> m_cardRow;
    std::shared_ptr<ruvo::UIComponent> m_cardPanel;
    std::shared_ptr<ruvo::Tween> m_tween;
    std::shared_ptr<model::CodeTransaction> m_autoCode;
    bool m_panelOpen = false;
    bool m_panelMoving = false;
    bool m_memberPosting = false;
};

} // namespace views
