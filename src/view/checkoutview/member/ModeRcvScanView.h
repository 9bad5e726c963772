#pragma once
// The member pay-code navigator (RCV on the scan tab): the pay-code step first,
// then the two-account form.

#include "view/checkoutview/member/ModeNavigatorBase.h"

namespace views {

class ModeRcvScanView : public ModeNavigatorBase {
public:
    ModeRcvScanView() : ModeNavigatorBase(QStringLiteral("ModeRcvScanViewOne")) {}
};

} // namespace views
