#pragma once
// The header of the price list of the detail pop-up.

#include "renderer/DetailColumnsHeader.h"

namespace widgets {

class PriceDetailListHeaderRenderer : public DetailColumnsHeader {
public:
    PriceDetailListHeaderRenderer() : DetailColumnsHeader(priceDetailColumns()) {}
};

} // namespace widgets
