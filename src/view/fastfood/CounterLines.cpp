#include "view/fastfood/CounterLines.h"

#include "component/PageBar.h"
#include "renderer/HaveOrderListHeaderRenderer.h"
#include "renderer/HaveOrderListRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/value/Array.h"
#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"

namespace views::counter {

LinesArea addLinesArea(ruvo::UIComponent& owner, const std::shared_ptr<rt::Array>& lines, const LinesShape& shape,
                       std::function<void()> changed)
{
    LinesArea a;
    auto header = rt::make<widgets::HaveOrderListHeaderRenderer>();
    header->setY(shape.top);
    header->setWidth(shape.width);
    header->setHeight(shape.headerH);
    a.header = header;
    owner.addChild(a.header);

    a.list = rt::make<ruvo::PageList>();
    a.list->setItemRendererClass(ruvo::ComponentClass::of<widgets::HaveOrderListRenderer>());
    a.list->setColumns(1);
    a.list->setRows(shape.rows);
    a.list->setDisplayItemRendererFull(true);
    a.list->setDataProvider(lines);
    a.list->setY(shape.top + shape.headerH);
    a.list->setWidth(shape.width);
    a.list->setHeight(shape.rows * shape.rowH);
    a.list->addEventListener(ruvo::UIEvent::CHANGE, [changed = std::move(changed)](rt::Event&) { changed(); });
    owner.addChild(a.list);

    a.pager = rt::make<widgets::PageBar>();
    a.pager->setPageList(a.list);
    a.pager->setY(shape.top + shape.headerH + shape.rows * shape.rowH);
    a.pager->setWidth(130);
    a.pager->setHeight(shape.pagerH);
    owner.addChild(a.pager);
    return a;
}

} // namespace views::counter
