#pragma once
// Registering a reservation as an open bill, as the reservation list and the
// detail panel run it after their right check: the checks of the
// reservation's values (each refusal in a box titled "提示"), the call, and
// the answer's box: "登记成功" asks whether to start ordering ("是" opens the
// order screen on the new bill, "否" calls `declined`), "登记失败" shows the
// server's text. `answered` runs as soon as the answer's box stands.

#include <QString>

#include <functional>
#include <memory>

namespace model {
class PosRes;
}

namespace views {

struct RegistrationCallbacks {
    std::function<void()> answered;
    std::function<void()> declined;
};

// `res` carries the values by role: state, business date, table, shift code
// and outlet code (list cells "1-早班", "100-中餐厅" count by their code),
// reservation number. Answers whether the call was sent.
bool registerReservation(const model::PosRes& res, RegistrationCallbacks callbacks);

} // namespace views
