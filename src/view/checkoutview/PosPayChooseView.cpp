/*
 * Lists the open deposits of a reservation and hands the chosen one to the opener as an event.
 * initPage clears the list and asks the server, show fills in the answer, and confirm raises the
 * event and closes. Each load has a number, so an answer overtaken by a newer initPage is dropped.
 * posMaster has to be set before initPage, directly or through setOpenerField.
 */
#include "view/checkoutview/PosPayChooseView.h"

#include "component/CusAlert.h"
#include "component/CusPageList.h"
#include "component/PageBar.h"
#include "entity/PosMaster.h"
#include "entity/PosPay.h"
#include "event/PosPayChooseEvent.h"
#include "renderer/PosPayHeaderRenderer.h"
#include "renderer/PosPayListRenderer.h"
#include "ruvo/component/Button.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/Make.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "service/PosResFacade.h"
#include "util/config/StaticVar.h"
#include "view/PopUpParts.h"

#include <algorithm>

namespace views {

namespace {
constexpr double kPad = 10;
constexpr double kHeaderH = 40;
constexpr double kButtonW = 100, kButtonH = 40, kButtonGap = 30;
constexpr double kBarH = 60;
} // namespace

PosPayChooseView::PosPayChooseView()
{
    setWidth(700);
    setHeight(450);
    setTitle(QStringLiteral("请选择需要使用的预付金"));
}

PosPayChooseView::~PosPayChooseView() = default;

void PosPayChooseView::createChildren()
{
    widgets::CusPanel::createChildren();
    m_header = rt::make<widgets::PosPayHeaderRenderer>();
    addChild(m_header);
    m_list = rt::make<widgets::CusPageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<widgets::PosPayListRenderer>());
    m_list->setColumns(1);
    m_list->setDisplayItemRendererFull(true);
    m_list->setDataProvider(rt::Array::make());
    addChild(m_list);
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    addChild(m_pager);
    auto buttons = addOkCancel(*this, [this] { confirm(); }, [this] { cancel(); });
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
}

void PosPayChooseView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    // A layout pass before createChildren has made the parts has nothing to place.
    if (!m_list)
        return;
    // Falls back to the outer size while the content area has none yet.
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double h = contentHeight() > 0 ? contentHeight() : height() - headerHeight();
    m_header->setX(kPad);
    m_header->setY(kPad);
    m_header->setWidth(w - 2 * kPad);
    m_header->setHeight(kHeaderH);
    m_list->setX(kPad);
    m_list->setY(kPad + kHeaderH);
    m_list->setWidth(w - 2 * kPad);
    // With h = 400 the list starts at 50 and is 400 - 10 - 40 - 60 = 290 high, which leaves the
    // bottom 60 to the pager and buttons. The max keeps a very low panel from giving a negative
    // height.
    m_list->setHeight(std::max(0.0, h - kPad - kHeaderH - kBarH));
    const double y = h - kBarH + (kBarH - kButtonH) / 2;
    m_pager->setX(kPad);
    m_pager->setY(y);
    m_pager->setWidth(160);
    m_pager->setHeight(kButtonH);
    // Centres the pair: with w = 700, x is (700 - 200 - 30) / 2 = 235 and the second button stands
    // at 365.
    const double x = (w - 2 * kButtonW - kButtonGap) / 2;
    for (const auto& b : {m_ok, m_cancel}) {
        b->setWidth(kButtonW);
        b->setHeight(kButtonH);
        b->setY(y);
    }
    m_ok->setX(x);
    m_cancel->setX(x + kButtonW + kButtonGap);
}

bool PosPayChooseView::setOpenerField(const QString& name, const rt::Value& value)
{
    if (name != QLatin1String("posMaster"))
        return false;
    posMaster = value.as<model::PosMaster>();
    return true;
}

bool PosPayChooseView::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initPage"))
        return false;
    initPage();
    return true;
}

void PosPayChooseView::initPage()
{
    // Comes first because the lines below use m_list, which createChildren makes.
    initialize();
    // Raised even when nothing will be asked: if load 1 is still out and the view is reopened for
    // a bill without a reservation, its answer finds 2 and cannot fill the emptied list.
    ++m_loadNo;
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(rt::Array::make());
    if (!posMaster || posMaster->resno().isEmpty())
        return;
    auto filter = model::PosPay::query(posMaster->hotelGroupId(), posMaster->hotelId(), posMaster->resno(), true);
    // Expires with the view. The callback tests it before m_loadNo, which is itself a member and
    // must not be read once the view is gone.
    std::weak_ptr<int> alive = m_alive;
    const unsigned no = m_loadNo;
    auto answered = [this, alive, no](rt::ResultEvent& e) {
        if (!alive.expired() && no == m_loadNo)
            show(e.result());
    };
    if (StaticVar::isCloud)
        PosResFacade::getResPayList(filter, answered);
    else
        PosResFacade::getResPayRemoteList(filter, answered);
}

// Rows of another type are left out, since confirm could not read them as a deposit. An answer
// that is no array shows an empty list.
void PosPayChooseView::show(const rt::Value& answer)
{
    auto rows = rt::Array::make();
    if (const auto list = answer.asArray())
        for (const rt::Value& r : list->items())
            if (r.as<model::PosPay>())
                rows->push(r);
    // Cleared before the rows change, so an old index does not choose one of the new deposits.
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(rows);
    m_list->setCurrentPage(1);
}

// Without a choice the view stays open for another try. With one, the event goes out before the
// pop-up is removed, so listeners run while the view is still up.
void PosPayChooseView::confirm()
{
    auto chosen = m_list->selectedItem().as<model::PosPay>();
    if (!chosen) {
        widgets::CusAlert::show(NONE_CHOSEN, QStringLiteral("提示"));
        return;
    }
    auto e = std::make_shared<model::PosPayChooseEvent>(POS_PAY_CHOOSE);
    e->posPay = chosen;
    dispatchEvent(e);
    ruvo::PopUpManager::removePopUp(this);
}

void PosPayChooseView::cancel()
{
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
