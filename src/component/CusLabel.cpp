#include "component/CusLabel.h"

namespace widgets {

CusLabel::CusLabel()
{
    setFontSize(15);
}

} // namespace widgets
