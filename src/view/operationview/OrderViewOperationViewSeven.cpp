/*
 * Edits the cooking requirements and the remark of an order line through tabs of choices.
 * getCondDate builds the tabs from cached rows, marks the codes the line already has and shows the
 * first tab. One list control serves all tabs, so m_chosen keeps the chosen positions of each and
 * m_shown tells which tab the list belongs to. Changing tabs swaps the list's data and restores
 * its positions; confirm gathers the choices of all tabs into one request and dispatches it.
 */
#include "view/operationview/OrderViewOperationViewSeven.h"

#include "component/ModeTitleTextArea.h"
#include "entity/CookingRules.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"
#include "event/DetailOpraEventSeven.h"
#include "renderer/ButtonGroupButtonForFlagInPractice.h"
#include "renderer/HandListRenderer9.h"
#include "runtime/core/Make.h"
#include "runtime/value/Array.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/List.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"
#include "util/cache/BaseDaoImpl.h"
#include "util/cache/PosIpUtil.h"
#include "util/config/SessionScope.h"
#include "view/PopUpParts.h"

#include <algorithm>

namespace views {

namespace {
constexpr double kPad = 10, kRemarkHeight = 60, kTabWidth = 72, kCellWidth = 82, kGap = 8;
constexpr double kFooter = 55, kButtonHeight = 35;

// The cached rows of a class with that code in the session's hotel.
template <class T> std::vector<std::shared_ptr<T>> byCode(const QString& table, const QString& code)
{
    // The table name is joined into the text because a placeholder can stand only for a value. The
    // three values have to be inserted in the order of the question marks.
    SQLHelper sh(QStringLiteral("SELECT * FROM ") + table +
                 QStringLiteral(" WHERE hotelGroupId = ? and hotelId = ? and code = ? "));
    sh.insertValue(SessionScope::hotelGroupId()).insertValue(SessionScope::hotelId()).insertValue(code);
    BaseDaoImpl dao;
    return dao.findShWith<T>(sh);
}
} // namespace

OrderViewOperationViewSeven::OrderViewOperationViewSeven()
{
    field(QStringLiteral("codes"), [this](const rt::Value& v) { codes = textOf(v); });
    field(QStringLiteral("cook"), [this](const rt::Value& v) { cook = textOf(v); });
    field(QStringLiteral("remark"), [this](const rt::Value& v) { remark = textOf(v); });
    field(QStringLiteral("pluCode"), [this](const rt::Value& v) { pluCode = textOf(v); });
    field(QStringLiteral("sortCode"), [this](const rt::Value& v) { sortCode = textOf(v); });
    operation(QStringLiteral("getCondDate"), [this] { getCondDate(); });
}

OrderViewOperationViewSeven::~OrderViewOperationViewSeven() = default;

void OrderViewOperationViewSeven::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_remark = rt::make<widgets::ModeTitleTextArea>();
    m_remark->setLabel(QStringLiteral("备注："));
    m_remark->setTitleWidth(50);
    m_remark->setHeight(kRemarkHeight);
    addChild(m_remark);

    m_tabs = rt::make<ruvo::ButtonGroup>();
    auto column = std::make_shared<ruvo::VerticalLayout>();
    column->setGap(kGap);
    m_tabs->setLayout(column);
    m_tabs->setItemRendererClass(ruvo::ComponentClass::of<widgets::ButtonGroupButtonForFlagInPractice>());
    m_tabs->setLabelField(QStringLiteral("type"));
    m_tabs->setRequestSelection(true);
    m_tabs->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { showTab(m_tabs->selectedIndex()); });
    addChild(m_tabs);

    m_items = rt::make<ruvo::List>();
    m_items->setItemRendererClass(ruvo::ComponentClass::of<widgets::HandListRenderer9>());
    m_items->setLabelField(QStringLiteral("descript"));
    m_items->setColumns(3);
    m_items->setGap(kGap);
    // Several requirements can be chosen in one tab, so the choice is handled as a list of indices
    // and not as a single index.
    m_items->setAllowMultipleSelection(true);
    m_items->setDataProvider(rt::Array::make());
    m_items->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { itemsChanged(); });
    addChild(m_items);

    const OkCancel buttons = addOkCancel(*this, [this] { confirm(); }, [this] { cancel(); });
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
}

void OrderViewOperationViewSeven::updateDisplayList()
{
    OpenerForm::updateDisplayList();
    const double w = width(), h = height();
    if (m_remark) {
        m_remark->setX(kPad);
        m_remark->setY(kPad);
        m_remark->setWidth(std::max(0.0, w - 2 * kPad));
    }
    const double top = kPad + kRemarkHeight + kPad;
    // The body starts at 10 + 60 + 10 = 80, so a height of 400 leaves 400 - 80 - 55 = 265 for the
    // list. Below a height of 135 the result is held at 0 instead of going negative.
    const double bodyH = std::max(0.0, h - top - kFooter);
    if (m_tabs) {
        m_tabs->setX(kPad);
        m_tabs->setY(top);
        m_tabs->setWidth(kTabWidth);
    }
    if (m_items) {
        m_items->setX(kPad + kTabWidth + kPad);
        m_items->setY(top);
        m_items->setWidth(3 * kCellWidth + 2 * kGap);
        m_items->setHeight(bodyH);
    }
    placeOkCancel(m_ok.get(), m_cancel.get(), w, h - kFooter + (kFooter - kButtonHeight) / 2);
}

