/*
 * Holds the selection state of a cell owner and turns mouse input on its cells into selection
 * changes. A press records the cell, and a release on that same cell dispatches a bubbling
 * SELECTED event. The helper hears it on the owner's dispatcher, works out the new index and index
 * list, stores them in the owner and dispatches CHANGE. Storing a changed value calls
 * selectionChanged(), through which the owner gets its cells marked again. The index list is a
 * shared vector, so code that edits it in place is seen by every holder of the pointer.
 */
#include "ruvo/component/ItemRendererOwnerHelper.h"

#include <algorithm>

#include "ruvo/core/RuvoUI.h"
#include "ruvo/core/UIComponent.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/events/MouseEvent.h"

namespace ruvo {

// A cross-cast from the display tree to the renderer interface; null, or a node that is not a
// renderer, gives null, so callers test the result.
IItemRenderer* asItemRenderer(rt::DisplayObject* node)
{
    return dynamic_cast<IItemRenderer*>(node);
}

// ---- SelectionOwner ----

void SelectionOwner::setRequestSelection(bool v)
{
    if (v == m_requestSelection)
        return;
    m_requestSelection = v;
    selectionChanged();
}

void SelectionOwner::setAllowMultipleSelection(bool v)
{
    if (v == m_allowMultipleSelection)
        return;
    m_allowMultipleSelection = v;
    selectionChanged();
}

// Any value is stored without a range check; selectedItem() does the checking when the index is
// read.
void SelectionOwner::setSelectedIndex(int v)
{
    if (v == m_selectedIndex)
        return;
    m_selectedIndex = v;
    selectionChanged();
}

// The comparison is between pointers, not contents: a vector edited in place and passed back
// counts as unchanged, while a fresh copy with equal contents counts as a change. Null is replaced
// by an empty vector, so m_selectedIndices can be dereferenced without a test.
void SelectionOwner::setSelectedIndices(const IndexVector& v)
{
    if (v == m_selectedIndices)
        return;
    m_selectedIndices = v ? v : std::make_shared<std::vector<int>>();
    selectionChanged();
}

rt::Value SelectionOwner::selectedItem() const
{
    if (!m_dataProvider || m_selectedIndex < 0 || m_selectedIndex >= int(m_dataProvider->length()))
        return rt::Value();
    return m_dataProvider->at(std::size_t(m_selectedIndex));
}

std::vector<rt::Value> SelectionOwner::selectedItems() const
{
    // an index past the data stands as an empty value
    std::vector<rt::Value> out(m_selectedIndices->size());
    std::size_t k = 0;
    for (int i : *m_selectedIndices) {
        if (m_dataProvider && i >= 0 && i < int(m_dataProvider->length()))
            out[k] = m_dataProvider->at(std::size_t(i));
        // Advances for skipped indices too, so entries stay aligned with the index list: indices 0
        // and 9 over three items give the first item and then an undefined value.
        ++k;
    }
    return out;
}

// Edits the shared index list in place and does not call selectionChanged(), so a refresh can run
// it without starting another one. With index 5 and indices 2,7 the list becomes 5,2,7; an index
// already listed is not added twice.
void SelectionOwner::prepareSelection()
{
    if (m_selectedIndex == -1 && m_requestSelection)
        m_selectedIndex = 0;
    auto& v = *m_selectedIndices;
    if (m_selectedIndex != -1 && std::find(v.begin(), v.end(), m_selectedIndex) == v.end())
        v.insert(v.begin(), m_selectedIndex);
}

// ---- ItemRendererOwnerHelper ----

ItemRendererOwnerHelper::ItemRendererOwnerHelper(IItemRendererOwner* owner)
    : m_owner(owner)
{
    // Runs while the owner may still be under construction, as in List, so ownerDispatcher() must
    // work by then. A null owner is accepted only here; the other methods dereference m_owner.
    if (auto* d = owner ? owner->ownerDispatcher() : nullptr)
        d->addEventListener(UIEvent::SELECTED, this, &ItemRendererOwnerHelper::onSelected);
}

void ItemRendererOwnerHelper::add(const std::shared_ptr<UIComponent>& cell)
{
    if (!cell)
        return;
    auto* r = asItemRenderer(cell.get());
    debug(QStringLiteral("[ItemRendererOwnerHelper] [%1] Add ItemRenderer Index: %2")
              .arg(m_owner->ownerName())
              .arg(r ? r->index() : 0));
    cell->setVisible(true);
    cell->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ItemRendererOwnerHelper::onDown);
    cell->addEventListener(rt::MouseEvent::MOUSE_UP, this, &ItemRendererOwnerHelper::onUp);
    cell->addEventListener(rt::MouseEvent::ROLL_OVER, this, &ItemRendererOwnerHelper::onOver);
    cell->addEventListener(rt::MouseEvent::ROLL_OUT, this, &ItemRendererOwnerHelper::onOut);
    usedItemRenderers->push_back(cell);
}

// Undoes add() but does not take the cell out of usedItemRenderers: the caller erases it there
// first, or it would sit in both pools. The cell is only hidden, so it stays in its parent, ready
// for reuse.
void ItemRendererOwnerHelper::remove(const std::shared_ptr<UIComponent>& cell)
{
    if (!cell)
        return;
    auto* r = asItemRenderer(cell.get());
    debug(QStringLiteral("[ItemRendererOwnerHelper] [%1] Remove ItemRenderer Index: %2")
              .arg(m_owner->ownerName())
              .arg(r ? r->index() : 0));
    cell->setVisible(false);
    cell->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ItemRendererOwnerHelper::onDown);
    cell->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &ItemRendererOwnerHelper::onUp);
    cell->removeEventListener(rt::MouseEvent::ROLL_OVER, this, &ItemRendererOwnerHelper::onOver);
    cell->removeEventListener(rt::MouseEvent::ROLL_OUT, this, &ItemRendererOwnerHelper::onOut);
    unusedItemRenderers->push_back(cell);
}

