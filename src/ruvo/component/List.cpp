/*
 * Shows a data array as a scrolling grid, with cells only for the items near the visible window. A
 * display update discards all cells, takes a default cell size from a probe and queues a layout
 * pass; scrolling queues the same pass without discarding anything. That pass finds the visible
 * indices, returns cells that left the window to the unused pool, fills and places cells for the
 * rest, and refreshes the selection marks. Scroll positions denote the far edge of the window, so
 * the minimum equals the viewport length and position minus minimum is the distance scrolled.
 */
#include "ruvo/component/List.h"

#include <algorithm>
#include <cmath>

#include "ruvo/component/ItemRenderer.h"
#include "ruvo/core/RuvoUI.h"
#include "runtime/core/Make.h"

namespace ruvo {

List::List()
    : m_helper(this)
    , m_itemRendererClass(ComponentClass::of<DefaultItemRenderer>())
{
}

List::~List() = default;

// There is no equality test, so assigning the same array again still requests a display update;
// this is how edits made inside the array reach the cells.
void List::setDataProvider(const std::shared_ptr<rt::Array>& v)
{
    m_dataProvider = v;
    invalidateDisplayList();
}

void List::setItemRendererClass(const ComponentClass* v) { rebuildOn(m_itemRendererClass, v); }
void List::setGap(double v) { rebuildOn(m_gap, v); }
void List::setPaddingLeft(double v) { rebuildOn(m_paddingLeft, v); }
void List::setPaddingTop(double v) { rebuildOn(m_paddingTop, v); }
void List::setPaddingRight(double v) { rebuildOn(m_paddingRight, v); }
void List::setPaddingBottom(double v) { rebuildOn(m_paddingBottom, v); }
void List::setColumns(int v) { rebuildOn(m_columns, v); }
void List::setRows(int v) { rebuildOn(m_rows, v); }
void List::setLabelField(const QString& v) { rebuildOn(m_labelField, v); }

// Counts hidden cells waiting for reuse as well as those in use; a rebuild brings it back to zero.
int List::createdRendererCount() const
{
    return int(m_helper.usedItemRenderers->size() + m_helper.unusedItemRenderers->size());
}

// Deferred because the helper assigns the index and then the index list. Run at once, the refresh
// would see the new index with the old list, and prepareSelection() would insert the one into the
// other.
void List::selectionChanged()
{
    auto& rec = callLater([this] { updateSelected(); });
    rec.descript = QStringLiteral("updateSelected()");
}

void List::updateSelected()
{
    // Must come first, so that an index 0 forced by a required selection is already in place when
    // the cells are marked.
    prepareSelection();
    m_helper.updateSelected();
}

void List::createChildren()
{
    Scroller::createChildren();
    dataViewPort = rt::make<UIComponent>();
    addChild(dataViewPort);
}

// Empties the viewport of used and hidden cells alike, since pooled cells remain its children, and
// starts two new pools. Cells are then created afresh, so a changed renderer class or label field
// reaches all of them.
void List::updateItemRenderer()
{
    if (dataViewPort)
        while (dataViewPort->numChildren() > 0)
            dataViewPort->removeChildAt(dataViewPort->numChildren() - 1);
    m_helper.usedItemRenderers = std::make_shared<std::vector<std::shared_ptr<UIComponent>>>();
    m_helper.unusedItemRenderers = std::make_shared<std::vector<std::shared_ptr<UIComponent>>>();
}

void List::updateDisplayList()
{
    updateItemRenderer();
    if (m_itemRendererClass) {
        // This instance is only asked for its initial size and then dropped. A size of 0 falls
        // back to 40, so the layout step is not zero for renderers that set no size.
        auto probe = m_itemRendererClass->create();
        const double h = probe->height();
        const double w = probe->width();
        m_itemRendererHeight = h == 0 ? 40 : h;
        m_itemRendererWidth = w == 0 ? 40 : w;
    } else {
        m_itemRendererHeight = 0;
        m_itemRendererWidth = 0;
    }
    Scroller::updateDisplayList();
    invalidateItemRendererDisplayList();
}

// Columns win when both counts are set: the list then scrolls vertically and m_useRow is false.
// With rows only it scrolls horizontally. Each run puts the scroll position back to the start.
void List::updateViewport()
{
    if (m_columns > 0)
        m_useRow = false;
    else if (m_rows > 0)
        m_useRow = true;
    else {
        // With neither count set one column is used, which also gives the divisions by m_columns
        // below a valid divisor.
        setColumns(1);
        m_useRow = false;
    }
    const double w = width(), h = height();
    const int n = dataLength();
    if (!m_useRow) {
        horizontalScrollEnabled = false;
        verticalScrollEnabled = true;
        const double V = h - m_paddingTop - m_paddingBottom;
        setMinVerticalScrollPosition(V);
        setVerticalScrollPosition(V);
        // The last line has no gap after it: 10 items in 3 columns make 4 lines, and with height
        // 40 and gap 5 that is 4 * 45 - 5 = 175. Content shorter than the viewport is raised to V,
        // so maximum equals minimum and nothing scrolls.
        double mx = n > 0 ? std::ceil(double(n) / m_columns) * (m_itemRendererHeight + m_gap) - m_gap : 0;
        if (mx < V)
            mx = V;
        setMaxVerticalScrollPosition(mx);
        // Across the scroll direction the cells share the space and the probed size is replaced:
        // width 330, paddings of 10, 3 columns and gap 5 give (330 - 20 - 10) / 3 = 100.
        m_itemRendererWidth = (w - m_paddingLeft - m_paddingRight - (m_columns - 1) * m_gap) / m_columns;
    } else {
        verticalScrollEnabled = false;
        horizontalScrollEnabled = true;
        const double H = w - m_paddingLeft - m_paddingRight;
        setMinHorizontalScrollPosition(H);
        setHorizontalScrollPosition(H);
        double mx = n > 0 ? std::ceil(double(n) / m_rows) * (m_itemRendererWidth + m_gap) - m_gap : 0;
        if (mx < H)
            mx = H;
        setMaxHorizontalScrollPosition(mx);
        m_itemRendererHeight = (h - m_paddingTop - m_paddingBottom - (m_rows - 1) * m_gap) / m_rows;
    }
    if (dataViewPort) {
        const double vw = w - m_paddingLeft - m_paddingRight;
        const double vh = h - m_paddingTop - m_paddingBottom;
        dataViewPort->setX(m_paddingLeft);
        dataViewPort->setY(m_paddingTop);
        dataViewPort->setWidth(vw);
        dataViewPort->setHeight(vh);
        // Clips cells that are only partly inside the window. The rectangle stays at the origin
        // because scrolling moves the cells instead.
        dataViewPort->setScrollRect(QRectF(0, 0, vw, vh));
    }
}

void List::updateViewportPosition()
{
    invalidateItemRendererDisplayList();
}

// Several requests before the flush become one pass. The flag is cleared before the pass runs, so
// a request raised during it queues another one instead of being lost.
void List::invalidateItemRendererDisplayList()
{
    if (m_itemRendererUpdatePending)
        return;
    m_itemRendererUpdatePending = true;
    auto& rec = callLater([this] {
        m_itemRendererUpdatePending = false;
        updateItemRendererDisplayList();
    });
    rec.descript = QStringLiteral("updateItemRendererDisplayList()");
}

ItemRendererIndexPosition List::getItemRendererIndexPosition(int i) const
{
    ItemRendererIndexPosition p;
    p.index = i;
    if (!m_useRow) {
        const int c = std::max(1, m_columns);
        p.x = (i % c) * (m_itemRendererWidth + m_gap);
        p.y = (i / c) * (m_itemRendererHeight + m_gap);
    } else {
        const int r = std::max(1, m_rows);
        p.x = (i / r) * (m_itemRendererWidth + m_gap);
        p.y = (i % r) * (m_itemRendererHeight + m_gap);
    }
    return p;
}

// Returns ascending indices, which the binary search in setUnusedItemRenderers() relies on.
std::vector<int> List::getVisibleItemRendererIndices() const
{
    std::vector<int> out;
    const int n = dataLength();
    if (n <= 0)
        return out;
    const double P = m_useRow ? horizontalScrollPosition() : verticalScrollPosition();
    // S and P are the near and far edges of the window in content coordinates: position 150 with
    // minimum 100 shows the range from 50 to 150.
    const double S = P - (m_useRow ? minHorizontalScrollPosition() : minVerticalScrollPosition());
    const double size = m_useRow ? m_itemRendererWidth : m_itemRendererHeight;
    const double step = size + m_gap;
    const int perLine = std::max(1, m_useRow ? m_rows : m_columns);
    const int lines = (n + perLine - 1) / perLine;
    auto visible = [&](int i) {
        const auto pos = getItemRendererIndexPosition(i);
        const double start = m_useRow ? pos.x : pos.y;
        const double end = start + size + m_gap;
        return end > S && start < P;
    };
    // Lines are laid out at a fixed step, so only the lines around the window need
    // the exact test; the result is the same as testing every item in order.
    int firstLine = 0, lastLine = lines - 1;
    // A step of zero or less cannot be divided by, as a negative gap may cause, so then all lines
    // are tested.
    if (step > 0) {
        firstLine = std::max(0, int(std::floor(S / step)) - 1);
        lastLine = std::min(lines - 1, int(std::ceil(P / step)) + 1);
    }
    for (int line = firstLine; line <= lastLine; ++line)
        for (int k = 0; k < perLine; ++k) {
            const int i = line * perLine + k;
            if (i >= n)
                break;
            if (visible(i))
                out.push_back(i);
        }
    return out;
}

void List::setUnusedItemRenderers(const std::vector<int>& visible)
{
    auto& used = *m_helper.usedItemRenderers;
    // Runs backwards so that an erase does not shift entries still to be visited. The local shared
    // pointer keeps the cell alive between the erase and remove().
    for (std::size_t k = used.size(); k-- > 0;) {
        auto cell = used[k];
        auto* r = asItemRenderer(cell.get());
        // A cell that is no renderer gets -1, which is never a visible index, so it is released.
        const int idx = r ? r->index() : -1;
        if (!std::binary_search(visible.begin(), visible.end(), idx)) {
            used.erase(used.begin() + std::ptrdiff_t(k));
            m_helper.remove(cell);
        }
    }
}

// A pooled cell is still a child of the viewport, so only a new one is added. The caller has
// already made sure that the class and the viewport exist.
std::shared_ptr<UIComponent> List::getItemRendererFromUnusedItemRenderersOrNew()
{
    auto& unused = *m_helper.unusedItemRenderers;
    if (!unused.empty()) {
        auto cell = unused.front();
        unused.erase(unused.begin());
        return cell;
    }
    auto cell = m_itemRendererClass->create();
    dataViewPort->addChild(cell);
    return cell;
}

void List::setUsedItemRenderer(const std::vector<int>& visible)
{
    const double P = m_useRow ? horizontalScrollPosition() : verticalScrollPosition();
    const double mn = m_useRow ? minHorizontalScrollPosition() : minVerticalScrollPosition();
    for (int i : visible) {
        std::shared_ptr<UIComponent> cell;
        for (const auto& c : *m_helper.usedItemRenderers) {
            auto* r = asItemRenderer(c.get());
            if (r && r->index() == i) {
                cell = c;
                break;
            }
        }
        // A cell already showing this index keeps its data and is only moved. A fresh or recycled
        // one gets data, index and label field before add() makes it visible.
        if (!cell) {
            cell = getItemRendererFromUnusedItemRenderersOrNew();
            if (auto* r = asItemRenderer(cell.get())) {
                r->setData(m_dataProvider->at(std::size_t(i)));
                r->setIndex(i);
                r->setLabelField(m_labelField);
            }
            m_helper.add(cell);
        }
        const auto pos = getItemRendererIndexPosition(i);
        if (!m_useRow) {
            cell->setX(pos.x);
            // Subtracts the scrolled distance: content y 90 at position 150 with minimum 100 gives
            // 40.
            cell->setY(pos.y - P + mn);
        } else {
            cell->setX(pos.x - P + mn);
            cell->setY(pos.y);
        }
        cell->setWidth(m_itemRendererWidth);
        cell->setHeight(m_itemRendererHeight);
    }
}

void List::updateItemRendererDisplayList()
{
    if (!m_itemRendererClass || !m_dataProvider || m_dataProvider->length() == 0 || !dataViewPort)
        return;
    const auto visible = getVisibleItemRendererIndices();
    // Cells are released before new ones are needed, so the next step can reuse them in the same
    // pass. The selection comes last because a recycled cell still carries the mark of its former
    // index.
    setUnusedItemRenderers(visible);
    setUsedItemRenderer(visible);
    updateSelected();
}

} // namespace ruvo
