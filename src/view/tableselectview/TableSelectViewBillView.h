#pragma once
// The bill list module (the first module outside hotel mode).
#include "view/tableselectview/pages/TableSelectViewBillView.h"
