#pragma once
// What the two whole-bill discount dialogs share: the panel "折扣" with the
// rate row "折扣" (the payable rate, 1.00 = no discount) and its keypad, the
// buttons "确定" and "取消", the fields the checkout screen sets, the rate
// test, the choice between this bill and all its linked bills, and the end of
// a change ("decResultEvent", then close). OK comes from "确定" or the
// keypad's OK key; the keyboard's Enter key in the row does nothing. "取消"
// and the keypad's CE key close without a change.

#include "component/CusPanel.h"
#include "shell/IOpenerFields.h"

#include <QString>

#include <functional>
#include <memory>

namespace ruvo {
class Button;
}
namespace widgets {
class CalculateView;
class ModeTitleTextInput;
}

namespace views {

class PriceDecDialog : public widgets::CusPanel, public IOpenerFields {
public:
    static inline const QString DEC_RESULT = QStringLiteral("decResultEvent");

    PriceDecDialog();

    QString accnts;
    QString accnt;
    QString dec;

    virtual void initPage() = 0;
    virtual void confirm() = 0;
    void close();

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    widgets::ModeTitleTextInput* rateRow() const { return m_rate.get(); }
    widgets::CalculateView* keypad() const { return m_keypad.get(); }
    ruvo::Button* okButton() const { return m_ok.get(); }
    ruvo::Button* cancelButton() const { return m_cancel.get(); }

    // The refusal of a typed rate, or "" when it may be sent: empty
    // "折扣比例不能为空" and below 0 "折扣比例必須在0到1之间" (title "折扣提醒"),
    // above 1 or no number "折扣不允许大于1" (title "警告").
    struct Refusal {
        QString text, title;
    };
    static Refusal rateRefusal(const QString& rate);

protected:
    void createChildren() override;
    // Lays the rate row and the keypad out from the top `y` of the content.
    void placeRate(double y);
    // The rate row's text.
    QString rate() const;
    // Puts 1 - `dec` with two decimals into the row and selects it all.
    void fillRate();
    // Shows the rate refusal; true when there was one.
    bool refused(const QString& rate) const;
    // Asks for the linked bills when `accnts` names more than one ("是":
    // `accnts`, "否": `accnt`); one bill goes on at once with `accnt`.
    void chooseTarget(std::function<void(const QString& target)> go);
    // The server applied the change: "decResultEvent", then close.
    void done();
    std::weak_ptr<int> alive() const { return m_alive; }
    virtual bool setOwnField(const QString&, const rt::Value&) { return false; }

    std::shared_ptr<widgets::ModeTitleTextInput> m_rate;
    std::shared_ptr<widgets::CalculateView> m_keypad;
    std::shared_ptr<ruvo::Button> m_ok, m_cancel;

private:
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
