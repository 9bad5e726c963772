/*
 * Gives a table cell the thin grey outline that RendererItem leaves off.
 */
#pragma once

#include "renderer/RendererItem.h"

namespace widgets {

class RendererItem2 : public RendererItem {
protected:
    bool bordered() const override { return true; }
};

} // namespace widgets
