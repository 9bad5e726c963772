#pragma once
// The mall bill list lives with the mall screens.
#include "view/fastfoodtakeaway/TableSelectViewTakeAwayView.h"
