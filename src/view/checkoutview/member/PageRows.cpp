/*
 * Builds the parts of a paged account list, lays them out and fills the list with a search answer.
 * A caller makes the list first, hands it to the page bar, and later passes each answer to
 * showObjectRows().
 */
#include "view/checkoutview/member/PageRows.h"

#include "component/PageBar.h"
#include "component/YesButton.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"

namespace views {

void showObjectRows(ruvo::PageList* list, const rt::Value& answer)
{
    if (!list)
        return;
    // An answer that is no array leaves this empty, so the rows of an earlier search disappear
    // instead of staying selectable.
    auto rows = rt::Array::make();
    if (const auto items = answer.asArray())
        for (const rt::Value& r : items->items())
            if (r.asObject())
                rows->push(r);
    // The old index is dropped before the rows change, or it could point at an unrelated account
    // of the new answer.
    list->setSelectedIndex(-1);
    list->setDataProvider(rows);
    list->setCurrentPage(1);
}

std::shared_ptr<ruvo::PageList> makeRowList(const ruvo::ComponentClass* renderer, int rows,
                                            std::function<void()> changed, std::shared_ptr<rt::Array> provider)
{
    auto list = rt::make<ruvo::PageList>();
    list->setItemRendererClass(renderer);
    list->setColumns(1);
    list->setRows(rows);
    list->setDisplayItemRendererFull(true);
    list->setDataProvider(provider ? std::move(provider) : rt::Array::make());
    // The listener owns `changed` for as long as the list keeps it, so a callback should not hold
    // the list's own shared_ptr: the two would keep each other alive.
    list->addEventListener(ruvo::UIEvent::CHANGE, [changed = std::move(changed)](rt::Event&) { changed(); });
    return list;
}

std::shared_ptr<widgets::PageBar> makePageBar(const std::shared_ptr<ruvo::PageList>& list)
{
    auto pager = rt::make<widgets::PageBar>();
    pager->setPageList(list);
    return pager;
}

std::shared_ptr<widgets::YesButton> makeOkButton(std::function<void()> clicked)
{
    auto ok = rt::make<widgets::YesButton>();
    ok->setLabel(QStringLiteral("确定"));
    ok->addEventListener(rt::MouseEvent::CLICK, [clicked = std::move(clicked)](rt::Event&) { clicked(); });
    return ok;
}

// With y 10, a header of 30, 5 rows of 40 and a gap of 8, the list starts at 40 and is 200 high,
// and the page bar sits at 248, which is returned.
double placeRowList(ruvo::UIComponent& header, ruvo::UIComponent& list, ruvo::UIComponent& pager, double x,
                    double y, double w, const RowListLayout& layout)
{
    header.setX(x);
    header.setY(y);
    header.setWidth(w);
    header.setHeight(layout.headerHeight);
    y += layout.headerHeight;
    list.setX(x);
    list.setY(y);
    list.setWidth(w);
    list.setHeight(layout.rows * layout.rowHeight);
    y += layout.rows * layout.rowHeight + layout.gap;
    pager.setX(x);
    pager.setY(y);
    pager.setWidth(layout.pagerWidth > 0 ? layout.pagerWidth : w);
    pager.setHeight(layout.pagerHeight);
    return y;
}

} // namespace views
