/*
 * Builds panels that show rows in a list and let the user pick from them. Setters store values and
 * mark the panel for a commit; commitProperties hands them to the inner list and updateDisplayList
 * then places the children that createChildren made. Two of the panels fetch their rows by SQL
 * through query(), which numbers each request; the answer returns to getResult, which stores the
 * rows and so brings on the next commit. A confirmed remark leaves as an event, and a change in
 * the code list is sent on by the panel itself.
 */
#include "component/SelectionPanels.h"

#include "component/CusDropDownList.h"
#include "component/WidgetServices.h"
#include "event/ChangeTableEvent.h"
#include "renderer/CodeListHeaderRenderer.h"
#include "renderer/CodeListRenderer.h"
#include "renderer/HandListRenderer.h"
#include "ruvo/component/ItemRenderer.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Object.h"

namespace widgets {

namespace {
// The literal text "null" counts as empty, as do a null string and one of blanks alone.
bool isNotEmpty(const QString& s)
{
    return !s.isNull() && s != QLatin1String("null") && !s.trimmed().isEmpty();
}

// Sends one query; only the answer to the latest one reaches the panel.
template <class P>
void query(P* panel, const QString& sql, unsigned& counter, const std::shared_ptr<bool>& alive)
{
    // An empty statement leaves the counter alone, so the answer to an earlier query is still
    // accepted.
    if (sql.isEmpty())
        return;
    // Each request carries its own number: after two calls the counter is 2, and getResult drops
    // answer 1 even if it comes in last.
    const unsigned no = ++counter;
    // The callback holds a raw panel pointer and may run after the panel is gone. The weak pointer
    // expires with the panel's members, and the flag, cleared first in the destructor, covers the
    // time while it is being destroyed.
    std::weak_ptr<bool> weak = alive;
    WidgetServices::get().getDataBySql(
        sql,
        [panel, weak, no](const rt::Value& rows) {
            if (auto a = weak.lock(); a && *a)
                panel->getResult(rows, no);
        },
        {});
}
} // namespace

// ---------------------------------------------------------------- shared paged panel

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

void PagedPanelBase::commitProperties()
{
    CusPanel::commitProperties();
    // Without a list there is nothing to hand over; the fields keep their values for a later
    // commit.
    if (!m_list)
        return;
    m_list->setDataProvider(m_data);
    m_list->setAllowMultipleSelection(m_multi);
    m_list->setSelectedIndex(m_selectedIndex);
    // The list gets a fresh vector, so it never shares the one the panel keeps.
    m_list->setSelectedIndices(std::make_shared<std::vector<int>>(*m_selectedIndices));
    m_list->setLabelField(m_labelField);
    m_list->setColumns(m_columns);
    m_list->setRows(listRows());
    m_list->setPaddingLeft(m_pl);
    m_list->setPaddingTop(m_pt);
    m_list->setPaddingRight(m_pr);
    m_list->setPaddingBottom(m_pb);
    m_list->setGap(m_gap);
    m_list->setItemRendererClass(m_cls ? m_cls : ruvo::ComponentClass::of<ruvo::ItemRenderer>());
}

void PagedPanelBase::updateDisplayList()
{
    CusPanel::updateDisplayList();
    auto& g = graphics();
    g.beginFill(0xE3E8EE, 1);
    // Fills the area below the header but leaves one unit free at the left, right and bottom: at
    // 300 x 400 with a header of 40 the rectangle is 298 x 359, starting at (1, 40).
    g.drawRect(1, headerHeight(), width() - 2, height() - headerHeight() - 1);
    g.endFill();
}

// ---------------------------------------------------------------- DropDownListPanel3

DropDownListPanel3::DropDownListPanel3()
{
    setWidth(300);
    setHeight(400);
}

void DropDownListPanel3::createChildren()
{
    PagedPanelBase::createChildren();
    m_all = rt::make<YesButton>();
    m_all->setLabel(QStringLiteral("全选"));
    m_all->setWidth(80);
    m_all->setHeight(35);
    m_all->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        const int n = m_list->dataLength();
        if (n < 1)
            return;
        auto all = std::make_shared<std::vector<int>>();
        for (int i = 0; i < n; ++i)
            all->push_back(i);
        // Clears the single index first, then sets the full set 0 to n - 1. Both go straight to
        // the list and leave the panel's stored fields as they were.
        m_list->setSelectedIndex(-1);
        m_list->setSelectedIndices(all);
    });
    m_bottom->addChild(m_all);
    m_invert = rt::make<YesButton>();
    m_invert->setLabel(QStringLiteral("反选"));
    m_invert->setWidth(80);
    m_invert->setHeight(35);
    m_invert->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        const int n = m_list->dataLength();
        if (n < 1)
            return;
        // Collects the indices that are not selected now: of 5 rows with {1, 3} selected, {0, 2,
        // 4} remain. A null vector counts as no selection, so all rows become selected.
        auto cur = m_list->selectedIndices();
        auto out = std::make_shared<std::vector<int>>();
        for (int i = 0; i < n; ++i)
            if (!cur || std::find(cur->begin(), cur->end(), i) == cur->end())
                out->push_back(i);
        m_list->setSelectedIndices(out);
        m_list->setSelectedIndex(-1);
    });
    m_bottom->addChild(m_invert);
}

