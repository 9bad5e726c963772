/*
 * Sets up the shared reason-and-quantity form for returns and packs the reason and number it has
 * checked into the answer event.
 */
#include "view/operationview/OrderViewOperationViewThree.h"

#include "event/DetailOpraEventThree.h"

namespace views {

// The texts go by position: code list, missing reason, quantity too large, answer type.
OrderViewOperationViewThree::OrderViewOperationViewThree()
    : ReasonQuantityForm({QStringLiteral("pos_return_reason"), QStringLiteral("请选择退菜理由!"),
                          QStringLiteral("退菜数量大于已点的菜品数量!"), QStringLiteral("detailOpraEventThree")})
{
}

std::shared_ptr<rt::Event> OrderViewOperationViewThree::answer(const QString& info, const QString& number)
{
    auto e = std::make_shared<model::DetailOpraEventThree>(answerType());
    e->info = info;
    e->number = number;
    return e;
}

} // namespace views
