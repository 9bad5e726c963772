/*
 * Runs a text field whose entries are chosen in a pop-up panel and may arrive after the code that
 * should be chosen. setInitialValue keeps such a code in m_pendingCode, and setDataProvider
 * resolves it once there are entries. Picks by the operator come back through onPanelChange. Both
 * ways update the index and the position list together, and updateText later turns them into the
 * shown text.
 */
#include "component/CusDropDownList2.h"

#include <algorithm>

#include "component/DropDownData.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Object.h"

namespace widgets {

CusDropDownList2::CusDropDownList2()
{
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
        // isOpen gates only the mouse press; a direct call of open still shows the panel.
        if (isOpen)
            open();
    });
}

CusDropDownList2::~CusDropDownList2()
{
    *m_alive = false;
    if (m_panel && m_panel->isPopUp())
        ruvo::PopUpManager::removePopUp(m_panel.get());
}

// Although const, this may change the stored list: with the list {2} and index 5 it stores and
// returns {2, 5}. It never returns null, which lets callers dereference the result directly.
ruvo::IndexVector CusDropDownList2::selectedIndices() const
{
    if (!m_selectedIndices)
        m_selectedIndices = std::make_shared<std::vector<int>>();
    if (m_selectedIndex != -1 &&
        std::find(m_selectedIndices->begin(), m_selectedIndices->end(), m_selectedIndex) == m_selectedIndices->end())
        m_selectedIndices->push_back(m_selectedIndex);
    return m_selectedIndices;
}

void CusDropDownList2::setSql(const QString& v)
{
    m_sql = v;
    if (v.isEmpty())
        return;
    // Only the answer to the latest query may replace the entries.
    const unsigned no = ++m_queryNo;
    // The answer carries the number of its query, so a slow answer to an earlier query fails the
    // check in getResult.
    fetchRows(v, m_alive, [this, no](const rt::Value& rows) { getResult(rows, no); });
}

void CusDropDownList2::getResult(const rt::Value& rows, unsigned queryNo)
{
    if (queryNo != m_queryNo)
        return;
    setDataProvider(codeRowsFromResult(rows));
}

void CusDropDownList2::setDataProvider(const std::shared_ptr<rt::Array>& v)
{
    m_data = v;
    // A null array leaves the code waiting; an empty one resolves it as not found.
    if (m_data && m_pendingCode)
        choosePendingCode();
    invalidateProperties();
}

void CusDropDownList2::setSelectedIndex(int v)
{
    // An unchanged index returns before the waiting code is dropped: setSelectedIndex(-1) on a
    // fresh field keeps that code.
    if (v == m_selectedIndex)
        return;
    m_selectedIndex = v;
    m_pendingCode.reset();
    invalidateProperties();
}

void CusDropDownList2::setSelectedIndices(const ruvo::IndexVector& v)
{
    // A pointer comparison: the same vector with new contents counts as unchanged and also keeps a
    // waiting code.
    if (v == m_selectedIndices)
        return;
    m_selectedIndices = v;
    m_pendingCode.reset();
    invalidateProperties();
}

void CusDropDownList2::lookUp(const QString& code)
{
    // Cleared even when there are no entries, so that no result of an earlier lookup remains.
    // Among equal codes the last one wins.
    initSelectItem = InitSelectItem{};
    if (m_data)
        for (std::size_t i = 0; i < m_data->length(); ++i) {
            auto o = m_data->at(i).asObject();
            if (o && o->get(QStringLiteral("code")).toString() == code) {
                initSelectItem.index = QString::number(i);
                initSelectItem.code = code;
                initSelectItem.descript = o->get(QStringLiteral("descript")).toString();
            }
        }
}

void CusDropDownList2::setInitialValue(const QString& code)
{
    lookUp(code);
    // With entries present the lookup is already final, found or not, so nothing needs to wait.
    if (m_data)
        m_pendingCode.reset();
    else
        m_pendingCode = code;
    invalidateProperties();
}

