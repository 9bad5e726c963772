#pragma once
// A right of the session user checked where the operator acts: granted, or
// the refusal text shown under "提示信息:". The order screen and its bill
// header editor check their rights this way.

#include <QString>

namespace views {

class RightCheck {
public:
    RightCheck() = delete;
    // True when the session user holds the right; otherwise shows the
    // refusal and answers false.
    static bool granted(const QString& code);
};

} // namespace views
