/*
 * Moves dishes between a set menu and the loose lines of the same bill. initPage fills the head
 * rows, filters the opener's list into the lower panel and asks the server for the set's
 * components for the upper one. moveIn and moveOut send the chosen ids, then adjust the inumber of
 * the moved lines in the shared list, raise the event and run initPage again. That last step
 * depends on the adjusted inumber, because the filter reads it to decide which lines are loose.
 */
#include "view/operationview/OrderViewOperationViewEight.h"

#include "component/CusAlert.h"
#include "component/DropDownListPanel3.h"
#include "component/ModeTitleTextInput.h"
#include "component/YesButton.h"
#include "entity/BillRules.h"
#include "entity/PosOrder.h"
#include "renderer/TurnDishRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Button.h"
#include "service/PosPluFacade.h"
#include "view/PopUpParts.h"
#include "view/operationview/LineOperationRules.h"

namespace views {

using model::bill::dec;

namespace {
const QString kTitle = QStringLiteral("提示");

// Builds the frame shared by both panels. Multiple selection lets one press move several dishes in
// a single request, and the empty array gives the panel a list to show before the first load.
std::shared_ptr<widgets::DropDownListPanel3> makePanel(const QString& title)
{
    auto p = rt::make<widgets::DropDownListPanel3>();
    p->setTitle(title);
    p->setColumns(4);
    p->setRows(3);
    p->setAllowMultipleSelection(true);
    p->setLabelField(QStringLiteral("descript"));
    p->setItemRendererClass(ruvo::ComponentClass::of<widgets::TurnDishRenderer>());
    p->setDataProvider(rt::Array::make());
    p->setWidth(420);
    p->setHeight(250);
    return p;
}
} // namespace

OrderViewOperationViewEight::OrderViewOperationViewEight()
{
    setWidth(440);
    setHeight(729);
    // A value that is not an object arrives as null and leaves the form without a set, in which
    // case initPage does nothing.
    fieldValue(QStringLiteral("selItem"), [this](const rt::Value& v) { setSelItem(v.asObject()); });
    field(QStringLiteral("accnt"), [this](const QString& v) { setAccnt(v); });
    field(QStringLiteral("tableNo"), [this](const QString& v) { setTableNo(v); });
    fieldValue(QStringLiteral("orderArr"), [this](const rt::Value& v) { setOrderArr(v.asArray()); });
    operation(QStringLiteral("initPage"), [this] { initPage(); });
}

void OrderViewOperationViewEight::createChildren()
{
    OperationForm::createChildren();
    // Makes a read-only row. Two fit side by side: each is 205 wide and the second starts 215 to
    // the right, which leaves a gap of 10.
    auto row = [this](const QString& label, double x, double y) {
        auto r = rt::make<widgets::ModeTitleTextInput>();
        r->setLabel(label);
        r->setEditable(false);
        r->setTitleWidth(80);
        r->setX(x);
        r->setY(y);
        r->setWidth(205);
        r->setHeight(kRowHeight);
        addChild(r);
        return r;
    };
    m_code = row(QStringLiteral("套菜代码:"), kLeft, 10);
    m_name = row(QStringLiteral("套菜名称:"), kLeft + 215, 10);
    m_price = row(QStringLiteral("套菜金额:"), kLeft, 56);
    m_total = row(QStringLiteral("明细金额:"), kLeft + 215, 56);

    m_components = makePanel(QStringLiteral("套菜明细"));
    m_components->setX(kLeft);
    m_components->setY(106);
    addChild(m_components);

    // The handler is passed as a member pointer, so both buttons share this code. They sit between
    // the panels: the upper one ends at 106 + 250 = 356, the buttons fill 362 to 398, and the
    // lower one starts at 406.
    auto button = [this](const QString& label, double x, void (OrderViewOperationViewEight::*run)()) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(label);
        b->setX(x);
        b->setY(362);
        b->setWidth(80);
        b->setHeight(36);
        b->addEventListener(rt::MouseEvent::CLICK, [this, run](rt::Event&) { (this->*run)(); });
        addChild(b);
        return b;
    };
    m_in = button(QStringLiteral("∧"), kLeft + 110, &OrderViewOperationViewEight::moveIn);
    m_out = button(QStringLiteral("∨"), kLeft + 230, &OrderViewOperationViewEight::moveOut);

    m_candidates = makePanel(QStringLiteral("非套菜明细"));
    m_candidates->setX(kLeft);
    m_candidates->setY(406);
    addChild(m_candidates);
}

QString OrderViewOperationViewEight::setField(const QString& name) const
{
    return m_set ? valueText(m_set->get(name)) : QString();
}

// The kind follows from the line's class: a PosOrder is an unsent line and gives "1", anything
// else, a missing set included, gives "0". The same value goes with each server call of this form,
// so it must fit all the ids sent.
QString OrderViewOperationViewEight::kind() const
{
    return std::dynamic_pointer_cast<model::PosOrder>(m_set) ? QStringLiteral("1") : QStringLiteral("0");
}

QString OrderViewOperationViewEight::ids(const std::vector<rt::Value>& lines)
{
    QString out;
    for (const auto& l : lines)
        out += fieldText(l, QStringLiteral("id")) + QLatin1Char(',');
    return out;
}

