#pragma once
// The ticket service's query window as the checkout screen opens it: it
// focuses its card search on initPage and, when the cashier confirms a
// ticket, calls the function it was given with the ticket text and the
// ticket record (`cardNo`, `ticketSn`), then closes itself.

#include <QString>

#include <functional>
#include <memory>

namespace rt {
class Object;
}

namespace views {

class ITicketWindow {
public:
    using OkFunction = std::function<void(const QString& ticketText, const std::shared_ptr<rt::Object>& ticket)>;
    virtual ~ITicketWindow() = default;
    virtual void setOkFunction(OkFunction f) = 0;
    virtual void initPage() = 0;
};

} // namespace views
