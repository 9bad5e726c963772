#pragma once
// The pop-up of the operations on one line of a bill, opened by the order
// screen (and the fast-food and mall screens) over its right side. A column
// of buttons chosen from the line's kind and flags (lineops::buttonsFor);
// each button runs one server operation at once, or shows an operation form
// in the form area and runs the operation on the form's answer, or hands the
// operation back to the host by a plain event. After an operation has
// answered the panel raises "dealBack" ("kcDescPosDeatilBack" on fast-food
// hosts) and removes itself. Forms are made once and refilled at each use.

#include "ruvo/core/UIComponent.h"
#include "view/orderview/IOrderOperationPanel.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <set>

namespace rt {
class Array;
class Object;
class ResultEvent;
}
namespace ruvo {
class ButtonGroup;
class Image;
}
namespace widgets {
class AppViewNavigator;
}
namespace model {
class PosMaster;
}

namespace views {

class OrderOperationView : public ruvo::UIComponent, public IOrderOperationPanel {
public:
    static inline const QString KC_DESC_BACK = QStringLiteral("kcDescPosDeatilBack");
    static inline const QString NEGATIVE_POS_ORDER = QStringLiteral("negativePosOrder");
    static constexpr double kWidth = 724, kHeight = 729, kButtonWidth = 120, kFormWidth = 440;

    OrderOperationView();
    ~OrderOperationView() override;

    void setIsFastFood(bool v) override { m_isFastFood = v; }
    void setPm(const std::shared_ptr<model::PosMaster>& v) override { m_pm = v; }
    void setTableNo(const QString& v) override { m_tableNo = v; }
    void setSelItem(const std::shared_ptr<rt::Object>& line) override { m_selItem = line; }
    void setOrderarr(const std::shared_ptr<rt::Array>& lines) override { m_orderarr = lines; }
    void initPage() override;

    QStringList buttonLabels() const { return m_labels; }
    ruvo::ButtonGroup* buttonList() const { return m_buttons.get(); }
    widgets::AppViewNavigator* formArea() const { return m_forms.get(); }
    // The form shown, or nullptr while none is.
    ruvo::UIComponent* currentForm() const;
    ruvo::UIComponent* backImage() const { return m_back.get(); }
    QString pluCode() const { return m_pluCode; }
    // Runs the operation of the button of that label (as a tap on it does).
    void run(const QString& label);

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    // the line
    QString line(const QString& name) const;
    bool unplaced() const;
    QString kind() const { return unplaced() ? QStringLiteral("1") : QStringLiteral("0"); }
    QString id() const { return line(QStringLiteral("id")); }
    std::shared_ptr<rt::Object> header() const;

    // checks
    bool hasRight(const QString& code) const;
    bool mayChangeDiscounts() const;
    void refuse(const QString& text, const QString& title) const;

    // forms
    template <class F> F* showForm();
    ruvo::UIComponent* showNamedForm(const QString& className);
    void wire(ruvo::UIComponent* form);
    void hideForm();
    void clearHighlight();

    // the buttons
    void onButton(int index);
    void step(bool add);
    void quantity();
    void price();
    void rename();
    void cooking();
    void discount();
    void serviceCharge();
    void waiveServiceCharge();
    void giveBack();
    void remove();
    void free();
    void setMenu();
    void transfer();
    void kitchenReprint();
    void kitchenMessage();
    void writeOff();
    void copy();
    void timing();
    void salesman();

    // the answers
    void onQuantity(rt::Event& e);
    void onPrice(rt::Event& e);
    void onRename(rt::Event& e);
    void onCooking(rt::Event& e);
    void onDiscount(rt::Event& e);
    void onServiceCharge(rt::Event& e);
    void onReturn(rt::Event& e);
    void onFree(rt::Event& e);
    void onTransfer(rt::Event& e);
    void onWriteOff(rt::Event& e);

    // the end of an operation
    std::function<void(rt::ResultEvent&)> success();
    // The success step: the host is told and the panel removed.
    void finish();
    void raise(const QString& type) { dispatchEvent(std::make_shared<rt::Event>(type)); }
    void close();
    void cancel();

    bool m_isFastFood = false;
    bool m_comboChangeNum = false;
    std::shared_ptr<model::PosMaster> m_pm;
    QString m_tableNo, m_pluCode;
    std::shared_ptr<rt::Object> m_selItem;
    std::shared_ptr<rt::Array> m_orderarr;

    QStringList m_labels;
    std::shared_ptr<ruvo::ButtonGroup> m_buttons;
    std::shared_ptr<widgets::AppViewNavigator> m_forms;
    std::shared_ptr<ruvo::UIComponent> m_back;
    std::shared_ptr<ruvo::UIComponent> m_timing;
    std::set<const void*> m_wired;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