void DropDownListPanel3::updateDisplayList()
{
    PagedPanelBase::updateDisplayList();
    // Must run before the loop, which takes the height of the buttons from the pager's y.
    placeListAndBand(contentHeight() - 50, 60);
    for (auto* b : {m_all.get(), m_invert.get()}) {
        b->setVisible(m_multi);
        b->setY(m_bar->y() + 7);
    }
    m_all->setX(225);
    m_invert->setX(325);
}

// ---------------------------------------------------------------- DropDownListPanel4

DropDownListPanel4::DropDownListPanel4()
{
    setWidth(400);
    setHeight(400);
}

DropDownListPanel4::~DropDownListPanel4()
{
    *m_alive = false;
}

// Typed text comes first and is kept untrimmed: "hot" with {"a", "b"} gives "hot,a,b", blank text
// gives "a,b", and "hot" with no choice stays "hot". With neither, the result is empty.
QString DropDownListPanel4::remarkText(const QString& typed, const QStringList& chosen)
{
    const QString part = chosen.join(QLatin1Char(','));
    if (isNotEmpty(typed))
        return chosen.isEmpty() ? typed : typed + QLatin1Char(',') + part;
    return part;
}

void DropDownListPanel4::setSql(const QString& v)
{
    query(this, v, m_queryNo, m_alive);
}

void DropDownListPanel4::getResult(const rt::Value& rows, unsigned queryNo)
{
    if (queryNo != m_queryNo)
        return;
    // The input takes the focus once the rows are in, so the user can type at once; it is null
    // until createChildren has run.
    setDataProvider(codeRowsFromResult(rows));
    if (m_input)
        m_input->setFocus();
}

void DropDownListPanel4::createChildren()
{
    PagedPanelBase::createChildren();
    m_input = rt::make<ruvo::TextInput>();
    m_input->setFontSize(14);
    m_input->setText(QStringLiteral(""));
    addChild(m_input);
    m_ok = rt::make<YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_ok->setWidth(90);
    m_ok->setHeight(35);
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { confirm(); });
    m_bottom->addChild(m_ok);
    m_cancel = rt::make<NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->setWidth(90);
    m_cancel->setHeight(35);
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ruvo::PopUpManager::removePopUp(this); });
    m_bottom->addChild(m_cancel);
}

// The remark travels in the event's tableNo field. Listeners get it before the pop-up is removed,
// so they can still read the panel while it is open.
void DropDownListPanel4::confirm()
{
    QStringList chosen;
    for (const auto& item : m_list->selectedItems())
        chosen << item.get(m_labelField).toString();
    auto ev = std::make_shared<model::ChangeTableEvent>(QStringLiteral("remarksSure"));
    ev->tableNo = remarkText(m_input->text(), chosen);
    // A listener or removePopUp may let go of the last other reference; this one keeps the panel
    // alive until the method ends. It requires the panel to be owned by a shared_ptr.
    auto keep = sharedFromThis();
    dispatchEvent(ev);
    ruvo::PopUpManager::removePopUp(this);
}

