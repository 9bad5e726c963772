/*
 * Keeps one starter function for the whole program and hands each cancellation to it, so callers
 * need not know the class behind it.
 */
#include "view/checkoutview/PaymentLineCancel.h"

#include "runtime/core/Trace.h"

#include <QString>

namespace views {

namespace {
PaymentLineCancel::Starter& starter()
{
    // Built on first use, so installing during static initialisation works too.
    static PaymentLineCancel::Starter s;
    return s;
}
} // namespace

void PaymentLineCancel::install(Starter s)
{
    starter() = std::move(s);
}

bool PaymentLineCancel::start(std::shared_ptr<model::PosAccount> line, PaymentLineSource source,
                              ruvo::UIComponent* host, Done done)
{
    if (!starter()) {
        rt::trace(QStringLiteral("payment-line cancellation is not installed: nothing happens"));
        return false;
    }
    starter()(std::move(line), source, host, std::move(done));
    return true;
}

void PaymentLineCancel::reset()
{
    starter() = {};
}

} // namespace views
