/*
 * Switches the header cell to its outlined face by answering true to bordered().
 */
#pragma once

#include "renderer/RendererItemHeader.h"

namespace widgets {

class RendererItemHeader2 : public RendererItemHeader {
public:
    RendererItemHeader2();
protected:
    bool bordered() const override { return true; }
};

} // namespace widgets
