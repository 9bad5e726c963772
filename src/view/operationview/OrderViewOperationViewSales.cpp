/*
 * Assigns a salesman to a placed line and sends the update itself instead of leaving it to the
 * listener. The picker is filled by a query for the current hotel, and init selects the entry that
 * matches the opener's saleid. confirm builds the update from the line id and the picked code, and
 * the closing event waits for the reply.
 */
#include "view/operationview/OrderViewOperationViewSales.h"

#include "component/CusAlert.h"
#include "component/TitleDropDownList2.h"
#include "event/DetailOpraEventSales.h"
#include "runtime/core/Make.h"
#include "ruvo/component/Button.h"
#include "service/PosSystemFacade.h"
#include "shell/UserManager.h"
#include "view/PopUpParts.h"
#include "view/operationview/LineOperationRules.h"

namespace views {

OrderViewOperationViewSales::OrderViewOperationViewSales()
{
    setHeight(200);
    field(QStringLiteral("accnt"), [this](const QString& v) { setAccnt(v); });
    field(QStringLiteral("saleid"), [this](const QString& v) { setSaleid(v); });
    field(QStringLiteral("detailId"), [this](const QString& v) { setDetailId(v); });
    operation(QStringLiteral("init"), [this] { init(); });
}

void OrderViewOperationViewSales::createChildren()
{
    OperationForm::createChildren();
    m_picker = rt::make<widgets::TitleDropDownList2>();
    m_picker->setTitle(QStringLiteral("销售员"));
    m_picker->setLabel(QStringLiteral("销售员:"));
    m_picker->setBorderRadius(15);
    m_picker->setLabelField(QStringLiteral("descript"));
    m_picker->setX(kLeft);
    m_picker->setY(20);
    m_picker->setWidth(kRowWidth);
    m_picker->setHeight(kRowHeight);
    addChild(m_picker);
    const QString sql = lineops::salesmenSql(UserManager::getHotelGroupId(), UserManager::getHotelId());
    if (!sql.isEmpty())
        m_picker->setSql(sql);

    skip(80);
    addButtons([this] { confirm(); }, [this] { raiseCancel(); });
}

// Needs the children made and saleid set beforehand, since it looks that code up in the picker.
void OrderViewOperationViewSales::init()
{
    // -1 (nothing chosen) for an empty code or one the list does not hold
    m_picker->setSelectedIndex(m_picker->initialValue(m_saleid));
}

void OrderViewOperationViewSales::confirm()
{
    const rt::Value chosen = m_picker->selectedItem();
    // The chosen item must be an object, because the salesman's code is read from it below.
    if (m_picker->text().isEmpty() || !chosen.asObject()) {
        widgets::CusAlert::show(QStringLiteral("请选择销售员"));
        return;
    }
    const QString sql = lineops::salesmanUpdateSql(m_detailId, fieldText(chosen, QStringLiteral("code")));
    // With no statement to run, nothing is sent and the form stays open.
    if (sql.isEmpty())
        return;
    // The reply can outlast the form; the event is raised only while m_alive still exists.
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::updateDataBySql(sql, [this, alive](rt::ResultEvent&) {
        if (!alive.expired())
            raise(std::make_shared<model::DetailOpraEventSales>(QStringLiteral("detailOpraEventSales")));
    });
}

} // namespace views
