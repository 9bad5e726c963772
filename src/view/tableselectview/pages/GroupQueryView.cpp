/*
 * Builds a dialog with two rows of choices, outlets and shifts, and turns the picked entries into
 * two plain codes. createChildren lays down the rows and buttons and then asks for both lists, so
 * the answers arrive in rows that already exist. Layout measures the wrapped rows and fits the
 * dialog's height to them. confirm reads both choices into pccode and shift before it calls
 * answer(), which relies on them being set.
 */
#include "view/tableselectview/pages/GroupQueryView.h"

#include "component/NoButton.h"
#include "component/YesButton.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "service/PosTableFacade.h"

#include <algorithm>

namespace views {

namespace {

// The answered records followed by the entry that stands for all of them.
std::function<std::shared_ptr<rt::Array>(const rt::Value&)> withAll(const QString& allLabel)
{
    return [allLabel](const rt::Value& answer) {
        // The closing entry is pushed onto the array that choiceRecords returns, so an answer
        // without records should still offer it.
        auto out = choiceRecords(answer);
        auto all = rt::Object::make();
        all->set(QStringLiteral("code"), rt::Value(QStringLiteral("")));
        all->set(QStringLiteral("descript"), rt::Value(allLabel));
        out->push(rt::Value(all));
        return out;
    };
}

// No choice and the closing "all" entry both come out as "", so a reader of the code cannot tell
// them apart.
QString chosenCode(const ruvo::ButtonGroup& g)
{
    const rt::Value item = g.selectedItem();
    if (item.isNullOrUndefined())
        return QStringLiteral("");
    const rt::Value c = item.get(QStringLiteral("code"));
    return c.isNullOrUndefined() ? QStringLiteral("") : c.toString();
}

} // namespace

GroupQueryView::GroupQueryView() { setHeight(200); }

GroupQueryView::~GroupQueryView() = default;

void GroupQueryView::createChildren()
{
    ChoiceQueryPanel::createChildren();
    addChoiceRows({QStringLiteral("营业点："), QStringLiteral("班别：")}, false);
    addButtons();
    // the choice lists, loaded once for the life of the dialog
    PosTableFacade::getPosPccodeAll(fill(m_outlets.get(), withAll(QStringLiteral("所有营业点"))));
    PosTableFacade::getCashierData(fill(m_shifts.get(), withAll(QStringLiteral("所有班次"))));
}

void GroupQueryView::updateDisplayList()
{
    // rows of choices wrap; the dialog grows so that both fit
    const double outletsH = choicesHeight(*m_outlets);
    const double shiftsH = choicesHeight(*m_shifts);
    const double y = placeRows(10, 6, {{m_outlets.get(), outletsH}, {m_shifts.get(), shiftsH}});
    m_ok->setX(kWidth - 220);
    m_ok->setY(y + 4);
    m_cancel->setX(kWidth - 110);
    m_cancel->setY(y + 4);
    // 200 is the floor; taller rows push the height up by what they need beyond the header and 70
    // for the rest.
    const double wanted = std::max(200.0, kHeaderH + 70 + outletsH + shiftsH);
    // The height is set only when it differs, so a settled layout does not change its own size
    // again.
    if (height() != wanted)
        setHeight(wanted);
    ChoiceQueryPanel::updateDisplayList();
}

void GroupQueryView::initPage()
{
    // The rows are null until the children are created, and then there is nothing to clear.
    for (auto* g : {m_outlets.get(), m_shifts.get()})
        if (g) {
            g->setSelectedIndex(-1);
            g->invalidateProperties();
        }
}

void GroupQueryView::confirm()
{
    pccode = chosenCode(*m_outlets);
    shift = chosenCode(*m_shifts);
    answer();
}

} // namespace views
