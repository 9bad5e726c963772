/*
 * Shows the tables of one outlet and hands the staged list over to the table that is tapped.
 * createChildren starts two independent requests, one for the outlets and one for the tables;
 * choosing an outlet runs getTheData again, which replaces m_base, the full row list that doSearch
 * filters. A tap goes through tableTapped, the question and handOver to the server call, whose
 * answer raises CACHE_ORDER. Answers arrive later, so the callbacks hold a weak reference to
 * m_alive and stop when the view is gone.
 */
#include "view/tableselectview/OfflineViewRightView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "entity/PosOrder.h"
#include "entity/TableMapRow.h"
#include "event/CacheOrderEvent.h"
#include "renderer/TableListRenderer.h"
#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosPluFacade.h"
#include "service/PosTableFacade.h"
#include "service/TableMapQuery.h"
#include "util/cache/PosIpUtil.h"
#include "view/tableselectview/TableSession.h"

namespace views {

namespace {
QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }
} // namespace

OfflineViewRightView::OfflineViewRightView() : m_base(rt::Array::make()) {}

void OfflineViewRightView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_lists.build(*this, ruvo::ComponentClass::of<TableListRenderer>(), 4, 6, [this] { outletChosen(); },
                  [this] { tableTapped(); });
    auto all = rt::Object::make();
    all->set(QStringLiteral("code"), rt::Value(kAll));
    all->set(QStringLiteral("descript"), rt::Value(QStringLiteral("所有")));
    // The column starts with the single "所有" row, so an entry is already chosen before the outlets
    // arrive.
    outletList()->setDataProvider(rt::Array::make({rt::Value(all)}));
    outletList()->setSelectedIndex(0);
    tableList()->setDataProvider(m_base);

    std::weak_ptr<int> alive = m_alive;
    PosTableFacade::getPosPccode([this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        // The "所有" row is carried over from the current column and the outlets follow it: an
        // answer of 3 outlets gives 4 rows, and an answer that is not an array leaves just that
        // row.
        auto column = rt::Array::make({outletList()->dataProvider()->at(0)});
        if (auto rows = e.result().asArray())
            for (const rt::Value& r : rows->items())
                column->push(r);
        outletList()->setDataProvider(column);
        outletList()->setSelectedIndex(0);
    });
    getTheData(QString(), kAll, kAll);
}

void OfflineViewRightView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    m_lists.layout(*this);
}

// pcocde alone narrows the query; sta and type have no effect here.
void OfflineViewRightView::getTheData(const QString& sta, const QString& type, const QString& pcocde)
{
    (void)sta;
    (void)type;
    std::weak_ptr<int> alive = m_alive;
    TableMapQuery::load(TableMapQuery::forStagedHandOver(tableSession(), pcocde),
                        [this, alive](std::vector<model::TableMapRow> rows) {
                            if (alive.expired())
                                return;
                            // A fresh array replaces the base, so a filter set by doSearch ends
                            // with each load.
                            m_base = rt::Array::make();
                            for (const auto& row : rows)
                                m_base->push(rt::Value(row.cells()));
                            tableList()->setSelectedIndex(-1);
                            tableList()->setDataProvider(m_base);
                        });
}

void OfflineViewRightView::outletChosen()
{
    m_pccode = text(outletList()->selectedItem().get(QStringLiteral("code")));
    getTheData(QString(), kAll, m_pccode);
}

// Filters m_base and not the rows on show, so a second key does not narrow the result of the
// first. Code and name are compared in lower case: "a1" finds table "A12". An empty key puts the
// base itself back.
void OfflineViewRightView::doSearch(const QString& key)
{
    if (!tableList())
        return;
    const QString k = key.toLower();
    auto kept = rt::Array::make();
    for (const rt::Value& item : m_base->items()) {
        const model::TableMapRow row(item);
        if (row.tableCode().toLower().contains(k) || row.tableDescript().toLower().contains(k))
            kept->push(item);
    }
    tableList()->setSelectedIndex(-1);
    tableList()->setDataProvider(key.isEmpty() ? m_base : kept);
}

void OfflineViewRightView::tableTapped()
{
    if (tableList()->selectedIndex() < 0)
        return;
    const model::TableMapRow row(tableList()->selectedItem());
    // The texts are copied before the question opens, so a reload or another selection while it is
    // open cannot change the table that OK confirms.
    const QString accnt = row.accnt(), tableNo = row.tableCode(), pcCode = row.pccode();
    std::weak_ptr<int> alive = m_alive;
    widgets::CusAlert::show(QStringLiteral("确定要将暂存单下到") + tableNo + QStringLiteral("桌？"),
                            QStringLiteral("提示"), ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                            [this, alive, accnt, tableNo, pcCode](ruvo::UIEvent& e) {
                                if (alive.expired() || e.detail != int(ruvo::Alert::OK))
                                    return;
                                handOver(accnt, tableNo, pcCode);
                            });
}

void OfflineViewRightView::handOver(const QString& accnt, const QString& tableNo, const QString& pcCode)
{
    // the list as it stands now; the module empties it after the answer
    auto lines = rt::Array::make();
    // Clones go into the request, so it carries its own records and not the ones the staged list
    // still holds.
    for (const auto& l : LocalPlu::list)
        lines->push(rt::Value(std::static_pointer_cast<rt::Object>(l->cloneAs<model::PosOrder>())));
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::saveCachePosOrder(accnt, tableNo, lines, [this, alive, accnt, tableNo, pcCode](rt::ResultEvent&) {
        if (alive.expired())
            return;
        // The event repeats the values captured at the tap; nothing is read from the answer.
        auto done = std::make_shared<model::CacheOrderEvent>(CACHE_ORDER);
        done->accnt = accnt;
        done->tableNo = tableNo;
        done->pcCode = pcCode;
        dispatchEvent(done);
    });
}

} // namespace views
