#include "component/PageBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "component/WidgetServices.h"
#include "ruvo/component/IItemRenderer.h"
#include "ruvo/component/ItemRenderer.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Object.h"

namespace widgets {

// ---------------------------------------------------------------- PageBar

PageBar::PageBar()
{
    setHorizontalAlgin(QStringLiteral("center"));
    setVerticalAlgin(QStringLiteral("middle"));
    addEventListener(ruvo::UIEvent::CREATION_COMPLETE, [this](rt::Event&) { validateNow(); });
}

PageBar::~PageBar()
{
    unbind();
}

void PageBar::unbind()
{
    if (auto old = m_pageList.lock())
        old->removeEventListener(ruvo::UIEvent::UPDATE_COMPLETE, m_listener);
    m_pageList.reset();
}

void PageBar::setPageList(const std::shared_ptr<ruvo::PageList>& v)
{
    if (v == m_pageList.lock())
        return;
    unbind();
    m_pageList = v;
    if (v)
        m_listener = v->addEventListener(ruvo::UIEvent::UPDATE_COMPLETE, [this](rt::Event& e) { onUpdate(e); },
                                         false, 0, this);
    invalidateProperties();
}

void PageBar::createChildren()
{
    ruvo::HGroup::createChildren();
    auto& s = WidgetServices::get();
    m_pre = rt::make<ruvo::Image>();
    m_pre->setWidth(32);
    m_pre->setHeight(32);
    m_pre->setSource(s.getFileUrl(QStringLiteral("pagebar_pre.png")));
    m_pre->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { turn(-1); });
    addChild(m_pre);
    m_label = rt::make<CusLabel>();
    m_label->setText(QStringLiteral(""));
    m_label->addEventListener(ruvo::UIEvent::RESIZE, [this](rt::Event&) {
        invalidateSize();
        invalidateDisplayList();
    }, false, 0, this);
    addChild(m_label);
    m_next = rt::make<ruvo::Image>();
    m_next->setWidth(32);
    m_next->setHeight(32);
    m_next->setSource(s.getFileUrl(QStringLiteral("pagebar_next.png")));
    m_next->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { turn(1); });
    addChild(m_next);
}

void PageBar::commitProperties()
{
    ruvo::HGroup::commitProperties();
    if (!m_label)
        return;
    auto list = m_pageList.lock();
    m_label->setText(list ? QStringLiteral("%1/%2").arg(list->currentPage()).arg(list->totalPage())
                          : QStringLiteral(""));
}

void PageBar::measure()
{
    const double lw = m_label ? m_label->width() : 0;
    const double pw = m_pre ? m_pre->width() : 0;
    const double nw = m_next ? m_next->width() : 0;
    setMeasuredWidth(std::max(100.0, pw + nw + lw));
    setMeasuredHeight(50);
}

void PageBar::turn(int delta)
{
    auto list = m_pageList.lock();
    if (!list)
        return;
    list->setCurrentPage(list->currentPage() + delta);
    invalidateProperties();
}

// ---------------------------------------------------------------- AppPageList

AppPageList::AppPageList()
{
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
        auto* cell = dynamic_cast<ruvo::IItemRenderer*>(e.target());
        clickIndex = cell ? cell->index() : -1;
    });
}

void AppPageList::updateDisplayList()
{
    ruvo::PageList::updateDisplayList();
    auto& g = graphics();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, width(), height());
    g.endFill();
}

// ---------------------------------------------------------------- keyboard list

void PageListWithKeyboardOperation::keyDown(unsigned keyCode)
{
    const int sel = selectedIndex();
    const int cols = columns();
    int target;
    switch (keyCode) {
    case 37: target = sel - 1; break;
    case 39: target = sel + 1; break;
    case 38: target = sel - cols; break;
    case 40: target = sel + cols; break;
    case 13: {
        auto e = std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE);
        dispatchEvent(e);
        return;
    }
    default: return;
    }
    const int last = dataLength() - 1;
    if (target < 0 || target > last)
        return;
    setCurrentPage(target / (cols * rows()) + 1);
    setSelectedIndex(target);
}

// ---------------------------------------------------------------- two-level list

ListSupportLevel::ListSupportLevel()
{
    setItemRendererClass(ruvo::ComponentClass::of<ruvo::DefaultItemRenderer>());
    setLabelField(QStringLiteral("descript"));
    addEventListener(ruvo::UIEvent::CHANGE, this, &ListSupportLevel::onChange, false, 1000000);
}

void ListSupportLevel::setDataProvider(const std::shared_ptr<rt::Array>& v)
{
    oldData = v;
    ruvo::PageList::setDataProvider(v);
}

void ListSupportLevel::onChange(rt::Event& e)
{
    const rt::Value row = selectedItem();
    auto o = row.asObject();
    if (!o || !o->has(QStringLiteral("child")))
        return;
    e.stopImmediatePropagation();
    if (!oldData)
        return;
    if (currentOpenItem == row) {
        currentOpenItem = rt::Value();
        ruvo::PageList::setDataProvider(rt::Array::make(oldData->items()));
        return;
    }
    auto shown = rt::Array::make();
    for (const auto& item : oldData->items()) {
        shown->push(item);
        if (item == row) {
            if (auto kids = o->get(QStringLiteral("child")).asArray())
                for (const auto& k : kids->items())
                    shown->push(k.deepCopy());
        }
    }
    currentOpenItem = row;
    ruvo::PageList::setDataProvider(shown);
}

} // namespace widgets
