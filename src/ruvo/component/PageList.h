/*
 * Declares a paged grid that owns its selection through SelectionOwner and its cells through
 * m_helper. Setters that alter the geometry go through displayOn and a full display pass, while
 * the others ask for a refill of the cells only. Row and column counts are corrected when read, so
 * layout code should use rows() and columns() and not the fields.
 */
#pragma once

#include <QString>
#include <memory>
#include <set>
#include <vector>

#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/ItemRendererOwnerHelper.h"
#include "ruvo/core/UIComponent.h"

namespace ruvo {

// The non-scrolling list: a grid of rows x columns cells showing one page of the
// data, chosen by currentPage; cells are pooled from page to page.
class PageList : public UIComponent, public SelectionOwner {
public:
    PageList();
    ~PageList() override;

    virtual void setDataProvider(const std::shared_ptr<rt::Array>& v);
    int currentPage() const;
    virtual void setCurrentPage(int v);
    // Worked out in updateDisplayList, so it is 0 before the first layout and lags behind new data
    // until the next one.
    int totalPage() const { return m_totalPage; }
    // At least 1 even if 0 or less was stored, because the layout divides by it.
    int columns() const { return m_columns < 1 ? 1 : m_columns; }
    virtual void setColumns(int v);
    int rows() const { return m_rows < 1 ? 1 : m_rows; }
    virtual void setRows(int v);
    double paddingLeft() const { return m_paddingLeft; }
    virtual void setPaddingLeft(double v);
    double paddingTop() const { return m_paddingTop; }
    virtual void setPaddingTop(double v);
    double paddingRight() const { return m_paddingRight; }
    virtual void setPaddingRight(double v);
    double paddingBottom() const { return m_paddingBottom; }
    virtual void setPaddingBottom(double v);
    double gap() const { return m_gap; }
    virtual void setGap(double v);
    const ComponentClass* itemRendererClass() const { return m_itemRendererClass; }
    virtual void setItemRendererClass(const ComponentClass* v);
    QString labelField() const { return m_labelField; }
    virtual void setLabelField(const QString& v);
    bool displayItemRendererFull() const { return m_displayItemRendererFull; }
    virtual void setDisplayItemRendererFull(bool v);

    void invalidateDataViewPort();
    // Runs a pending refill at once; without a pending request it does nothing.
    void validateDataViewPort();

    QString ownerName() const override { return name(); }
    rt::EventDispatcher* ownerDispatcher() override { return this; }
    ItemRendererOwnerHelper& helper() { return m_helper; }
    double itemRendererWidth() const { return m_itemRendererWidth; }
    double itemRendererHeight() const { return m_itemRendererHeight; }

    std::vector<int> getVisibledItemRendererIndices() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    void selectionChanged() override;

private:
    void updateDataViewPort();
    void freeItemRenderers();
    // Serves the properties that feed the page count or cell size, which only updateDisplayList
    // recalculates. Both arguments must have the same type, since T is deduced from each.
    template <class T> void displayOn(T& field, const T& v)
    {
        if (field == v)
            return;
        field = v;
        invalidateDisplayList();
    }

    ItemRendererOwnerHelper m_helper;
    // The page as requested, counted from 1 and possibly out of range; currentPage() does the
    // clamping.
    int m_currentPage = 1;
    int m_totalPage = 0;
    int m_columns = 1;
    int m_rows = 5;
    double m_paddingLeft = 0, m_paddingTop = 0, m_paddingRight = 0, m_paddingBottom = 0;
    double m_gap = 0;
    const ComponentClass* m_itemRendererClass;
    QString m_labelField = QStringLiteral("label");
    bool m_displayItemRendererFull = false;
    double m_itemRendererWidth = 0;
    double m_itemRendererHeight = 0;
    // True from the moment a refill is queued until it starts, which keeps a second one from being
    // queued.
    bool m_dataViewPortPending = false;
    // The pointers serve for identity only: they are compared, never followed, and don't keep a
    // cell alive.
    std::set<const UIComponent*> m_fillerCells; // cells whose children input a filler slot turned off
};

} // namespace ruvo
