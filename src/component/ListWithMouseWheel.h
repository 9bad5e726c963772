#pragma once
// A list that scrolls by the wheel and keeps its place when given new data.

#include <memory>

#include "ruvo/component/List.h"

namespace widgets {

class ListWithMouseWheel : public ruvo::List {
public:
    ListWithMouseWheel();
    void setDataProvider(const std::shared_ptr<rt::Array>& v) override;
    double oldVP = 0;
private:
    void onWheel(rt::Event& e);
};

} // namespace widgets
