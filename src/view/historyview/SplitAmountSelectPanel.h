#pragma once
// The split-bill screen's amount pop-up of "按金额分": an amount above 0 and
// below `totleAmount` reaches `callBackFunction` with two decimals.

#include "component/CusPanel.h"

#include <QString>
#include <functional>
#include <memory>

namespace ruvo { class Button; }
namespace widgets { class TitleTextInput; }

namespace views {

class SplitAmountSelectPanel : public widgets::CusPanel {
public:
    SplitAmountSelectPanel();

    QString totleAmount;
    std::function<void(const QString&)> callBackFunction;

    static QString refusal(const QString& typed, const QString& bound);

    void setFocus() override;
    widgets::TitleTextInput* input() const { return m_input.get(); }
    ruvo::Button* okButton() const { return m_ok.get(); }

protected:
    void createChildren() override;

private:
    void ok();
    std::shared_ptr<widgets::TitleTextInput> m_input;
    std::shared_ptr<ruvo::Button> m_ok, m_cancel;
};

} // namespace views
