#pragma once
// The cooking-request form of the batch panel: every active group with its
// active requirements as the cache holds them, no dish tab, nothing
// preselected and an empty remark at each opening. Its answer is the one of
// the single-line form.

#include "view/operationview/OrderViewOperationViewSeven.h"

namespace views {

class OrderViewOperationViewSevenForBatch : public OrderViewOperationViewSeven {
protected:
    std::vector<std::shared_ptr<model::CondstDto>> loadTabs() const override;
    bool takesLine() const override { return false; }
};

} // namespace views
