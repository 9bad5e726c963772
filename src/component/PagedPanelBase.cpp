/*
 * Holds the common part of the paged panels: a list, and a bottom band with the pager and any
 * buttons. Setters only store values and mark the properties dirty; commitProperties then hands
 * them to the list. Subclasses add buttons and call placeListAndBand once createChildren has made
 * the list, the band and the bar.
 */
#include "component/PagedPanelBase.h"

#include "component/ThemeButton.h"
#include "renderer/HandListRenderer.h"
#include "ruvo/component/ItemRenderer.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"

namespace widgets {

PagedPanelBase::PagedPanelBase()
    : m_cls(ruvo::ComponentClass::of<HandListRenderer>())
{
}

void PagedPanelBase::createChildren()
{
    CusPanel::createChildren();
    m_list = rt::make<ruvo::PageList>();
    addChild(m_list);
    m_bottom = rt::make<FillGroup>();
    m_bar = rt::make<PageBar>();
    m_bar->setPageList(m_list);
    m_bottom->addChild(m_bar);
    addChild(m_bottom);
}

// Needs m_bottom, so call it after createChildren. The callback must not be empty, since calling
// an empty std::function throws. The button's position is not set here.
void PagedPanelBase::addBandButton(const std::shared_ptr<ThemeButton>& button, const QString& label, double width,
                                   std::function<void()> onClick)
{
    button->setLabel(label);
    button->setWidth(width);
    button->setHeight(35);
    button->addEventListener(rt::MouseEvent::CLICK, [onClick = std::move(onClick)](rt::Event&) { onClick(); });
    m_bottom->addChild(button);
}

void PagedPanelBase::commitProperties()
{
    CusPanel::commitProperties();
    if (!m_list)
        return;
    m_list->setDataProvider(m_data);
    m_list->setAllowMultipleSelection(m_multi);
    m_list->setSelectedIndex(m_selectedIndex);
    // The list gets its own copy of the vector, so changes on either side do not reach the other;
    // m_selectedIndices must not be null.
    m_list->setSelectedIndices(std::make_shared<std::vector<int>>(*m_selectedIndices));
    m_list->setLabelField(m_labelField);
    m_list->setColumns(m_columns);
    m_list->setRows(listRows());
    m_list->setPaddingLeft(m_pl);
    m_list->setPaddingTop(m_pt);
    m_list->setPaddingRight(m_pr);
    m_list->setPaddingBottom(m_pb);
    m_list->setGap(m_gap);
    // A null class falls back to the plain ItemRenderer.
    m_list->setItemRendererClass(m_cls ? m_cls : ruvo::ComponentClass::of<ruvo::ItemRenderer>());
}

void PagedPanelBase::updateDisplayList()
{
    CusPanel::updateDisplayList();
    auto& g = graphics();
    g.beginFill(0xE3E8EE, 1);
    // Fills the area below the header, leaving 1 px free at the left, right and bottom.
    g.drawRect(1, headerHeight(), width() - 2, height() - headerHeight() - 1);
    g.endFill();
}

void PagedPanelBase::placeListAndBand(double listHeight, double bandHeight)
{
    const double cw = contentWidth(), ch = contentHeight();
    m_list->setWidth(cw);
    m_list->setHeight(listHeight);
    m_bottom->setWidth(cw);
    m_bottom->setHeight(bandHeight);
    // The band is placed from the bottom up, independently of listHeight, so the two heights
    // together should fit contentHeight(). A pager 50 high in a band of 60 gets y = 5.
    m_bottom->setY(ch - bandHeight);
    m_bar->setX(10);
    m_bar->setY((bandHeight - m_bar->height()) / 2);
}

} // namespace widgets
