/*
 * Builds the batch panel's tabs from two record lists of the local cache, fetched again on each
 * call; the base form does the rest.
 */
#include "view/operationview/OrderViewOperationViewSevenForBatch.h"

#include "entity/CookingRules.h"
#include "util/cache/PosIpUtil.h"

namespace views {

std::vector<std::shared_ptr<model::CondstDto>> OrderViewOperationViewSevenForBatch::loadTabs() const
{
    return model::buildBatchCookingTabs(model::recordsOf<model::PosCondst>(PosIpUtil::getCondst1()),
                                        model::recordsOf<model::PosConddtl>(PosIpUtil::getCondst3()));
}

} // namespace views
