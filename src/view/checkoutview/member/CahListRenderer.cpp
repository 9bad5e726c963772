/*
 * Picks four fields out of the coupon record in the order of the header's captions and takes the
 * header's weights instead of its own.
 */
#include "view/checkoutview/member/CahListRenderer.h"

#include "view/checkoutview/member/CahListHeaderRenderer.h"

namespace views {

QStringList CahListRenderer::texts() const
{
    return {field(QStringLiteral("couponName")), field(QStringLiteral("couponNo")), field(QStringLiteral("sta")),
            field(QStringLiteral("presentValue"))};
}

std::vector<double> CahListRenderer::weights() const { return CahListHeaderRenderer::columnWeights(); }

} // namespace views
