/*
 * Lists the treat reasons and turns a choice into an opened treat form. The query is built from
 * the login's hotel ids and given to the list panel once, while the children are created. A
 * selection goes through the navigator, which opens the form that receives the reason.
 */
#include "view/checkoutview/ModeTreatViewOne.h"

#include "component/SQLListPanel.h"
#include "runtime/core/Make.h"
#include "ruvo/event/UIEvent.h"
#include "shell/UserManager.h"
#include "util/SQLHelper.h"
#include "view/PopUpParts.h"
#include "view/checkoutview/ModeTreatView.h"
#include "view/checkoutview/ModeTreatViewTwo.h"

#include <stdexcept>

namespace views {

QString ModeTreatViewOne::reasonSql()
{
    try {
        return QStringLiteral("SELECT code, descript FROM code_base WHERE hotel_group_id = %1 AND hotel_id = %2 AND "
                              "parent_code = 'pos_dsc_reason' ORDER BY list_order")
            .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()));
    } catch (const std::invalid_argument&) {
        // A hotel id that cannot be written as a number ends here, and createChildren then leaves
        // the list without a query.
        return QString();
    }
}

void ModeTreatViewOne::createChildren()
{
    ModeTreatPage::createChildren();
    m_list = rt::make<widgets::SQLListPanel>();
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) {
        const rt::Value row = m_list->selectedItem();
        if (!row.asObject() || !navigator)
            return;
        // The row was read beforehand, so clearing the selection loses nothing and lets the same
        // reason be chosen again later.
        m_list->setSelectedIndex(-1);
        if (auto* form = navigator->showForm())
            form->setReason(fieldText(row, QStringLiteral("descript")), fieldText(row, QStringLiteral("code")));
    });
    addChild(m_list);
    if (const QString sql = reasonSql(); !sql.isEmpty())
        m_list->setSql(sql);
}

void ModeTreatViewOne::updateDisplayList()
{
    ModeTreatPage::updateDisplayList();
    m_list->setX(10);
    m_list->setY(10);
    m_list->setWidth(width() - 20);
    m_list->setHeight(height() - 20);
}

} // namespace views
