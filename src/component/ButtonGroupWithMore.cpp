/*
 * Shows as many items as fit and puts the rest behind an extra button that opens the full list in
 * a pop-up. The base group's selection counts the shown buttons, while the real... members count
 * the full list. A plain button sets realSelectedIndex directly. The extra button's change is held
 * back, and the list's choice is copied to the buttons and sent as a new CHANGE.
 */
#include "component/ButtonGroupWithMore.h"

#include <algorithm>

#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"

namespace widgets {

namespace {
const QString MORE = QStringLiteral("更多");
}

ButtonGroupWithMore::ButtonGroupWithMore()
{
    // The high priority runs this ahead of listeners with a lower one, so that it can still
    // withhold the extra button's change from them.
    addEventListener(ruvo::UIEvent::CHANGE, this, &ButtonGroupWithMore::onChange, false, 1000000);
}

ButtonGroupWithMore::~ButtonGroupWithMore()
{
    // The list's listener is bound to this group, so a list that is still up comes down with it.
    if (m_moreList && m_moreList->isPopUp())
        ruvo::PopUpManager::removePopUp(m_moreList.get());
}

void ButtonGroupWithMore::setDataProvider(const std::shared_ptr<rt::Array>& v)
{
    realDataProvider = v;
    // A limit of -1 means no limit. With a limit of 4, four items are all shown, but six become
    // the first three plus the extra button.
    if (!v || maxItemRendererCount == -1 || int(v->length()) <= maxItemRendererCount) {
        ruvo::ButtonGroup::setDataProvider(v);
        return;
    }
    auto shown = rt::Array::make();
    for (int i = 0; i < maxItemRendererCount - 1; ++i)
        shown->push(v->at(std::size_t(i)));
    shown->push(rt::Value(MORE));
    ruvo::ButtonGroup::setDataProvider(shown);
}

rt::Value ButtonGroupWithMore::realSelectedItem() const
{
    if (!realDataProvider || realSelectedIndex < 0 || realSelectedIndex >= int(realDataProvider->length()))
        return rt::Value();
    return realDataProvider->at(std::size_t(realSelectedIndex));
}

std::vector<rt::Value> ButtonGroupWithMore::realSelectedItems() const
{
    std::vector<rt::Value> out;
    if (realDataProvider && realSelectedIndices)
        for (int i : *realSelectedIndices)
            if (i >= 0 && i < int(realDataProvider->length()))
                out.push_back(realDataProvider->at(std::size_t(i)));
    return out;
}

void ButtonGroupWithMore::onChange(rt::Event& e)
{
    // This is the CHANGE sent by onMoreListChange. The real selection is already set, and reading
    // the button index here would overwrite it, for instance 5 with -1.
    if (isMoreListChange) {
        isMoreListChange = false;
        return;
    }
    const rt::Value sel = selectedItem();
    if (sel.isString() && sel.asString() == MORE) {
        e.stopImmediatePropagation();
        // Works on a copy and drops the extra button's own index, so that this button doesn't stay
        // selected.
        auto idx = std::make_shared<std::vector<int>>(*selectedIndices());
        idx->erase(std::remove(idx->begin(), idx->end(), selectedIndex()), idx->end());
        setSelectedIndices(idx);
        setSelectedIndex(-1);
        invalidateProperties();
        callLater([this] { showMoreList(); }).descript = QStringLiteral("showMoreList");
        return;
    }
    realSelectedIndex = selectedIndex();
}

void ButtonGroupWithMore::showMoreList()
{
    // The list is built once, so it keeps the renderer class, label field and selection mode the
    // group had at the first opening. The data is set again each time.
    if (!m_moreList) {
        m_moreList = rt::make<ruvo::List>();
        m_moreList->setItemRendererClass(itemRendererClass());
        m_moreList->setLabelField(labelField());
        m_moreList->setAllowMultipleSelection(allowMultipleSelection());
        m_moreList->setWidth(300);
        m_moreList->setHeight(400);
        m_moreList->addEventListener(ruvo::UIEvent::CHANGE, this, &ButtonGroupWithMore::onMoreListChange);
    }
    m_moreList->setDataProvider(realDataProvider);
    ruvo::PopUpManager::addPopUp(m_moreList, nullptr, true, true, 0x000000, 0.6);
    ruvo::PopUpManager::centerPopUp(m_moreList);
}

void ButtonGroupWithMore::onMoreListChange(rt::Event&)
{
    ruvo::PopUpManager::removePopUp(m_moreList.get());
    // Must be set before the dispatch at the end, which runs onChange.
    isMoreListChange = true;
    realSelectedIndex = m_moreList->selectedIndex();
    realSelectedIndices = m_moreList->selectedIndices();
    // Indexes below this have a button of their own. With a maximum of 4 the limit is 3: item 2
    // selects its button, while item 5 selects none and lives on only in realSelectedIndex.
    const int limit = maxItemRendererCount - 1;
    setSelectedIndex(realSelectedIndex < limit ? realSelectedIndex : -1);
    auto idx = std::make_shared<std::vector<int>>();
    // Copies from back to front and leaves out items without a button: 0, 5, 2 becomes 2, 0 at a
    // limit of 3.
    if (realSelectedIndices)
        for (auto it = realSelectedIndices->rbegin(); it != realSelectedIndices->rend(); ++it)
            if (*it < limit)
                idx->push_back(*it);
    setSelectedIndices(idx);
    dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE));
}

} // namespace widgets
