/*
 * Lets the user combine outlets, shifts, users and payment ways into one bill query.
 * createChildren builds the four rows and starts the loads, updateDisplayList fits the panel to
 * what has arrived, and confirm turns the selections into code texts before the callback runs. The
 * results stay in the panel's members, where the callback can read them, until initPage empties
 * them.
 */
#include "view/tableselectview/pages/GroupQueryBillView.h"

#include "component/CusDropDownList2.h"
#include "component/CusDropDownList3.h"
#include "component/NoButton.h"
#include "component/YesButton.h"
#include "renderer/HandListRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Label.h"
#include "ruvo/layout/PaddedLayout.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosTableFacade.h"
#include "shell/UserManager.h"
#include "theme/Theme.h"
#include "util/SQLHelper.h"

#include <stdexcept>

namespace views {

namespace {

constexpr double kFieldH = 38;

// Each code is followed by a comma, the last one too: A and B give "A,B,", and no selection gives
// an empty text. An item without a code still adds its comma, while a null item adds nothing.
QString codesOf(const std::vector<rt::Value>& items)
{
    QString out;
    for (const rt::Value& v : items) {
        if (v.isNullOrUndefined())
            continue;
        const rt::Value c = v.get(QStringLiteral("code"));
        out += (c.isNullOrUndefined() ? QString() : c.toString()) + QLatin1Char(',');
    }
    return out;
}

QString chosenCodes(const ruvo::ButtonGroup& g)
{
    std::vector<rt::Value> items;
    const auto data = g.dataProvider();
    const auto indices = g.selectedIndices();
    if (data && indices)
        for (int i : *indices)
            if (i >= 0 && std::size_t(i) < data->length())
                items.push_back(data->at(std::size_t(i)));
    return codesOf(items);
}

void clearToggles(ruvo::ButtonGroup& g)
{
    // Both forms of the selection are reset, the list of indices and the single index.
    g.setSelectedIndices(std::make_shared<std::vector<int>>());
    g.setSelectedIndex(-1);
    g.invalidateProperties();
}

void clearField(widgets::CusDropDownList2& f)
{
    f.setSelectedIndices(std::make_shared<std::vector<int>>());
    f.setSelectedIndex(-1);
    f.setText(QStringLiteral(""));
}

} // namespace

// A starting height only; the first layout replaces it with the one it works out.
GroupQueryBillView::GroupQueryBillView() { setHeight(360); }

GroupQueryBillView::~GroupQueryBillView() = default;

void GroupQueryBillView::createChildren()
{
    ChoiceQueryPanel::createChildren();
    // The captions stand in the order in which updateDisplayList passes the rows to placeRows; the
    // two lists have to be changed together.
    addChoiceRows({QStringLiteral("营业点："), QStringLiteral("班别："), QStringLiteral("工号："), QStringLiteral("支付方式：")},
                  true);

    m_userField = rt::make<widgets::CusDropDownList2>();
    m_userField->setTitle(QStringLiteral("工号选择"));
    m_userField->setLabelField(QStringLiteral("descript"));
    m_userField->setAllowMultipleSelection(true);
    m_userField->setUseSoftKeyBoard(false);
    m_userField->setHeight(kFieldH);
    addChild(m_userField);
    m_payField = rt::make<widgets::CusDropDownList3>();
    m_payField->setTitle(QStringLiteral("支付方式选择"));
    m_payField->setLabelField(QStringLiteral("descript"));
    m_payField->setAllowMultipleSelection(true);
    m_payField->setUseSoftKeyBoard(false);
    m_payField->setHeight(kFieldH);
    addChild(m_payField);

    addButtons();

    // the choice lists, loaded once for the life of the pop-up
    PosTableFacade::getPosPccode(fill(m_outlets.get(), choiceRecords));
    PosTableFacade::getCashierData(fill(m_shifts.get(), choiceRecords));
    try {
        m_userField->setSql(QStringLiteral(" select code,name as descript from user where hotel_group_id = ") +
                            SqlText::number(UserManager::getHotelGroupId()) + QStringLiteral(" and hotel_id = ") +
                            SqlText::number(UserManager::getHotelId()));
    } catch (const std::invalid_argument&) {
        // ids that are no numbers: the user row stays empty
    }
}

void GroupQueryBillView::updateDisplayList()
{
    // rows of toggles wrap; the panel grows so that both fit
    const double y = placeRows(15, 12,
                               {{m_outlets.get(), choicesHeight(*m_outlets)},
                                {m_shifts.get(), choicesHeight(*m_shifts)},
                                {m_userField.get(), kFieldH},
                                {m_payField.get(), kFieldH}});
    m_ok->setX(kWidth / 2 - 100);
    m_ok->setY(y + 6);
    m_cancel->setX(kWidth / 2 + 10);
    m_cancel->setY(y + 6);
    // With one line in each toggle row, y ends at 231 and the panel is 40 + 231 + 6 + 35 + 20 =
    // 332 high. Nine outlets take three lines, 92 pixels more, which makes 424.
    const double wanted = kHeaderH + y + 6 + 35 + 20;
    // An unchanged height is not set again from within the layout.
    if (height() != wanted)
        setHeight(wanted);
    ChoiceQueryPanel::updateDisplayList();
}

void GroupQueryBillView::setUsers(const QString& v)
{
    // The text is stored, but the field is only cleared and does not show it. The field is missing
    // until createChildren has run, hence the test.
    m_users = v;
    if (m_userField)
        clearField(*m_userField);
}

void GroupQueryBillView::setPayWay(const QString& v)
{
    m_payWay = v;
    if (m_payField)
        clearField(*m_payField);
}

void GroupQueryBillView::initPage()
{
    // The rows may not exist yet, so the panel can be reset before it is first shown.
    if (m_outlets)
        clearToggles(*m_outlets);
    if (m_shifts)
        clearToggles(*m_shifts);
    setUsers(QStringLiteral(""));
    setPayWay(QStringLiteral(""));
    pccode = shift = QStringLiteral("");
}

void GroupQueryBillView::confirm()
{
    // All four texts are replaced by what is selected now, and this has to happen before answer(),
    // which runs the callback and closes the panel.
    pccode = chosenCodes(*m_outlets);
    shift = chosenCodes(*m_shifts);
    m_users = codesOf(m_userField->selectedItems());
    m_payWay = codesOf(m_payField->selectedItems());
    answer();
}

} // namespace views
