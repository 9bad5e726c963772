/*
 * Combines the scrolling of Scroller with the selection contract of SelectionOwner, to which the
 * list hands its own name and itself as event dispatcher. The layout inputs and the cell size are
 * kept as plain fields, and the index and position queries are const. Cells are held through
 * m_helper, the same helper type that PageList uses for its pools of used and unused cells.
 * Viewport, position and selection changes reach the list through overrides of base-class hooks.
 */
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/ItemRendererOwnerHelper.h"
#include "ruvo/component/Scroller.h"

namespace ruvo {

struct ItemRendererIndexPosition {
    int index = 0;
    double x = 0;
    double y = 0;
};

// The scrolling list: a grid of equal cells that scrolls one way, with cells
// only for the items that intersect the visible window, recycled as it scrolls.
class List : public Scroller, public SelectionOwner {
public:
    List();
    ~List() override;

    virtual void setDataProvider(const std::shared_ptr<rt::Array>& v);
    const ComponentClass* itemRendererClass() const { return m_itemRendererClass; }
    virtual void setItemRendererClass(const ComponentClass* v);
    double gap() const { return m_gap; }
    virtual void setGap(double v);
    double paddingLeft() const { return m_paddingLeft; }
    virtual void setPaddingLeft(double v);
    double paddingTop() const { return m_paddingTop; }
    virtual void setPaddingTop(double v);
    double paddingRight() const { return m_paddingRight; }
    virtual void setPaddingRight(double v);
    double paddingBottom() const { return m_paddingBottom; }
    virtual void setPaddingBottom(double v);
    // Gives the stored number as it is, 0 by default, whereas PageList::columns() gives at least
    // 1.
    int columns() const { return m_columns; }
    virtual void setColumns(int v);
    int rows() const { return m_rows; }
    virtual void setRows(int v);
    QString labelField() const { return m_labelField; }
    virtual void setLabelField(const QString& v);

    QString ownerName() const override { return name(); }
    rt::EventDispatcher* ownerDispatcher() override { return this; }

    // Handed out by reference, so a caller works on the list's own helper, and only while the list
    // lives.
    ItemRendererOwnerHelper& helper() { return m_helper; }
    double itemRendererWidth() const { return m_itemRendererWidth; }
    double itemRendererHeight() const { return m_itemRendererHeight; }
    bool useRow() const { return m_useRow; }
    // Cells created since the last full rebuild (shown and spare).
    int createdRendererCount() const;

    ItemRendererIndexPosition getItemRendererIndexPosition(int index) const;
    std::vector<int> getVisibleItemRendererIndices() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;
    void updateViewport() override;
    void updateViewportPosition() override;
    void selectionChanged() override;

    std::shared_ptr<UIComponent> dataViewPort;

private:
    void invalidateItemRendererDisplayList();
    void updateItemRenderer();
    void updateItemRendererDisplayList();
    void setUnusedItemRenderers(const std::vector<int>& visible);
    void setUsedItemRenderer(const std::vector<int>& visible);
    std::shared_ptr<UIComponent> getItemRendererFromUnusedItemRenderersOrNew();
    void updateSelected();
    // An equal value returns early and costs no display pass; a new one is stored before the pass
    // is requested. T is deduced from both arguments, so field and value need the same type: an
    // int passed for a double field does not compile.
    template <class T> void rebuildOn(T& field, const T& v)
    {
        if (field == v)
            return;
        field = v;
        invalidateDisplayList();
    }

    bool m_useRow = false;
    double m_itemRendererWidth = 0;
    double m_itemRendererHeight = 0;
    ItemRendererOwnerHelper m_helper;
    bool m_itemRendererUpdatePending = false;
    // Has no initialiser here, so the constructor has to set it before anything reads it.
    const ComponentClass* m_itemRendererClass;
    double m_gap = 0;
    double m_paddingLeft = 0, m_paddingTop = 0, m_paddingRight = 0, m_paddingBottom = 0;
    int m_columns = 0;
    int m_rows = 0;
    // Starts empty, whereas PageList starts with "label".
    QString m_labelField;
};

} // namespace ruvo