// Finds the dish by pluCode, then its category by the code stored in the first dish row, not by
// the sortCode field. An empty pluCode or an unknown dish leaves both lists empty, and the tabs
// are still built from the cached lists and the two codes.
std::vector<std::shared_ptr<model::CondstDto>> OrderViewOperationViewSeven::loadTabs() const
{
    // the dish and its category, for the dish's own requirements
    const auto plus = pluCode.isEmpty() ? std::vector<std::shared_ptr<model::PosPluAll>>()
                                        : byCode<model::PosPluAll>(QStringLiteral("PosPluAll"), pluCode);
    std::vector<std::shared_ptr<model::PosSortAll>> sorts;
    if (!plus.empty() && plus.front())
        sorts = byCode<model::PosSortAll>(QStringLiteral("PosSortAll"), plus.front()->sortCode());
    return model::buildCookingTabs(model::recordsOf<model::PosCondst>(PosIpUtil::getCondst1()),
                                   model::recordsOf<model::PosConddtl>(PosIpUtil::getCondst3()),
                                   plus, sorts, pluCode, sortCode);
}

void OrderViewOperationViewSeven::getCondDate()
{
    // The tabs, list and remark used below are made in createChildren, so the form must be
    // initialized first.
    if (!initialized())
        initialize();
    m_tabData = loadTabs();
    // m_chosen runs parallel to m_tabData, with one list of positions per tab. Both are read with
    // the same index later, so they have to be renewed together.
    m_chosen.assign(m_tabData.size(), {});
    if (takesLine()) {
        // The result is read by tab index, so it has to hold one list of codes for each tab.
        const auto pre = model::preselectCooking(m_tabData, codes);
        for (size_t t = 0; t < m_tabData.size(); ++t) {
            const auto items = model::recordsOf<model::PosConddtl>(m_tabData[t]->list());
            for (const QString& code : pre[t])
                for (size_t i = 0; i < items.size(); ++i)
                    if (items[i]->code() == code) {
                        // A code is turned into its position: in a tab with items A, B and C, code
                        // C is stored as 2. The search stops at the first match, so an item code
                        // that occurs twice is marked once, and a code the tab lacks adds nothing.
                        m_chosen[t].push_back(int(i));
                        break;
                    }
        }
    }
    auto tabs = rt::Array::make();
    for (const auto& t : m_tabData)
        tabs->push(rt::Value(t));
    // While no tab counts as shown, itemsChanged ignores the list, so positions left from the
    // previous opening cannot overwrite the new choice.
    m_shown = -1;
    m_tabs->setDataProvider(tabs);
    m_tabs->setSelectedIndex(m_tabData.empty() ? -1 : 0);
    // Called directly, so filling the list does not depend on setSelectedIndex raising CHANGE.
    showTab(m_tabData.empty() ? -1 : 0);
    m_remark->setText(QString());
    // A form that does not take over the line starts with an empty remark, just as no codes are
    // preselected for it above.
    m_remark->setText(takesLine() ? remark : QString());
}

void OrderViewOperationViewSeven::showTab(int index)
{
    // the list's own index would join the choice: only the indices count
    m_items->setSelectedIndex(-1);
    // getCondDate passes -1 when there are no tabs. The list is then emptied, and m_shown of -1
    // keeps itemsChanged from storing anything.
    if (index < 0 || size_t(index) >= m_tabData.size()) {
        m_shown = -1;
        m_items->setSelectedIndices(std::make_shared<std::vector<int>>());
        m_items->setDataProvider(rt::Array::make());
        return;
    }
    m_shown = index;
    auto list = m_tabData[size_t(index)]->list();
    // The old positions are dropped before the data changes, since position 4 of the previous tab
    // would point to a different item in the new one.
    m_items->setSelectedIndices(std::make_shared<std::vector<int>>());
    m_items->setDataProvider(list ? list : rt::Array::make());
    // The list gets a copy of the stored positions, so later changes reach m_chosen only through
    // itemsChanged.
    m_items->setSelectedIndices(std::make_shared<std::vector<int>>(m_chosen[size_t(index)]));
}

// Stores the whole selection of the shown tab at each change, so leaving a tab needs no separate
// saving step.
void OrderViewOperationViewSeven::itemsChanged()
{
    if (m_shown < 0 || size_t(m_shown) >= m_chosen.size())
        return;
    const auto indices = m_items->selectedIndices();
    // A null selection is stored as an empty one, which clears the tab's earlier choice.
    m_chosen[size_t(m_shown)] = indices ? *indices : std::vector<int>();
}

void OrderViewOperationViewSeven::confirm()
{
    std::vector<std::vector<std::shared_ptr<model::PosConddtl>>> chosen;
    // Reads m_chosen for all tabs instead of asking the list, which holds only the tab being
    // shown. Positions outside a tab's items are skipped.
    for (size_t t = 0; t < m_tabData.size(); ++t) {
        const auto items = model::recordsOf<model::PosConddtl>(m_tabData[t]->list());
        std::vector<std::shared_ptr<model::PosConddtl>> tab;
        for (int i : m_chosen[t])
            if (i >= 0 && size_t(i) < items.size())
                tab.push_back(items[size_t(i)]);
        // A tab without a choice still adds an empty entry, which keeps the tab order: with three
        // tabs and a choice only in the last, the result is two empty entries and one filled.
        chosen.push_back(std::move(tab));
    }
    const model::CookingRequest r = model::buildCookingRequest(chosen, m_remark->text());
    // The event takes its values from the new request; the form's own codes, cook and remark stay
    // as the opener set them.
    auto e = std::make_shared<model::DetailOpraEventSeven>(ANSWER);
    e->codes = r.codes;
    e->cook = r.cook;
    e->remark = r.remark;
    e->cookList = r.cookList;
    dispatchEvent(e);
}

void OrderViewOperationViewSeven::cancel()
{
    answer(CANCEL);
}

} // namespace views
