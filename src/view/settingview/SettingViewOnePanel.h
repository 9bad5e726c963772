#pragma once
// The quantity pop-up of the sold-out page ("沽清设置"): a labelled input
// "数量:" over the numeric keypad. Keypad "OK" sends the typed quantity for
// the item (a whole number from 1 to MAX_LIMIT only; anything else is
// refused with "数量输入有误！" and the pop-up stays),
// "CE" closes it without sending, "C" empties the input.

#include "component/CusPanel.h"

#include <QString>
#include <functional>
#include <memory>

namespace widgets { class CalculateView; class ModeTitleTextInput; }

namespace views {

class SettingViewOnePanel : public widgets::CusPanel {
public:
    SettingViewOnePanel();

    // The largest limit the server's limit column holds (a 32-bit int).
    static constexpr qlonglong MAX_LIMIT = 2147483647;
    // A limit as typed: digits only, 1 to MAX_LIMIT.
    static bool isLimit(const QString& text);

    QString pcode, punit;
    std::function<void()> callBackFunction;
    // Empties the input before each opening.
    void initpage();

    widgets::ModeTitleTextInput* quantityInput() const { return m_input.get(); }
    widgets::CalculateView* keypad() const { return m_keypad.get(); }

protected:
    void createChildren() override;

private:
    void confirm();
    void close();

    std::shared_ptr<widgets::ModeTitleTextInput> m_input;
    std::shared_ptr<widgets::CalculateView> m_keypad;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
