/*
 * Shows the current page of a list between two arrows and turns its pages. The list is held
 * weakly: its update event and a click on an arrow both mark the properties dirty, and the next
 * commit reads the page numbers afresh from the list. The bar keeps no page number of its own, so
 * the list stays the single source.
 */
#include "component/PageBar.h"

#include <algorithm>

#include "component/WidgetServices.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/events/MouseEvent.h"

namespace widgets {

PageBar::PageBar()
{
    setHorizontalAlgin(QStringLiteral("center"));
    setVerticalAlgin(QStringLiteral("middle"));
    addEventListener(ruvo::UIEvent::CREATION_COMPLETE, [this](rt::Event&) { validateNow(); });
}

PageBar::~PageBar()
{
    // The list can outlive the bar, and its listener captures this, so it must be removed here.
    unbind();
}

void PageBar::unbind()
{
    // A list that is already gone took its listener with it, so only the pointer needs resetting.
    if (auto old = m_pageList.lock())
        old->removeEventListener(ruvo::UIEvent::UPDATE_COMPLETE, m_listener);
    m_pageList.reset();
}

void PageBar::setPageList(const std::shared_ptr<ruvo::PageList>& v)
{
    // Setting the same list again adds no second listener; null detaches the bar from its list.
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
    // The bar's measured width includes the label, so a change such as "9/10" to "10/10" needs a
    // new measure and layout.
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
    // Two arrows of 32 and a label of 50 give 114; with a label of 20 the sum is 84 and the
    // minimum of 100 applies.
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

} // namespace widgets
