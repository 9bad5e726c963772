/*
 * Builds the tabs of cooking requests for a dish or a batch, marks the codes already on a line,
 * and folds the chosen items back into request texts. Both tab builders drop null and halted rows
 * first, then group items by condstCode and leave out empty tabs. Only the single-dish builder
 * sorts its rows and adds a tab of the dish's own. The tab order matters later, since
 * preselectCooking and buildCookingRequest give a repeated code to its first occurrence.
 */
#include "entity/CookingRules.h"

#include "entity/MenuRules.h"
#include "runtime/value/Decimal.h"

#include <QSet>
#include <algorithm>

namespace model {

QString ownCookingTabName()
{
    return QStringLiteral("私有烧法");
}

namespace {

// The codes of a comma-separated list, blanks trimmed, empty entries left out.
QStringList codeList(const QString& text)
{
    // Trimming follows the split, so an entry of blanks only is dropped by the second test: "1,
    // ,2," gives "1" and "2".
    QStringList out;
    for (const QString& raw : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString code = raw.trimmed();
        if (!code.isEmpty())
            out << code;
    }
    return out;
}

} // namespace

bool condstServesCategory(const PosCondst& group, const QString& sortCode)
{
    const QString served = group.sortCode();
    if (served.trimmed().isEmpty())
        return true;
    // Comparing list entries rather than searching the text keeps "12" from matching category "1".
    return codeList(served).contains(sortCode.trimmed());
}

namespace {

template<class T>
std::vector<std::shared_ptr<T>> activeSorted(const std::vector<std::shared_ptr<T>>& rows)
{
    std::vector<std::shared_ptr<T>> out;
    for (const auto& r : rows)
        if (r && isActiveRow(r->isHalt()))
            out.push_back(r);
    // The stable sort keeps rows that tie on both listOrder and code in their input order, so the
    // tabs do not shuffle between calls.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return menuOrderLess(a->listOrder(), a->code(), b->listOrder(), b->code());
    });
    return out;
}

std::shared_ptr<CondstDto> makeTab(const QString& type, const std::vector<std::shared_ptr<PosConddtl>>& list)
{
    auto tab = std::make_shared<CondstDto>();
    tab->setType(type);
    tab->setList(listOf(list));
    return tab;
}

std::vector<std::shared_ptr<PosConddtl>> itemsOf(const std::vector<std::shared_ptr<PosConddtl>>& items,
                                                 const QString& groupCode)
{
    std::vector<std::shared_ptr<PosConddtl>> out;
    // Items are dereferenced without a null test, so callers pass a list from which null rows have
    // been removed.
    for (const auto& i : items)
        if (i->condstCode() == groupCode)
            out.push_back(i);
    return out;
}

} // namespace

std::vector<std::shared_ptr<CondstDto>> buildCookingTabs(
    const std::vector<std::shared_ptr<PosCondst>>& groups,
    const std::vector<std::shared_ptr<PosConddtl>>& items,
    const std::vector<std::shared_ptr<PosPluAll>>& plus,
    const std::vector<std::shared_ptr<PosSortAll>>& sorts,
    const QString& dishCode, const QString& sortCode)
{
    std::vector<std::shared_ptr<CondstDto>> tabs;
    // Sorted once here and used for both kinds of tab; itemsOf keeps this order inside each group.
    const auto activeItems = activeSorted(items);

    // The dish's own requirements: the item's condgp1 and its category's condst.
    std::shared_ptr<PosPluAll> plu;
    for (const auto& p : plus)
        if (p && p->code() == dishCode) {
            plu = p;
            break;
        }
    if (plu) {
        std::shared_ptr<PosSortAll> sort;
        for (const auto& s : sorts)
            if (s && s->code() == plu->sortCode()) {
                sort = s;
                break;
            }
        // The item's codes come before its category's, and the joining comma keeps the last code
        // of one from running into the first of the other. With condgp1 "A,B" and condst "B,C" the
        // own tab is tried in the order A, B, C, whatever the listOrder of the items. The category
        // comes from the dish row, not from the sortCode argument.
        const QString text = plu->condgp1() + QLatin1Char(',') + (sort ? sort->condst() : QString());
        QSet<QString> seen;
        std::vector<std::shared_ptr<PosConddtl>> own;
        for (const QString& raw : text.split(QLatin1Char(','))) {
            const QString code = raw.trimmed();
            // Skips the empty entries that the join can produce and a code both sources name.
            if (code.isEmpty() || seen.contains(code))
                continue;
            seen.insert(code);
            // Takes one item per code: the first in menu order if several groups hold the same
            // code. A code without an active item adds nothing.
            for (const auto& i : activeItems)
                if (i->code() == code) {
                    own.push_back(i);
                    break;
                }
        }
        if (!own.empty())
            tabs.push_back(makeTab(ownCookingTabName(), own));
    }

    for (const auto& g : activeSorted(groups)) {
        if (!condstServesCategory(*g, sortCode))
            continue;
        const auto list = itemsOf(activeItems, g->code());
        if (!list.empty())
            tabs.push_back(makeTab(g->descript(), list));
    }
    return tabs;
}