void DropDownListPanel4::updateDisplayList()
{
    PagedPanelBase::updateDisplayList();
    const double cw = contentWidth(), ch = contentHeight();
    m_input->setX(10);
    m_input->setY(10);
    m_input->setWidth(380);
    m_input->setHeight(45);
    m_list->setY(60);
    // The list starts at 60, below the input, and ends at 60 + ch - 130 = ch - 70, while the band
    // starts at ch - 80.
    placeListAndBand(ch - 130, 80);
    // The buttons are laid out from the right, so cancel must be placed before ok. At a content
    // width of 400, cancel gets x = 400 - 20 - 90 = 290 and ok x = 290 - 10 - 90 = 190.
    m_cancel->setX(cw - 20 - m_cancel->width());
    m_cancel->setY((80 - m_cancel->height()) / 2);
    m_ok->setX(m_cancel->x() - 10 - m_ok->width());
    m_ok->setY((80 - m_ok->height()) / 2);
}

// Leaves the list's y alone; a panel with something above the list sets it itself. The pager is
// centred in the band by its current height.
void PagedPanelBase::placeListAndBand(double listHeight, double bandHeight)
{
    const double cw = contentWidth(), ch = contentHeight();
    m_list->setWidth(cw);
    m_list->setHeight(listHeight);
    m_bottom->setWidth(cw);
    m_bottom->setHeight(bandHeight);
    m_bottom->setY(ch - bandHeight);
    m_bar->setX(10);
    m_bar->setY((bandHeight - m_bar->height()) / 2);
}

// ---------------------------------------------------------------- SQLListPanel

SQLListPanel::SQLListPanel()
    : m_headerClass(ruvo::ComponentClass::of<CodeListHeaderRenderer>())
{
    setWidth(300);
    setHeight(420);
}

SQLListPanel::~SQLListPanel()
{
    *m_alive = false;
}

void SQLListPanel::setSql(const QString& v)
{
    query(this, v, m_queryNo, m_alive);
}

void SQLListPanel::getResult(const rt::Value& rows, unsigned queryNo)
{
    if (queryNo != m_queryNo)
        return;
    auto data = codeRowsFromResult(rows);
    int sel = -1;
    // selCode is read when the answer arrives, not when the query is sent. No match leaves -1, and
    // of duplicate codes the last one wins.
    if (!selCode.isEmpty())
        for (std::size_t i = 0; i < data->length(); ++i)
            if (data->at(i).get(QStringLiteral("code")).toString() == selCode)
                sel = int(i);
    setDataProvider(data);
    setSelectedIndex(sel);
}

void SQLListPanel::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_list = rt::make<ruvo::List>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<CodeListRenderer>());
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) {
        dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE));
    });
    addChild(m_list);
}

void SQLListPanel::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    // The header is made at the first commit that has a class, so a class set before then replaces
    // the default. Once a header exists it is kept.
    if (m_headerClass && !m_header) {
        m_header = m_headerClass->create();
        addChild(m_header);
    }
    m_list->setDataProvider(m_data);
    m_list->setSelectedIndex(m_selectedIndex);
    // Index and index set are kept in step: -1 gives an empty set, 4 gives {4}.
    auto idx = std::make_shared<std::vector<int>>();
    if (m_selectedIndex >= 0)
        idx->push_back(m_selectedIndex);
    m_list->setSelectedIndices(idx);
    invalidateDisplayList();
}

void SQLListPanel::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    double top = 0;
    // The list takes the height the header leaves, or the full height when there is none.
    if (m_header) {
        m_header->setWidth(width());
        top = m_header->height();
    }
    m_list->setY(top);
    m_list->setWidth(width());
    m_list->setHeight(height() - top);
}

} // namespace widgets
