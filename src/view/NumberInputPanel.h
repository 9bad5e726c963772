#pragma once
// The frame of the small number pop-ups (a quantity, a count of bills, an
// amount): a 400 by 200 panel with one captioned input that takes no soft
// keyboard, whose Enter accepts, and "确定" / "取消" below it. Each pop-up
// keeps its own title, limits, messages and what an accepted value does.

#include "component/CusPanel.h"

#include <QString>
#include <memory>

namespace ruvo { class Button; }
namespace widgets { class TitleTextInput; }

namespace views {

class NumberInputPanel : public widgets::CusPanel {
public:
    widgets::TitleTextInput* input() const { return m_input.get(); }
    ruvo::Button* okButton() const { return m_ok.get(); }
    ruvo::Button* cancelButton() const { return m_cancel.get(); }

protected:
    NumberInputPanel();

    // The input at (50, y), captioned `label` unless that is empty.
    void addNumberInput(const QString& label, double y);
    // "确定" (ok()) and "取消" (cancel()), side by side at y 105.
    void addButtons();
    // Puts `text` into the input, focuses it and selects the whole text.
    void offer(const QString& text);

    virtual void ok() = 0;
    // Closes the pop-up.
    virtual void cancel();

    std::shared_ptr<widgets::TitleTextInput> m_input;
    std::shared_ptr<ruvo::Button> m_ok, m_cancel;
};

} // namespace views
