#pragma once
// The bill list printed at the workstation's printer, as the table map
// prints it: only when the option pos/list_print_select is "F", in the
// copies of the setting posListNum (1 when it is empty), with the bill's
// print data (accnt, tables, outlet, bill number, guests and printMode).

#include "runtime/value/Object.h"

#include <memory>

namespace views {

void printBillList(const std::shared_ptr<rt::Object>& data);

} // namespace views
