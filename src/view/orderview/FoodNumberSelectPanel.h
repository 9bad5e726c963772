#pragma once
// The quantity pop-up of keyboard ordering: the dish's name and price, the
// quantity input offered with the dish's default quantity, "确定" and "取消".
// One instance for the process. It raises "ui_enter" when the quantity is
// accepted (the host reads numInput's text during that event) and
// "ui_close" when the operator cancels; the host removes it on either.

#include "view/NumberInputPanel.h"

#include <QString>
#include <memory>

namespace ruvo { class Label; }

namespace views {

class FoodNumberSelectPanel : public NumberInputPanel {
public:
    FoodNumberSelectPanel();
    static FoodNumberSelectPanel* getInstance();
    static std::shared_ptr<FoodNumberSelectPanel> shared();
    static void reset();

    QString pluDec;
    QString pluPrice;
    QString num = QStringLiteral("1");
    std::shared_ptr<widgets::TitleTextInput>& numInput = m_input;

    // Puts `num` into the input, focuses it and selects the whole text.
    void setFocus() override;
    // Accepted: empty (it reads as 0) or a plain decimal number not below 0.
    static bool acceptable(const QString& text);

    ruvo::Label* nameLabel() const { return m_name.get(); }
    ruvo::Label* priceLabel() const { return m_price.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;

private:
    void ok() override;
    void cancel() override;
    std::shared_ptr<ruvo::Label> m_name, m_price;
    static inline std::shared_ptr<FoodNumberSelectPanel> s_instance;
};

} // namespace views
