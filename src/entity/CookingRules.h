#pragma once
// The tabs of the cooking-request forms and the texts they send back.

#include "dto/CondstDto.h"
#include "entity/PosConddtl.h"
#include "entity/PosCondst.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace model {

// Name of the tab that holds the dish's own cooking requirements.
QString ownCookingTabName();

// A group serves a category when its sortCode is empty or absent, or lists
// the category code as one of its comma-separated codes ("1,2" serves 1 and
// 2 but not 12; "12" serves 12 only).
bool condstServesCategory(const PosCondst& group, const QString& sortCode);

// Tabs of the single-line form for a dish (`dishCode`, category `sortCode`):
// the dish's own tab first when it has items, then one tab per active group
// serving the category that has active items. Groups and items are taken
// active ("F") and ordered by listOrder, then code.
std::vector<std::shared_ptr<CondstDto>> buildCookingTabs(
    const std::vector<std::shared_ptr<PosCondst>>& groups,
    const std::vector<std::shared_ptr<PosConddtl>>& items,
    const std::vector<std::shared_ptr<PosPluAll>>& plus,
    const std::vector<std::shared_ptr<PosSortAll>>& sorts,
    const QString& dishCode, const QString& sortCode);

// Tabs of the batch form: every active group with active items, in the given order.
std::vector<std::shared_ptr<CondstDto>> buildBatchCookingTabs(
    const std::vector<std::shared_ptr<PosCondst>>& groups,
    const std::vector<std::shared_ptr<PosConddtl>>& items);

// Codes preselected in each tab (parallel to `tabs`) for a line whose cooking
// code text is `lineCodes` (codes each followed by ","): a code on the line,
// compared as a whole code, is taken once, in the first tab listing it.
std::vector<QStringList> preselectCooking(const std::vector<std::shared_ptr<CondstDto>>& tabs,
                                          const QString& lineCodes);

struct CookingRequest {
    QString codes;  // each code followed by ","
    QString cook;   // each name followed by ",", then the remark
    QString remark;
    std::vector<std::shared_ptr<PosConddtl>> cookList; // chosen items with a surcharge, each code once
};

// `chosen`: the chosen items of each tab, tabs in form order.
CookingRequest buildCookingRequest(const std::vector<std::vector<std::shared_ptr<PosConddtl>>>& chosen,
                                   const QString& remark);

// Whether the form shows "price元/unit" under an item's name.
bool cookingItemShowsPrice(const PosConddtl& item);

} // namespace model
