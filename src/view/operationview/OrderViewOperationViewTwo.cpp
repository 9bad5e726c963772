/*
 * Sets up the shared reason-and-quantity form for complimentary dishes and packs the checked
 * reason and number into its answer event.
 */
#include "view/operationview/OrderViewOperationViewTwo.h"

#include "event/DetailOpraEventTwo.h"

namespace views {

// The texts go by position: code list, missing reason, quantity too large, answer type.
OrderViewOperationViewTwo::OrderViewOperationViewTwo()
    : ReasonQuantityForm({QStringLiteral("pos_dsc_reason"), QStringLiteral("请选择优惠理由！"),
                          QStringLiteral("赠送数量大于已点的菜品数量!"), QStringLiteral("detailOpraEventTwo")})
{
}

std::shared_ptr<rt::Event> OrderViewOperationViewTwo::answer(const QString& info, const QString& number)
{
    auto e = std::make_shared<model::DetailOpraEventTwo>(answerType());
    e->info = info;
    e->number = number;
    return e;
}

} // namespace views
