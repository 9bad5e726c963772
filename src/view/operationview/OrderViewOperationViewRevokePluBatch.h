#pragma once
// The write-off form of the batch panel: the same reasons, confirmation and
// answer as the line form; the batch panel sends the chosen lines.

#include "view/operationview/OrderViewOperationViewRevokePlu.h"

namespace views {

class OrderViewOperationViewRevokePluBatch : public OrderViewOperationViewRevokePlu {};

} // namespace views
