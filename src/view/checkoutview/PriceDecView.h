#pragma once
// The free whole-bill discount dialog, used while role discounts are off:
// the tab "优惠模式" picks a discount mode of the code list "pos_desc_mode"
// (sent with updatePosMode, no right needed), the tab "任意折扣" takes a
// payable rate (right "pos!posCashier!pluAllDsc", sent with updatePosDec).
// The rate test runs first on both tabs.

#include "view/checkoutview/PriceDecDialog.h"

namespace ruvo {
class ButtonGroup;
}

namespace views {

class PriceDecView : public PriceDecDialog {
public:
    enum Tab { ModeTab = 0, RateTab = 1 };
    static inline const QString kModes = QStringLiteral("pos_desc_mode");
    static inline const QString kRight = QStringLiteral("pos!posCashier!pluAllDsc");

    PriceDecView();

    QString mode;

    void initPage() override;
    void confirm() override;

    ruvo::ButtonGroup* tabBar() const { return m_tabs.get(); }
    ruvo::ButtonGroup* modeGrid() const { return m_modes.get(); }
    Tab tab() const { return m_tab; }
    void showTab(Tab t);

protected:
    void createChildren() override;
    void updateDisplayList() override;
    bool setOwnField(const QString& name, const rt::Value& value) override;

private:
    std::shared_ptr<ruvo::ButtonGroup> m_tabs, m_modes;
    Tab m_tab = ModeTab;
};

} // namespace views
