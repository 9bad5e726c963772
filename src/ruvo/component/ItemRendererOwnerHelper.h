#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "ruvo/component/IItemRenderer.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/value/Array.h"

namespace rt { class DisplayObject; }

namespace ruvo {

using RendererVector = std::shared_ptr<std::vector<std::shared_ptr<UIComponent>>>;

// The data and selection properties shared by every cell owner. An effective
// assignment of a selection property calls selectionChanged(), which each owner
// answers in its own way.
class SelectionOwner : public IItemRendererOwner {
public:
    void setRequestSelection(bool v) override;
    bool requestSelection() const override { return m_requestSelection; }
    void setAllowMultipleSelection(bool v) override;
    bool allowMultipleSelection() const override { return m_allowMultipleSelection; }
    void setSelectedIndex(int v) override;
    int selectedIndex() const override { return m_selectedIndex; }
    void setSelectedIndices(const IndexVector& v) override;
    IndexVector selectedIndices() const override { return m_selectedIndices; }

    std::shared_ptr<rt::Array> dataProvider() const { return m_dataProvider; }
    // The item at selectedIndex; undefined without one.
    rt::Value selectedItem() const;
    // One entry per selected index: the item, or undefined outside the data.
    std::vector<rt::Value> selectedItems() const;
    int dataLength() const { return m_dataProvider ? int(m_dataProvider->length()) : 0; }

protected:
    virtual void selectionChanged() = 0;
    // Steps 1 and 2 of a selection refresh: a required selection becomes index 0,
    // and the selected index joins the front of the indices.
    void prepareSelection();

    std::shared_ptr<rt::Array> m_dataProvider;
    bool m_requestSelection = false;
    bool m_allowMultipleSelection = false;
    int m_selectedIndex = -1;
    IndexVector m_selectedIndices = std::make_shared<std::vector<int>>();
};

// Keeps an owner's two cell pools and turns a press and a release on the same cell
// into a cancellable "ui_selected" and then into a selection change.
class ItemRendererOwnerHelper : public rt::Trackable {
public:
    explicit ItemRendererOwnerHelper(IItemRendererOwner* owner);

    void add(const std::shared_ptr<UIComponent>& cell);
    void remove(const std::shared_ptr<UIComponent>& cell);
    void updateSelected();
    bool isSelected(int index) const;

    bool isMouseDownOnRenderer = false;
    bool isMouseOverOnRenderer = false;
    UIComponent* mouseDownRenderer = nullptr;
    IItemRendererOwner* owner() const { return m_owner; }
    RendererVector usedItemRenderers = std::make_shared<std::vector<std::shared_ptr<UIComponent>>>();
    RendererVector unusedItemRenderers = std::make_shared<std::vector<std::shared_ptr<UIComponent>>>();

    // Selection of a cell by the single or the multiple rule, then publication.
    void select(IItemRenderer* cell);

private:
    void onDown(rt::Event& e);
    void onUp(rt::Event& e);
    void onOver(rt::Event& e);
    void onOut(rt::Event& e);
    void onSelected(rt::Event& e);
    void selectedItemRenderer(IItemRenderer* cell);
    void selectedMultipleItemRenderer(IItemRenderer* cell);
    void finalSelected(int newIndex, const IndexVector& newIndices);

    IItemRendererOwner* m_owner;
    bool m_selectedThisRelease = false;
    // mouseDownRenderer is kept alive while recorded (a cell may be discarded meanwhile)
    std::shared_ptr<UIComponent> m_mouseDownHold;
};

IItemRenderer* asItemRenderer(rt::DisplayObject* node);

} // namespace ruvo