std::vector<std::shared_ptr<CondstDto>> buildBatchCookingTabs(
    const std::vector<std::shared_ptr<PosCondst>>& groups,
    const std::vector<std::shared_ptr<PosConddtl>>& items)
{
    // Filtered without sorting, so groups and items both stay in the order the caller gave.
    std::vector<std::shared_ptr<PosConddtl>> activeItems;
    for (const auto& i : items)
        if (i && isActiveRow(i->isHalt()))
            activeItems.push_back(i);
    std::vector<std::shared_ptr<CondstDto>> tabs;
    for (const auto& g : groups) {
        if (!g || !isActiveRow(g->isHalt()))
            continue;
        const auto list = itemsOf(activeItems, g->code());
        if (!list.empty())
            tabs.push_back(makeTab(g->descript(), list));
    }
    return tabs;
}

std::vector<QStringList> preselectCooking(const std::vector<std::shared_ptr<CondstDto>>& tabs,
                                          const QString& lineCodes)
{
    std::vector<QStringList> out;
    const QStringList onLine = codeList(lineCodes);
    // Shared by all the tabs, so a code claimed by an earlier tab is not selected again. With
    // "A,B," on the line and tabs listing A, C and A, B, the result is A for the first and B for
    // the second.
    QStringList taken;
    for (const auto& tab : tabs) {
        QStringList chosen;
        for (const auto& item : recordsOf<PosConddtl>(tab->list())) {
            const QString code = item->code();
            if (code.isEmpty())
                continue;
            if (onLine.contains(code) && !taken.contains(code)) {
                chosen << code;
                taken << code;
            }
        }
        // Pushed even when nothing was chosen, which keeps the result index equal to the tab
        // index.
        out.push_back(chosen);
    }
    return out;
}

CookingRequest buildCookingRequest(const std::vector<std::vector<std::shared_ptr<PosConddtl>>>& chosen,
                                   const QString& remark)
{
    CookingRequest out;
    // Two separate sets, because texts and surcharges are deduplicated independently. If a code
    // comes first without a price and again with price 5, its name appears once and the second
    // item still enters cookList.
    QSet<QString> coded, priced;
    QString names;
    for (const auto& tab : chosen) {
        for (const auto& item : tab) {
            if (!item)
                continue;
            const QString code = item->code();
            if (!code.isEmpty() && !coded.contains(code)) {
                coded.insert(code);
                out.codes += code + QLatin1Char(',');
                names += item->descript() + QLatin1Char(',');
            }
            const rt::Decimal price = rt::Decimal::parse(item->price());
            if (!price.isNaN() && !price.isZero() && !priced.contains(code)) {
                priced.insert(code);
                out.cookList.push_back(item);
            }
        }
    }
    // Each name already ends in a comma, so the remark follows directly: names "X,Y," and remark
    // "hot" give "X,Y,hot".
    out.cook = names + remark;
    out.remark = remark;
    return out;
}

bool cookingItemShowsPrice(const PosConddtl& item)
{
    const QString p = item.price();
    return !p.isEmpty() && p != QLatin1String("0");
}

} // namespace model
