#pragma once
// The columns of the coupon write-off list and of its statistics pop-up.
// The number column counts every row the list draws, the filler rows too.

#include "renderer/TextColumns.h"

namespace views {

const widgets::TextColumns& couponListColumns();
const widgets::TextColumns& couponStaticColumns();

// A row that shows its position also where it has no record.
class NumberedColumnsRenderer : public widgets::TextColumnsRenderer {
public:
    using widgets::TextColumnsRenderer::TextColumnsRenderer;

protected:
    void commitProperties() override;
};

class PosCouponListRenderer : public NumberedColumnsRenderer {
public:
    PosCouponListRenderer() : NumberedColumnsRenderer(couponListColumns(), 14) { setHeight(36); }
};
class PosCouponHeaderRenderer : public widgets::TextColumnsHeader {
public:
    PosCouponHeaderRenderer() : widgets::TextColumnsHeader(couponListColumns()) { setHeight(34); }
};

class PosCouponStaticListRenderer : public NumberedColumnsRenderer {
public:
    PosCouponStaticListRenderer() : NumberedColumnsRenderer(couponStaticColumns(), 14) { setHeight(32); }
};
class PosCouponStaticHeaderRenderer : public widgets::TextColumnsHeader {
public:
    PosCouponStaticHeaderRenderer() : widgets::TextColumnsHeader(couponStaticColumns()) { setHeight(32); }
};

} // namespace views
