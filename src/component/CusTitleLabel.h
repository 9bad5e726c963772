#pragma once

#include <memory>

#include "component/CusLabel.h"

namespace widgets {

struct ViewData;

// A breadcrumb entry: a label that takes clicks over its whole box.
class CusTitleLabel : public CusLabel {
public:
    std::shared_ptr<ViewData> viewData;
protected:
    void updateDisplayList() override;
};

} // namespace widgets
