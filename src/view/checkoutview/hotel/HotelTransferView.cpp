/*
 * Shows the target hotels page by page and hands the chosen one to the listeners on the pop-up.
 * The opener starts it with initPage, directly or by name through runOpenerOperation; the list is
 * emptied, the server asked, and the answer shown through rows. A tap stores the record in
 * m_chosen, and confirm works from that member and not from the list's selection.
 */
#include "view/checkoutview/hotel/HotelTransferView.h"

#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/PosHotelTransfer.h"
#include "event/HotelTransferQueryEvent.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "service/PosMasterFacade.h"
#include "view/checkoutview/hotel/HotelTransferHeaderRenderer.h"
#include "view/checkoutview/hotel/HotelTransferRenderer.h"
#include "view/checkoutview/member/PageRows.h"

namespace views {

namespace {
constexpr double kWidth = 560;
constexpr double kHeight = 400;
constexpr double kRowH = 38;
constexpr double kHeaderH = 36;
constexpr double kFooter = 56;
} // namespace

HotelTransferView::HotelTransferView()
{
    setTitle(TITLE);
    setWidth(kWidth);
    setHeight(kHeight);
}

HotelTransferView::~HotelTransferView() = default;

void HotelTransferView::createChildren()
{
    widgets::CusPanel::createChildren();
    m_header = rt::make<HotelTransferHeaderRenderer>();
    addChild(m_header);
    m_list = makeRowList(ruvo::ComponentClass::of<HotelTransferRenderer>(), kRows, [this] {
        // A selection that is not an object clears the choice, and confirm then asks for a record.
        const rt::Value row = m_list->selectedItem();
        m_chosen = row.asObject() ? row : rt::Value();
    });
    addChild(m_list);
    m_pager = makePageBar(m_list);
    addChild(m_pager);
    m_ok = makeOkButton([this] { confirm(); });
    addChild(m_ok);
    m_cancel = rt::make<widgets::YesButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { cancel(); });
    addChild(m_cancel);
}

void HotelTransferView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    if (!m_list)
        return;
    // A content size that is not positive is replaced by the panel's own size, less the header in
    // height.
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double h = contentHeight() > 0 ? contentHeight() : height() - headerHeight();
    m_header->setX(10);
    m_header->setY(10);
    m_header->setWidth(w - 20);
    m_header->setHeight(kHeaderH);
    m_list->setX(10);
    m_list->setY(10 + kHeaderH);
    m_list->setWidth(w - 20);
    // A content height of 360 leaves the list 360 - 10 - 36 - 56 = 258; a low panel still keeps
    // the height of one row.
    m_list->setHeight(std::max(kRowH, h - 10 - kHeaderH - kFooter));
    const double footerY = h - kFooter + (kFooter - 40) / 2;
    m_pager->setX(10);
    m_pager->setY(footerY + 5);
    m_pager->setWidth(160);
    m_pager->setHeight(30);
    m_ok->setWidth(100);
    m_ok->setHeight(40);
    // Two buttons of 100 with a gap of 20 are centred as one block of 220: for w = 560 they start
    // at 170 and 290.
    m_ok->setX((w - 220) / 2);
    m_ok->setY(footerY);
    m_cancel->setWidth(100);
    m_cancel->setHeight(40);
    m_cancel->setX((w - 220) / 2 + 120);
    m_cancel->setY(footerY);
}

bool HotelTransferView::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initPage"))
        return false;
    initPage();
    return true;
}

void HotelTransferView::initPage()
{
    // Clears the earlier rows and choice at once, so that neither can be confirmed while the query
    // is out.
    rows(rt::Value());
    // The pop-up can be closed and destroyed before the answer comes; the weak pointer then has
    // expired and the answer is dropped.
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosHotelTransfer([this, alive](rt::ResultEvent& e) {
        if (!alive.expired())
            rows(e.result());
    });
}

void HotelTransferView::rows(const rt::Value& answer)
{
    m_chosen = rt::Value();
    showObjectRows(m_list.get(), answer);
}

void HotelTransferView::confirm()
{
    auto target = m_chosen.as<model::PosHotelTransfer>();
    if (!target) {
        widgets::CusAlert::show(QStringLiteral("请选择一条记录!"), QStringLiteral("提示"));
        return;
    }
    // A listener or the removal may give up the last other reference to the pop-up; this one keeps
    // it alive to the end of the method.
    auto keep = sharedFromThis();
    auto e = std::make_shared<model::HotelTransferQueryEvent>(QStringLiteral("hotelTransferQuery"));
    e->hotelTransferSelect = target;
    dispatchEvent(e);
    ruvo::PopUpManager::removePopUp(this);
}

void HotelTransferView::cancel()
{
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
