#pragma once
// The payment-line cancellation behind PaymentLineCancel: confirm, refuse a
// line that may not be revoked, ask again for a wallet or terminal line and
// void the terminal transaction first, strike the tickets of a ticket line
// first, then delete the line on the server. Every step works on the line
// that was pressed, whatever the screens reload meanwhile.

#include "view/checkoutview/PaymentLineCancel.h"

#include <QString>
#include <optional>

namespace views {

class PaymentLineCanceller {
public:
    PaymentLineCanceller() = delete;

    // Installs the cancellation behind PaymentLineCancel::start.
    static void install();
    static void start(std::shared_ptr<model::PosAccount> line, PaymentLineSource source, ruvo::UIComponent* host,
                      PaymentLineCancel::Done done);

    // The payment line id as the 32-bit integer the ticket service takes;
    // nothing for an id that is not a whole number or does not fit.
    static std::optional<qint32> ticketLineId(const QString& id);
    // The terminal flag of an extraCategroy2 text: "VYT2", a comma and the
    // flag, exactly two pieces; a null QString otherwise.
    static QString voidTransFlag(const QString& extraCategroy2);
};

} // namespace views
