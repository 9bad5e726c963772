#pragma once
// A row of the price list of the detail pop-up.

#include "renderer/DetailColumnsRenderer.h"

namespace widgets {

class PriceDetailListRenderer : public DetailColumnsRenderer {
public:
    PriceDetailListRenderer() : DetailColumnsRenderer(priceDetailColumns()) {}
};

} // namespace widgets