void OrderViewOperationViewEight::initPage()
{
    if (!m_set)
        return;
    const bool unsent = kind() == QLatin1String("1");
    // Unsent and placed lines keep the dish code under different names, while the description and
    // the price use the same name in both.
    m_code->setText(setField(unsent ? QStringLiteral("pluCode") : QStringLiteral("code")));
    m_name->setText(setField(QStringLiteral("descript")));
    m_price->setText(setField(QStringLiteral("price")));

    auto candidates = rt::Array::make();
    if (m_orderArr)
        for (std::size_t i = 0; i < m_orderArr->length(); ++i) {
            const rt::Value l = m_orderArr->at(i);
            auto o = l.asObject();
            // Lines of the other kind are left out, because a move sends one kind for the whole
            // list of ids.
            if (!o || bool(std::dynamic_pointer_cast<model::PosOrder>(o)) != unsent)
                continue;
            const QString inumber = fieldText(l, QStringLiteral("inumber"));
            const rt::Decimal in = rt::Decimal::parse(inumber);
            // A candidate must have flag 1 unset and an inumber that reads as zero. "0" and "0.00"
            // pass; "3" already belongs to a set; a blank or unreadable text is left out rather
            // than taken for zero.
            if (lineops::flagSet(fieldText(l, QStringLiteral("flag")), 1) || inumber.trimmed().isEmpty() ||
                in.isNaN() || !in.isZero())
                continue;
            candidates->push(l);
        }
    m_candidates->setDataProvider(candidates);
    // The old choice is dropped with the old rows, as its indices would point at other dishes in
    // the new list.
    m_candidates->setSelectedIndices(std::make_shared<std::vector<int>>());

    // The answer may come after the form is gone. m_alive is owned by the form, so the weak
    // pointer expires with it and the callback stops before touching any member.
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::getStdList(m_accnt, m_tableNo, kind(), setField(QStringLiteral("id")),
                                      [this, alive](rt::ResultEvent& e) {
                                          if (alive.expired())
                                              return;
                                          // An answer that is not an array counts as a set without
                                          // components.
                                          auto rows = e.result().asArray() ? e.result().asArray() : rt::Array::make();
                                          rt::Decimal sum(0);
                                          // The total is the sum of quantity times price: 2 at
                                          // 12.50 and 1 at 8.00 make 33.00.
                                          for (std::size_t i = 0; i < rows->length(); ++i)
                                              sum += dec(fieldText(rows->at(i), QStringLiteral("number"))) *
                                                     dec(fieldText(rows->at(i), QStringLiteral("price")));
                                          m_components->setDataProvider(rows);
                                          m_components->setSelectedIndices(std::make_shared<std::vector<int>>());
                                          m_total->setText(model::bill::fixed2(sum.round(2)));
                                          // Only a total strictly above the set's price is red:
                                          // with a price of 30 a total of 33.00 is red, with a
                                          // price of 33 it is green.
                                          m_total->setContentColor(sum > dec(setField(QStringLiteral("price")))
                                                                       ? 0xFF0000u
                                                                       : 0x32CD32u);
                                      });
}

void OrderViewOperationViewEight::moveIn()
{
    const std::vector<rt::Value> chosen = m_candidates->selectedItems();
    if (chosen.empty()) {
        widgets::CusAlert::show(QStringLiteral("请选择要转入的明细菜！"), kTitle);
        return;
    }
    const QString setId = setField(QStringLiteral("id"));
    std::weak_ptr<int> alive = m_alive;
    // The chosen lines and the set's id are captured by value, so the answer is applied to what
    // was sent even if the selection has changed since.
    service::PosPluFacade::updateIn(m_accnt, m_tableNo, kind(), ids(chosen), setId, [this, alive, chosen, setId](rt::ResultEvent&) {
        if (alive.expired())
            return;
        // The number that ties components to their set is read from the list's own line with that
        // id; the set handed in by the opener serves only when the list has no such line.
        QString tnumber = setField(QStringLiteral("tnumber"));
        if (m_orderArr)
            for (std::size_t i = 0; i < m_orderArr->length(); ++i)
                if (fieldText(m_orderArr->at(i), QStringLiteral("id")) == setId)
                    tnumber = fieldText(m_orderArr->at(i), QStringLiteral("tnumber"));
        for (const auto& l : chosen)
            if (auto o = l.asObject())
                o->set(QStringLiteral("inumber"), rt::Value(tnumber));
        raise(std::make_shared<rt::Event>(EIGHT_BACK));
        initPage();
    });
}

void OrderViewOperationViewEight::moveOut()
{
    const std::vector<rt::Value> chosen = m_components->selectedItems();
    if (chosen.empty()) {
        widgets::CusAlert::show(QStringLiteral("请选择要转出的明细菜！"), kTitle);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::updateOut(m_accnt, m_tableNo, kind(), ids(chosen), setField(QStringLiteral("id")),
                                     [this, alive, chosen](rt::ResultEvent&) {
                                         if (alive.expired())
                                             return;
                                         for (const auto& l : chosen)
                                             if (auto o = l.asObject()) {
                                                 // An inumber of "0" makes the dish a loose line
                                                 // again. The components came from the server's
                                                 // answer and not from the opener's list, so they are
                                                 // also added there, otherwise initPage would not
                                                 // find them among the candidates.
                                                 o->set(QStringLiteral("inumber"), rt::Value(QStringLiteral("0")));
                                                 if (m_orderArr)
                                                     m_orderArr->push(l);
                                             }
                                         raise(std::make_shared<rt::Event>(EIGHT_BACK));
                                         // Runs last, after the list has been changed, and fetches
                                         // the components and their total afresh.
                                         initPage();
                                     });
}

} // namespace views
