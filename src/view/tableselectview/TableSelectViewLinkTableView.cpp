/*
 * Lets the user mark which bills belong with the current one and sends the former and the new set
 * to the server. Each candidate becomes one record whose mark is changed in place; the records are
 * shared by m_base and by whatever filtered array the list shows, so marks survive a search. load
 * sets the marks and m_old, taps change the marks, and confirm gathers them from m_base. The
 * current row in data must be set before the panel is built and loaded.
 */
#include "view/tableselectview/TableSelectViewLinkTableView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "entity/TableMapRow.h"
#include "renderer/TableListLinkRenderer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosMasterFacade.h"
#include "service/TableMapQuery.h"
#include "util/cache/SysOptionUtil.h"
#include "view/PopUpParts.h"
#include "view/tableselectview/TableSession.h"

namespace views {

namespace {
QString fieldOf(const rt::Value& item, const QString& name) { return fieldText(item, name); }
const QString kChoose = QStringLiteral("choose");
const QString kPcrec = QStringLiteral("pcrec");
const QString kAccnt = QStringLiteral("accnt");

// Texts travel as "" when empty, never as null.
QString orEmpty(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// Swaps checked and unchecked. The current bill's mark is neither, so tapping its tile changes
// nothing.
void toggle(const rt::Value& item)
{
    const auto o = item.asObject();
    if (!o)
        return;
    const QString mark = fieldOf(item, kChoose);
    if (mark == TableSelectViewLinkTableView::kChecked)
        o->set(kChoose, rt::Value(TableSelectViewLinkTableView::kUnchecked));
    else if (mark == TableSelectViewLinkTableView::kUnchecked)
        o->set(kChoose, rt::Value(TableSelectViewLinkTableView::kChecked));
}
} // namespace

TableSelectViewLinkTableView::TableSelectViewLinkTableView()
    : TablePickerPanel(ruvo::ComponentClass::of<widgets::TableListLinkRenderer>())
    , m_base(rt::Array::make())
{
    setTitle(QStringLiteral("请选择需要联单&撤联&合并的桌号"));
}

void TableSelectViewLinkTableView::createChildren()
{
    // The base call comes first because the tile list is used right after it.
    TablePickerPanel::createChildren();
    tableList()->setAllowMultipleSelection(isLink);
    tableList()->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { tileTapped(); });
}

QString TableSelectViewLinkTableView::current(int position) const
{
    return model::TableMapRow(data).at(position);
}

void TableSelectViewLinkTableView::load()
{
    const model::TableMapRow chosen(data);
    // Copied into the callback, so the answer is judged against the row the request was made for.
    const QString accnt = chosen.accnt();
    const QString group = chosen.linkGroup();
    const QString outlet = chosen.pccode();
    std::weak_ptr<int> alive = aliveToken();
    TableMapQuery::loadLinkCandidates(
        TableMapQuery::forLinkDialog(tableSession(), chosen),
        [this, alive, accnt, group, outlet](std::vector<model::LinkCandidateRow> rows) {
            if (alive.expired())
                return;
            // With the option at "F" only candidates of the current bill's own outlet are offered;
            // any other value lets other outlets in.
            const bool oneOutlet = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"),
                                                                            QStringLiteral("link_over_pccode")) ==
                                   QLatin1String("F");
            m_base = rt::Array::make();
            m_old.clear();
            for (const auto& row : rows) {
                if (oneOutlet && row.pccode() != outlet)
                    continue;
                QString mark = kUnchecked;
                // The current bill is tested first because it may also match the group tests
                // below. Checked are then the bills linked to it, the bill its group is named
                // after, and bills sharing its non-empty group. For bill A1 in group A0, the bill
                // A0 itself and a bill A2 with group A0 both start checked.
                if (row.accnt() == accnt)
                    mark = kCurrent;
                else if (row.linkGroup() == accnt || row.accnt() == group ||
                         (!row.linkGroup().isEmpty() && row.linkGroup() == group))
                    mark = kChecked;
                // Collects the other members of the existing group, each followed by a comma, as
                // in "A2,A3,". With no group the text stays empty.
                if (!group.isEmpty() && row.accnt() != accnt && row.linkGroup() == group)
                    m_old += row.accnt() + QLatin1Char(',');
                auto c = rt::Object::make();
                c->set(QStringLiteral("code"), rt::Value(row.tableCode()));
                c->set(QStringLiteral("descript"), rt::Value(row.tableDescript()));
                c->set(kAccnt, rt::Value(row.accnt()));
                c->set(kPcrec, rt::Value(row.linkGroup()));
                c->set(kChoose, rt::Value(mark));
                m_base->push(rt::Value(c));
            }
            tableList()->setDataProvider(m_base);
        });
}

