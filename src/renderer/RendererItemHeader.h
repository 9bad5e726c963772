#pragma once
// A column cell of a header row.

#include "component/ThemeButton.h"

namespace widgets {

class RendererItemHeader : public ThemeButton {
public:
    RendererItemHeader();
protected:
    void updateDisplayList() override;
    virtual bool bordered() const { return false; }
};

} // namespace widgets
