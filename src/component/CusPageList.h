#pragma once

#include "ruvo/component/PageList.h"

namespace widgets {

class CusPageList : public ruvo::PageList {};

} // namespace widgets