bool ItemRendererOwnerHelper::isSelected(int index) const
{
    if (m_owner->allowMultipleSelection()) {
        const auto v = m_owner->selectedIndices();
        return v && std::find(v->begin(), v->end(), index) != v->end();
    }
    return index == m_owner->selectedIndex();
}

void ItemRendererOwnerHelper::updateSelected()
{
    QStringList parts;
    if (auto v = m_owner->selectedIndices())
        for (int i : *v)
            parts << QString::number(i);
    debug(QStringLiteral("[ItemRendererOwnerHelper] [%1] Selected Indices: %2")
              .arg(m_owner->ownerName(), parts.join(QLatin1Char(','))));
    // Reads each cell's index, so a cell must have its index set before this runs.
    for (const auto& cell : *usedItemRenderers)
        if (auto* r = asItemRenderer(cell.get()))
            r->setSelected(isSelected(r->index()));
}

void ItemRendererOwnerHelper::onDown(rt::Event& e)
{
    auto* cell = dynamic_cast<UIComponent*>(e.currentTarget());
    isMouseDownOnRenderer = true;
    isMouseOverOnRenderer = true;
    // Starts a new click; without this reset the flag left by the previous selection would make
    // onUp() ignore the release.
    m_selectedThisRelease = false;
    mouseDownRenderer = cell;
    m_mouseDownHold = cell ? std::static_pointer_cast<UIComponent>(cell->sharedFromThis()) : nullptr;
}

void ItemRendererOwnerHelper::onUp(rt::Event& e)
{
    auto* cell = dynamic_cast<UIComponent*>(e.currentTarget());
    if (!cell || !isMouseDownOnRenderer || !isMouseOverOnRenderer || cell != mouseDownRenderer)
        return;
    // A release inside a nested owner already selected here while it bubbled up:
    // one click is one selection.
    if (m_selectedThisRelease)
        return;
    auto ev = std::make_shared<UIEvent>(UIEvent::SELECTED, true, true);
    ev->renderer = asItemRenderer(cell);
    cell->dispatchEvent(ev);
}

void ItemRendererOwnerHelper::onOver(rt::Event&)
{
    isMouseOverOnRenderer = true;
}

void ItemRendererOwnerHelper::onOut(rt::Event&)
{
    isMouseOverOnRenderer = false;
}

void ItemRendererOwnerHelper::onSelected(rt::Event& e)
{
    if (e.isDefaultPrevented())
        return;
    // Set only when the selection was not cancelled; onUp() of an enclosing owner's cell tests it
    // when the same release arrives there.
    m_selectedThisRelease = true;
    // Uses the cell this helper recorded, not the event's renderer: an event bubbling from a
    // nested owner carries that owner's cell.
    select(asItemRenderer(mouseDownRenderer));
}

void ItemRendererOwnerHelper::select(IItemRenderer* cell)
{
    if (!cell)
        return;
    if (m_owner->allowMultipleSelection())
        selectedMultipleItemRenderer(cell);
    else
        selectedItemRenderer(cell);
}

// Clicking the selected cell again clears the selection, unless one is required. The owner's own
// vector is refilled in place, so in finalSelected() the refresh comes from the changed index, not
// from the list.
void ItemRendererOwnerHelper::selectedItemRenderer(IItemRenderer* cell)
{
    IndexVector v = m_owner->selectedIndices();
    if (!v)
        v = std::make_shared<std::vector<int>>();
    v->clear();
    int newIndex = cell->index();
    if (cell->index() == m_owner->selectedIndex() && !m_owner->requestSelection())
        newIndex = -1;
    if (newIndex != -1)
        v->push_back(newIndex);
    finalSelected(newIndex, v);
}

void ItemRendererOwnerHelper::selectedMultipleItemRenderer(IItemRenderer* cell)
{
    IndexVector cur = m_owner->selectedIndices();
    if (!cur)
        cur = std::make_shared<std::vector<int>>();
    const int idx = cell->index();
    auto it = std::find(cur->begin(), cur->end(), idx);
    if (it != cur->end()) {
        // The last selected cell cannot be switched off while a selection is required; the values
        // stay the same, yet CHANGE is still dispatched.
        if (cur->size() == 1 && m_owner->requestSelection()) {
            finalSelected(idx, cur);
            return;
        }
        // Works on a copy so that setSelectedIndices() sees a new pointer. Clicking 4 in 1,4,7
        // leaves 1,7 and makes 1 the selected index; removing the last entry gives -1.
        auto copy = std::make_shared<std::vector<int>>(*cur);
        copy->erase(copy->begin() + (it - cur->begin()));
        finalSelected(copy->empty() ? -1 : copy->front(), copy);
        return;
    }
    auto copy = std::make_shared<std::vector<int>>(*cur);
    copy->push_back(idx);
    finalSelected(idx, copy);
}

void ItemRendererOwnerHelper::finalSelected(int newIndex, const IndexVector& newIndices)
{
    auto ev = std::make_shared<UIEvent>(UIEvent::CHANGE);
    // Read before the setters run, otherwise oldIndex would equal newIndex.
    ev->oldIndex = m_owner->selectedIndex();
    ev->newIndex = newIndex;
    m_owner->setSelectedIndex(newIndex);
    m_owner->setSelectedIndices(newIndices);
    if (auto* d = m_owner->ownerDispatcher())
        d->dispatchEvent(ev);
}

} // namespace ruvo
