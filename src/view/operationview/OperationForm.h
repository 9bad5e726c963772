#pragma once
// The common frame of the line-operation forms: the palette's grey box,
// captions with the blue bar, 320-pixel input rows, the numeric keypad and
// the opener's fields by name (IOpenerFields). Each form is made once by its
// panel's navigator and refilled at every opening.

#include "ruvo/core/UIComponent.h"
#include "shell/IOpenerFields.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace rt {
class Array;
}
namespace ruvo {
class ButtonGroup;
}
namespace widgets {
class CalculateView;
class FlagLabel;
class ModeTitleTextInput;
}

namespace views {

class PendingRecompute;

class OperationForm : public ruvo::UIComponent, public IOpenerFields {
public:
    static inline const QString CANCEL = QStringLiteral("detailOpraEventcancle");
    static constexpr double kRowWidth = 320, kRowHeight = 40, kLeft = 10;

    OperationForm();
    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    widgets::CalculateView* keypad() const { return m_keypad.get(); }

protected:
    void updateDisplayList() override;

    // A section caption at the running height.
    std::shared_ptr<widgets::FlagLabel> addCaption(const QString& text);
    // A captioned input row at the running height.
    std::shared_ptr<widgets::ModeTitleTextInput> addRow(const QString& label, bool editable = true);
    // The keypad under the last row, typing into `row`; OK and CE heard on the row.
    void addKeypad(widgets::ModeTitleTextInput* row);
    // A grid of reason buttons (three columns, 100 x 45) of a cached code list.
    std::shared_ptr<ruvo::ButtonGroup> addReasons(const QString& codeList);
    void skip(double h) { m_y += h; }
    double nextY() const { return m_y; }

    // Fields and operations the openers reach by name.
    void field(const QString& name, std::function<void(const QString&)> set);
    void fieldValue(const QString& name, std::function<void(const rt::Value&)> set);
    void operation(const QString& name, std::function<void()> run);

    // The two rows kept in step by `sync`: OK on either carries out a pending
    // recompute and runs `submit`, CE drops it and cancels, the focus binds
    // the keypad and selects the row's text, and typing restarts the timer.
    void wireSyncedRows(widgets::ModeTitleTextInput* rate, widgets::ModeTitleTextInput* amount, PendingRecompute& sync,
                        std::function<void()> submit);
    // "确定" and "取消" side by side at the running height.
    void addButtons(std::function<void()> ok, std::function<void()> cancel);

    // The keypad types into this row from now on.
    void bindKeypad(widgets::ModeTitleTextInput* row);

    // Writes a row's text at once (the row's own text takes effect at its
    // next validation), so that what the form computes reads back before it.
    static void put(widgets::ModeTitleTextInput* row, const QString& text);

    void raise(const std::shared_ptr<rt::Event>& e) { dispatchEvent(e); }
    void raiseCancel();

    std::shared_ptr<widgets::CalculateView> m_keypad;

private:
    double m_y = 10;
    std::map<QString, std::function<void(const rt::Value&)>> m_fields;
    std::map<QString, std::function<void()>> m_operations;
};

// Text of a value ("" for null and undefined).
QString valueText(const rt::Value& v);
bool valueTrue(const rt::Value& v);

} // namespace views
