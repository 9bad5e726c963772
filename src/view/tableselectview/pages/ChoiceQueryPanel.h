#pragma once
// A query pop-up of the home rail's lists: rows of choices, each under a
// caption at its left (the outlets' row, then the shifts' row, then what the
// pop-up adds), with "确定" and "取消" below. "确定" does the pop-up's own
// confirm(), which ends in answer(): the callback, then the pop-up closed;
// "取消" closes.

#include "component/CusPanel.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace rt {
class Array;
class ResultEvent;
class Value;
}
namespace ruvo {
class ButtonGroup;
class Label;
class UIComponent;
}
namespace widgets {
class NoButton;
class YesButton;
}

namespace views {

class ChoiceQueryPanel : public widgets::CusPanel {
public:
    ~ChoiceQueryPanel() override;

    QString pccode, shift;
    std::function<void()> callBackFunction;

    virtual void confirm() = 0;
    void cancel();

    ruvo::ButtonGroup* outlets() const { return m_outlets.get(); }
    ruvo::ButtonGroup* shifts() const { return m_shifts.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }
    widgets::NoButton* cancelButton() const { return m_cancel.get(); }

    static constexpr double kWidth = 620, kCaptionW = 90, kHeaderH = 40;

protected:
    ChoiceQueryPanel();

    // The captions, one a row, and the outlets' and shifts' rows of choices
    // (several chosen at once when `multiple`), made and added.
    void addChoiceRows(const QStringList& captions, bool multiple);
    // "确定" and "取消", made and added.
    void addButtons();
    // The answer of a choice list's load, bound to `row` (the pop-up laid
    // out again); dropped once the pop-up is gone. `withRecords` makes the
    // row's records of the answer.
    std::function<void(rt::ResultEvent&)> fill(ruvo::ButtonGroup* row,
                                               std::function<std::shared_ptr<rt::Array>(const rt::Value&)> withRecords);
    // The height a row of choices takes when they wrap at the rows' width.
    static double choicesHeight(const ruvo::ButtonGroup& row);
    // The rows one under another from `y`, `gap` apart, the caption of the
    // same place at the left of each; the y under the last.
    double placeRows(double y, double gap, std::initializer_list<std::pair<ruvo::UIComponent*, double>> rows);
    // The callback, then the pop-up closed.
    void answer();

    std::shared_ptr<ruvo::ButtonGroup> m_outlets, m_shifts;
    std::vector<std::shared_ptr<ruvo::Label>> m_captions;
    std::shared_ptr<widgets::YesButton> m_ok;
    std::shared_ptr<widgets::NoButton> m_cancel;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The records of a list answer.
std::shared_ptr<rt::Array> choiceRecords(const rt::Value& answer);

} // namespace views
