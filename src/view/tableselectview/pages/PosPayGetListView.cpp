/*
 * Shows the deposits that belong to the reservation named in posPay. The owner fills posPay before
 * initPage, which sends it to one of two operations depending on StaticVar::isCloud; both answers
 * go through the same handler into the paged list. The number of rows a page is worked out once in
 * createChildren, and updateDisplayList sizes the list from it.
 */
#include "view/tableselectview/pages/PosPayGetListView.h"

#include "component/AppPageList.h"
#include "component/NoButton.h"
#include "component/PageBar.h"
#include "entity/PosPay.h"
#include "renderer/PosPayHeaderRenderer.h"
#include "renderer/RendererItem.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosResFacade.h"
#include "theme/Theme.h"
#include "util/config/StaticVar.h"
#include "util/StringUtils.h"

#include <cmath>

namespace views {

namespace {
constexpr double kWidth = 700, kHeight = 520, kPad = 10, kHeaderH = 40, kRowH = 50, kBarH = 56;
}

PosPayGetListRenderer::PosPayGetListRenderer() : widgets::TextColumnsRenderer(widgets::posPayColumns(), 15)
{
    setHeight(kRowH);
}

void PosPayGetListRenderer::drawMarks()
{
    // The half-pixel offset puts the one-pixel line on pixel centres, and the size is 1 less so
    // that the right and bottom edges stay inside the cell. A cell at x 100, 80 wide, is framed
    // from 100.5 to 179.5. The lower bound of 0 covers cells narrower than the line.
    auto& g = graphics();
    g.lineStyle(1, widgets::Theme::DEFAULT_COLOR_GRAY, 1);
    for (const auto& c : cells())
        g.drawRect(c->x() + 0.5, 0.5, std::max(0.0, c->width() - 1), std::max(0.0, height() - 1));
    // Ends the line style, so that later drawing on these graphics is not outlined too.
    g.lineStyle();
}

PosPayGetListView::PosPayGetListView() : posPay(std::make_shared<model::PosPay>())
{
    setTitle(QStringLiteral("预付金列表"));
    setWidth(kWidth);
    setHeight(kHeight);
}

PosPayGetListView::~PosPayGetListView() = default;

void PosPayGetListView::createChildren()
{
    widgets::CusPanel::createChildren();
    m_header = rt::make<widgets::PosPayHeaderRenderer>();
    addChild(m_header);
    m_list = rt::make<widgets::AppPageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<PosPayGetListRenderer>());
    m_list->setColumns(1);
    // as many rows a page as fit
    m_list->setRows(int(std::floor((kHeight - headerHeight() - 2 * kPad - kHeaderH - kBarH) / kRowH)));
    m_list->setDataProvider(rt::Array::make());
    addChild(m_list);
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    addChild(m_pager);
    m_back = rt::make<widgets::NoButton>();
    m_back->setLabel(QStringLiteral("返回"));
    m_back->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ruvo::PopUpManager::removePopUp(this); });
    addChild(m_back);
}

void PosPayGetListView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    const double w = width() - 2 * kPad;
    // Children are placed relative to the area below the title bar, so the bottom bar is measured
    // from the height without it.
    const double body = height() - headerHeight();
    m_header->setX(kPad);
    m_header->setY(kPad);
    m_header->setWidth(w);
    m_list->setX(kPad);
    m_list->setY(kPad + kHeaderH);
    m_list->setWidth(w);
    // The height is a whole number of 50-high rows. With a title bar of 40, 520 - 40 - 20 - 40 -
    // 56 leaves 364, which gives 7 rows and a list 350 high; the remaining 14 stay blank above the
    // bar.
    m_list->setHeight(m_list->rows() * kRowH);
    const double barY = body - kBarH;
    m_pager->setX(kPad);
    m_pager->setY(barY + (kBarH - 30) / 2);
    m_pager->setWidth(130);
    m_pager->setHeight(30);
    m_back->setWidth(90);
    m_back->setHeight(38);
    m_back->setX(width() - kPad - 90);
    m_back->setY(barY + (kBarH - 38) / 2);
}

void PosPayGetListView::initPage()
{
    // posPay is public and may have been set to null. Without a reservation number no request goes
    // out and the list keeps what it shows.
    if (!posPay || !StringUtils::isNotEmpty(posPay->accnt()))
        return;
    // The handler captures `this`, so it first checks through m_alive that the view still exists
    // when the answer comes.
    std::weak_ptr<int> alive = m_alive;
    auto shown = [this, alive](rt::ResultEvent& e) {
        if (alive.expired() || !m_list)
            return;
        // The rows are copied into a new array; an answer that is no array therefore shows as an
        // empty list.
        auto rows = rt::Array::make();
        if (const auto a = e.result().asArray())
            for (const auto& r : a->items())
                rows->push(r);
        // The choice is dropped before the data changes, so an old index does not carry over to a
        // different deposit.
        m_list->setSelectedIndex(-1);
        m_list->setDataProvider(rows);
    };
    if (StaticVar::isCloud)
        PosResFacade::getResPayList(posPay, shown);
    else
        PosResFacade::getResPayRemoteList(posPay, shown);
}

} // namespace views
