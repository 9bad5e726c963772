/*
 * Lays out one page of data as a grid of pooled cells, in two stages. updateDisplayList works out
 * the page count and cell size, then requests the second stage, updateDataViewPort, which returns
 * the cells in use, refills them with the page's items and places them. Changes to page, label
 * field or cell class need only the second stage and request it directly. Selection changes take a
 * third, cheaper path through commitProperties, which updates the cells already shown.
 */
#include "ruvo/component/PageList.h"

#include <algorithm>
#include <cmath>

#include "ruvo/component/ItemRenderer.h"
#include "ruvo/event/UIEvent.h"

namespace ruvo {

PageList::PageList()
    : m_helper(this)
    , m_itemRendererClass(ComponentClass::of<DefaultItemRenderer>())
{
}

PageList::~PageList() = default;

void PageList::setDataProvider(const std::shared_ptr<rt::Array>& v)
{
    m_dataProvider = v;
    invalidateDisplayList();
}

// Clamps on reading, so the requested page is kept and takes effect if the data later grows.
// Before the first layout m_totalPage is 0, and a request of 1 or more then reads as 0.
int PageList::currentPage() const
{
    if (m_currentPage < 1)
        return 1;
    return std::min(m_currentPage, m_totalPage);
}

void PageList::setCurrentPage(int v)
{
    if (v == m_currentPage)
        return;
    m_currentPage = v;
    invalidateDataViewPort();
}

void PageList::setColumns(int v) { displayOn(m_columns, v); }
void PageList::setRows(int v) { displayOn(m_rows, v); }
void PageList::setPaddingLeft(double v) { displayOn(m_paddingLeft, v); }
void PageList::setPaddingTop(double v) { displayOn(m_paddingTop, v); }
void PageList::setPaddingRight(double v) { displayOn(m_paddingRight, v); }
void PageList::setPaddingBottom(double v) { displayOn(m_paddingBottom, v); }
void PageList::setGap(double v) { displayOn(m_gap, v); }

void PageList::setItemRendererClass(const ComponentClass* v)
{
    if (v == m_itemRendererClass)
        return;
    m_itemRendererClass = v;
    // Cells of the former class can't serve the new one, so both pools are taken off the display
    // and replaced by empty ones.
    for (auto* pool : {m_helper.usedItemRenderers.get(), m_helper.unusedItemRenderers.get()})
        for (const auto& cell : *pool)
            if (cell->parent() == this)
                removeChild(cell.get());
    m_helper.usedItemRenderers = std::make_shared<std::vector<std::shared_ptr<UIComponent>>>();
    m_helper.unusedItemRenderers = std::make_shared<std::vector<std::shared_ptr<UIComponent>>>();
    // The set holds raw addresses; a stale one could match a new cell allocated at the same place.
    m_fillerCells.clear();
    invalidateDataViewPort();
}

void PageList::setLabelField(const QString& v)
{
    if (v == m_labelField)
        return;
    m_labelField = v;
    invalidateDataViewPort();
}

void PageList::setDisplayItemRendererFull(bool v)
{
    if (v == m_displayItemRendererFull)
        return;
    m_displayItemRendererFull = v;
    invalidateDataViewPort();
}

void PageList::selectionChanged()
{
    invalidateProperties();
}

void PageList::invalidateDataViewPort()
{
    // Requests before initialization are dropped, and repeated ones collapse into the one call
    // already queued.
    if (!initialized() || m_dataViewPortPending)
        return;
    m_dataViewPortPending = true;
    callLater([this] { validateDataViewPort(); }).descript = QStringLiteral("updateDataViewPort()");
}

void PageList::validateDataViewPort()
{
    // When this is called directly to update at once, the queued call later finds the flag down
    // and does nothing.
    if (!m_dataViewPortPending)
        return;
    // Lowered before the update, so that a request made during it, for instance by an
    // UPDATE_COMPLETE listener, queues another pass.
    m_dataViewPortPending = false;
    updateDataViewPort();
}

void PageList::createChildren()
{
    UIComponent::createChildren();
}

void PageList::commitProperties()
{
    UIComponent::commitProperties();
    prepareSelection();
    m_helper.updateSelected();
}

void PageList::measure()
{
    setMeasuredWidth(200.0 * columns());
    setMeasuredHeight(30.0 * rows());
}

void PageList::updateDisplayList()
{
    UIComponent::updateDisplayList();
    if (!m_displayItemRendererFull && !m_dataProvider)
        return;
    const int perPage = rows() * columns();
    // The cast keeps a partly filled last page: 12 items at 5 per page give ceil(2.4), so 3 pages,
    // where integer division would give 2.
    m_totalPage = m_dataProvider ? int(std::ceil(double(m_dataProvider->length()) / perPage)) : 1;
    // Gaps lie only between cells: width 200 with 2 columns, gap 10 and no padding gives (200 -
    // 10) / 2 = 95. columns() and rows() are at least 1, so neither division is by zero.
    m_itemRendererWidth = (width() - m_paddingLeft - m_paddingRight - (columns() - 1) * m_gap) / columns();
    m_itemRendererHeight = (height() - m_paddingTop - m_paddingBottom - (rows() - 1) * m_gap) / rows();
    invalidateDataViewPort();
}

std::vector<int> PageList::getVisibledItemRendererIndices() const
{
    std::vector<int> out;
    const int n = dataLength();
    if (n == 0)
        return out;
    const int p = rows() * columns();
    // Page 3 with 5 cells per page starts at 10, so 12 items yield 10 and 11. Page 0 starts at -5
    // and the i >= 0 test leaves it empty.
    const long long first = (long long)(currentPage() - 1) * p;
    for (long long i = first; i < first + p && i < n; ++i)
        if (i >= 0)
            out.push_back(int(i));
    return out;
}

void PageList::freeItemRenderers()
{
    auto& used = *m_helper.usedItemRenderers;
    while (!used.empty()) {
        // The copy keeps the cell alive after the vector drops its own reference.
        auto cell = used.front();
        used.erase(used.begin());
        m_helper.remove(cell);
    }
}

void PageList::updateDataViewPort()
{
    freeItemRenderers();
    const auto items = getVisibledItemRendererIndices();
    if (items.empty() && !m_displayItemRendererFull)
        return;
    if (!m_itemRendererClass)
        return;
    // In full mode every grid slot gets a cell; slots past the last item become fillers.
    const int slotCount = m_displayItemRendererFull ? rows() * columns() : int(items.size());
    const int cols = columns();
    int previous = -1;
    for (int k = 0; k < slotCount; ++k) {
        std::shared_ptr<UIComponent> cell;
        auto& unused = *m_helper.unusedItemRenderers;
        if (!unused.empty()) {
            cell = unused.front();
            unused.erase(unused.begin());
        } else {
            cell = m_itemRendererClass->create();
            addChild(cell);
        }
        cell->setWidth(m_itemRendererWidth);
        cell->setHeight(m_itemRendererHeight);
        // Null when the class doesn't make item renderers; such a cell is still sized and placed
        // but gets no data.
        auto* r = asItemRenderer(cell.get());
        if (k < int(items.size())) {
            const int idx = items[std::size_t(k)];
            if (r) {
                r->setIndex(idx);
                r->setData(m_dataProvider->at(std::size_t(idx)));
                r->setLabelField(m_labelField);
            }
            cell->setMouseEnabled(true);
            // Children input comes back on only if a filler slot turned it off, so a cell that
            // disabled it by its own choice keeps that setting.
            if (m_fillerCells.erase(cell.get()))
                cell->setMouseChildren(true);
            previous = idx;
        } else {
            // Fillers continue the numbering: after items 10 and 11, the other three slots of a
            // page of 5 get 12, 13 and 14 with empty data.
            const int idx = previous + 1;
            if (r) {
                r->setIndex(idx);
                r->setData(rt::Value());
            }
            // A filler takes no pointer input, neither itself nor its children.
            cell->setMouseEnabled(false);
            if (cell->mouseChildren()) {
                cell->setMouseChildren(false);
                m_fillerCells.insert(cell.get());
            }
            previous = idx;
        }
        // Slots fill row by row: with 2 columns, slot 3 lands in column 1, row 1.
        cell->setX(m_paddingLeft + (m_itemRendererWidth + m_gap) * (k % cols));
        cell->setY(m_paddingTop + (m_itemRendererHeight + m_gap) * (k / cols));
        m_helper.add(cell);
    }
    prepareSelection();
    m_helper.updateSelected();
    // Sent last, when cells and selection are in place; the early returns above send nothing.
    dispatchEvent(std::make_shared<UIEvent>(UIEvent::UPDATE_COMPLETE));
}

} // namespace ruvo
