#pragma once

#include "ruvo/component/Label.h"

namespace widgets {

// The program's label: font size 15.
class CusLabel : public ruvo::Label {
public:
    CusLabel();
};

} // namespace widgets
