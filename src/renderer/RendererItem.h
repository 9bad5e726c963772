#pragma once
// A column cell of a tabular row.

#include "component/ThemeButton.h"

namespace widgets {

class RendererItem : public ThemeButton {
public:
    RendererItem();
protected:
    void label_resizeHandler(rt::Event&) override {}
    void measure() override;
    void updateDisplayList() override;
    virtual bool bordered() const { return false; }
};

} // namespace widgets
