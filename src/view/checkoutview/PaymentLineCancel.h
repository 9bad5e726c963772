#pragma once
// Cancelling one payment line of a bill, from a payment tile of the checkout
// screen or from a row of the price and payment detail pop-up: confirm, refuse
// a line that may not be revoked, void a terminal payment and strike tickets
// first, then delete the line on the server. The class that does it installs
// itself here; until then a start does nothing (traced).

#include <functional>
#include <memory>

namespace model {
class PosAccount;
}
namespace ruvo {
class UIComponent;
}

namespace views {

enum class PaymentLineSource {
    Tile,       // a payment tile of the checkout screen
    DetailRow,  // a payment row of the detail pop-up
};

class PaymentLineCancel {
public:
    // Called once the server deleted the line; never on a refusal, a "否" or a fault.
    using Done = std::function<void()>;
    using Starter = std::function<void(std::shared_ptr<model::PosAccount> line, PaymentLineSource source,
                                       ruvo::UIComponent* host, Done done)>;

    static void install(Starter starter);
    // Starts the cancellation of exactly this line (the one pressed, whatever
    // reloads happen meanwhile); false when nothing is installed.
    static bool start(std::shared_ptr<model::PosAccount> line, PaymentLineSource source, ruvo::UIComponent* host,
                      Done done);
    static void reset();
};

} // namespace views
