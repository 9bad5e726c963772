/*
 * Asks how a bill is to be sent and runs callBackFunction after the operator confirms. The first
 * choice goes straight from okClick() to confirmed(). The second builds an UPDATE with
 * noTicketSql(), sends it and reaches confirmed() from the result callback. The opener has to set
 * accnt and callBackFunction before OK is pressed.
 */
#include "view/orderview/ConfirmOrderView.h"

#include "component/NoButton.h"
#include "component/YesButton.h"
#include "renderer/HandListRenderer6.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/layout/PaddedLayout.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "service/PosSystemFacade.h"
#include "shell/UserManager.h"
#include "util/SQLHelper.h"
#include "util/cache/SysOptionUtil.h"

#include <stdexcept>

namespace views {

namespace {
const QString kTickets = QStringLiteral("出单");
const QString kNoTickets = QStringLiteral("不出单");
} // namespace

ConfirmOrderView::ConfirmOrderView()
{
    setTitle(QStringLiteral("提示"));
    setWidth(380);
    setHeight(180);
}

ConfirmOrderView::~ConfirmOrderView() = default;

QString ConfirmOrderView::noTicketSql(const QString& accnt, bool ownStationOnly)
{
    try {
        // The new flag1 is made of its first six characters, a '1' and its last three, which
        // relies on a length of ten: "0000000000" becomes "0000001000". All three values go into
        // one arg() call, which replaces the markers in a single pass; with chained calls, a
        // marker such as "%3" inside an earlier value would itself be replaced.
        QString sql = QStringLiteral("UPDATE pos_order SET flag1 = CONCAT(LEFT(flag1,6),'1',RIGHT(flag1,3)) "
                                     "WHERE hotel_group_id = %1 AND hotel_id = %2 AND accnt = %3")
                          .arg(SqlText::number(UserManager::getHotelGroupId()),
                               SqlText::number(UserManager::getHotelId()), SqlText::literal(accnt));
        if (ownStationOnly)
            sql += QStringLiteral(" AND pcid = %1").arg(SqlText::literal(SqlText::number(UserManager::getWorkStationId())));
        return sql;
    } catch (const std::invalid_argument&) {
        // The exception becomes an empty string, on which okClick() returns with the pop-up still
        // open and the callback not run.
        return QString();
    }
}

void ConfirmOrderView::createChildren()
{
    widgets::CusPanel::createChildren();
    m_choices = rt::make<ruvo::ButtonGroup>();
    m_choices->setItemRendererClass(ruvo::ComponentClass::of<widgets::HandListRenderer6>());
    auto row = std::make_shared<ruvo::HorizontalLayout>();
    row->setGap(20);
    m_choices->setLayout(row);
    m_choices->setDataProvider(rt::Array::make({rt::Value(kTickets), rt::Value(kNoTickets)}));
    m_choices->setX(35);
    m_choices->setY(20);
    m_choices->setWidth(310);
    m_choices->setHeight(45);
    addChild(m_choices);

    m_ok = rt::make<widgets::YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_ok->setX(90);
    m_ok->setY(88);
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { okClick(); });
    addChild(m_ok);
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->setX(200);
    m_cancel->setY(88);
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
    addChild(m_cancel);
    initPage();
}

void ConfirmOrderView::initPage()
{
    // May be called before the children exist; createChildren() calls it again at its end, so the
    // first choice is preselected either way.
    if (m_choices)
        m_choices->setSelectedIndex(0);
}

void ConfirmOrderView::close()
{
    ruvo::PopUpManager::removePopUp(this);
}

void ConfirmOrderView::confirmed()
{
    close();
    // The callback is copied to a local first, so it stays valid while it runs even if it replaces
    // the member. An empty function is skipped.
    if (auto run = callBackFunction)
        run();
}

void ConfirmOrderView::okClick()
{
    const rt::Value chosen = m_choices->selectedItem();
    // Only an explicit choice of kNoTickets needs the update; having nothing selected counts as
    // the normal send.
    if (!chosen.isString() || chosen.asString() != kNoTickets) {
        confirmed();
        return;
    }
    const bool ownStation =
        SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("station_control_order")) ==
        QLatin1String("F");
    const QString sql = noTicketSql(accnt, ownStation);
    if (sql.isEmpty())
        return;
    // The reply may come after this pop-up is gone. The token then has expired, and neither the
    // removal nor the callback runs.
    std::weak_ptr<int> alive = m_alive;
    // no fault callback: a fault takes the common route, the pop-up stays open
    // and nothing is sent; the busy mask keeps further presses off meanwhile
    PosSystemFacade::updateDataBySql(sql, [this, alive](rt::ResultEvent&) {
        if (!alive.expired())
            confirmed();
    });
}

} // namespace views