void CusDropDownList2::choosePendingCode()
{
    // Copied first, because the reset on the next line destroys the stored string.
    const QString code = *m_pendingCode;
    m_pendingCode.reset();
    lookUp(code);
    // With codes A, B, C and B waiting, the index becomes 1 and the list {1}; an unknown code
    // gives -1 and an empty list.
    m_selectedIndex = initSelectItem.index.toInt();
    auto chosen = std::make_shared<std::vector<int>>();
    if (m_selectedIndex >= 0)
        chosen->push_back(m_selectedIndex);
    else
        m_selectedIndex = -1;
    // A new vector replaces the old one, so holders of the earlier list do not see it change.
    m_selectedIndices = chosen;
    // A code that was not found clears the text at once; a found one gets its text from updateText
    // after the commit.
    if (m_selectedIndex < 0)
        setText(QStringLiteral(""));
    // Called last, when the index, the list and initSelectItem already agree. The text of a found
    // code may not be set yet.
    if (onPendingCodeChosen)
        onPendingCodeChosen();
}

rt::Value CusDropDownList2::selectedItem() const
{
    return entryAt(m_data, m_selectedIndex);
}

std::vector<rt::Value> CusDropDownList2::selectedItems() const
{
    return entriesAt(m_data, selectedIndices());
}

void CusDropDownList2::createChildren()
{
    CusTextInput::createChildren();
    m_panel = rt::make<DropDownListPanel2>();
    m_panel->addEventListener(ruvo::UIEvent::CHANGE, this, &CusDropDownList2::onPanelChange);
}

void CusDropDownList2::commitProperties()
{
    CusTextInput::commitProperties();
    if (m_panel) {
        m_panel->setDataProvider(m_data);
        m_panel->setSelectedIndex(m_selectedIndex);
        // Null means that no renderer was chosen here, so the panel keeps its own.
        if (m_cls)
            m_panel->setItemRendererClass(m_cls);
        m_panel->setAllowMultipleSelection(m_multi);
        // Goes through the getter rather than the field, so that the panel's list also contains
        // the single index.
        m_panel->setSelectedIndices(selectedIndices());
        m_panel->setLabelField(m_labelField);
        m_panel->setWidth(m_listWidth);
        m_panel->setHeight(m_listHeight);
        m_panel->setColumnsAndPaddings(m_columns, m_pl, m_pt, m_pr, m_pb, m_gap);
        m_panel->setHeaderHeight(m_headerHeight);
        m_panel->setTitle(m_title);
    }
    callLater([this] { updateText(); }).descript = QStringLiteral("updateText");
}

void CusDropDownList2::updateText()
{
    if (!m_data || selectedIndices()->empty()) {
        // An index set before its entries arrive keeps the present text; only a field with no
        // index is cleared.
        if (m_selectedIndex == -1)
            setText(QStringLiteral(""));
        return;
    }
    QStringList labels;
    for (const auto& item : selectedItems())
        labels << entryLabel(item, m_labelField);
    const QString t = labels.join(QLatin1Char(','));
    // If the joined labels are empty, the earlier text stays.
    if (!t.isEmpty())
        setText(t);
}

void CusDropDownList2::onPanelChange(rt::Event&)
{
    // The operator's pick overrides a waiting code, so entries that arrive later cannot replace
    // it.
    m_pendingCode.reset();
    m_selectedIndex = m_panel->pickedIndex();
    m_selectedIndices = m_panel->pickedIndices();
    callLater([this] { updateText(); }).descript = QStringLiteral("updateText");
    // Sent after the selection is stored, so listeners read the new values, while the panel is
    // closed only after they have run.
    dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE));
    close();
}

void CusDropDownList2::open()
{
    if (!m_panel)
        return;
    m_panel->setSelectedIndex(m_selectedIndex);
    // A copy keeps the panel's working list apart from the stored one; the pick is taken over in
    // onPanelChange.
    m_panel->setSelectedIndices(std::make_shared<std::vector<int>>(*selectedIndices()));
    ruvo::PopUpManager::addPopUp(m_panel, nullptr, true, false, 0x000000, 0.1);
    ruvo::PopUpManager::centerPopUp(m_panel);
}

void CusDropDownList2::close()
{
    if (m_panel)
        ruvo::PopUpManager::removePopUp(m_panel.get());
}

} // namespace widgets
