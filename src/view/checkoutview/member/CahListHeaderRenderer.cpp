/*
 * Supplies the coupon list's four captions and the one table of column weights that the rows read
 * too, so captions and cells line up.
 */
#include "view/checkoutview/member/CahListHeaderRenderer.h"

namespace views {

const std::vector<double>& CahListHeaderRenderer::columnWeights()
{
    // Entry n weighs caption n in titles() and text n of the row cell, so a new column needs all
    // three changed.
    static const std::vector<double> weights{1.6, 1.6, 0.7, 1.1};
    return weights;
}

QStringList CahListHeaderRenderer::titles() const
{
    return {QStringLiteral("券名"), QStringLiteral("券号"), QStringLiteral("状态"), QStringLiteral("抵用金额")};
}

} // namespace views
