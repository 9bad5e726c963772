#pragma once
// The header of the payment list of the detail pop-up.

#include "renderer/DetailColumnsHeader.h"

namespace widgets {

class PayDetailInfoHeaderRenderer : public DetailColumnsHeader {
public:
    PayDetailInfoHeaderRenderer() : DetailColumnsHeader(payDetailColumns()) {}
};

} // namespace widgets
