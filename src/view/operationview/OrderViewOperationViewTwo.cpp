#include "view/operationview/OrderViewOperationViewTwo.h"
#include "view/operationview/OrderViewOperationViewThree.h"

#include "event/DetailOpraEventThree.h"
#include "event/DetailOpraEventTwo.h"

namespace views {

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