// Flips one tile when it has no group or shares the current bill's group, so members of the own
// group can be released singly. A tile of a different group flips that group's records together:
// three bills in group G2 change with one tap.
void TableSelectViewLinkTableView::tileTapped()
{
    auto* list = tableList();
    const auto shown = list->dataProvider();
    if (!shown || list->clickIndex < 0 || list->clickIndex >= int(shown->length()))
        return;
    // The click index counts within the list as shown, which a search may have shortened, so it
    // must not be applied to m_base.
    const rt::Value tapped = shown->at(std::size_t(list->clickIndex));
    const QString group = current(model::TableMapRow::LinkGroup);
    const QString accnt = current(model::TableMapRow::Accnt);
    const QString itsGroup = fieldOf(tapped, kPcrec);
    if ((!group.isEmpty() && itsGroup == group) || itsGroup.isEmpty()) {
        toggle(tapped);
    } else {
        // another group joins or leaves whole, its hidden members too
        for (const rt::Value& c : m_base->items())
            if (fieldOf(c, kPcrec) == itsGroup && fieldOf(c, kAccnt) != accnt)
                toggle(c);
    }
    // the tiles read the marks again
    list->setDataProvider(rt::Array::make(shown->items()));
}

// Goes through m_base rather than the shown tiles, so checked bills hidden by a search are
// included. The current bill is not, as its mark differs; confirm passes it separately. The format
// matches m_old.
QString TableSelectViewLinkTableView::newAccnts() const
{
    QString out = QStringLiteral("");
    for (const rt::Value& c : m_base->items())
        if (fieldOf(c, kChoose) == kChecked)
            out += fieldOf(c, kAccnt) + QLatin1Char(',');
    return out;
}

void TableSelectViewLinkTableView::search(const QString& key)
{
    if (key.isEmpty()) {
        tableList()->setDataProvider(m_base);
        return;
    }
    // Compares the table code alone, ignoring case; an empty key has already restored the full
    // list above.
    const QString k = key.toLower();
    auto kept = rt::Array::make();
    for (const rt::Value& c : m_base->items())
        if (fieldOf(c, QStringLiteral("code")).toLower().contains(k))
            kept->push(c);
    tableList()->setDataProvider(kept);
}

void TableSelectViewLinkTableView::confirm()
{
    std::weak_ptr<int> alive = aliveToken();
    // Former and new members travel side by side. If m_old is "A2,A3," and the user unchecks A3
    // and checks A5, the second text lists A2 and A5, in the order of m_base.
    PosMasterFacade::updateMasterByLink(orEmpty(m_old), newAccnts(), current(model::TableMapRow::Accnt),
                                        orEmpty(current(model::TableMapRow::LinkGroup)), [this, alive](rt::ResultEvent& e) {
                                            // Once the panel is gone the answer is dropped whole,
                                            // without a message or an event.
                                            if (alive.expired())
                                                return;
                                            const rt::Value& answer = e.result();
                                            widgets::CusAlert::show(
                                                answer.isNullOrUndefined() ? QString() : answer.toString(),
                                                QStringLiteral("提示信息"));
                                            dispatchEvent(std::make_shared<rt::Event>(LINK_TABLE));
                                            close();
                                        });
}

} // namespace views
