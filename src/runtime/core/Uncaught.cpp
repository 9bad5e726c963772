#include "runtime/core/Uncaught.h"

#include "runtime/core/Trace.h"

#include <stdexcept>

namespace rt {

namespace {
UncaughtErrorHandler& handler()
{
    static UncaughtErrorHandler& h = *new UncaughtErrorHandler;
    return h;
}

QString describe(const std::exception_ptr& e)
{
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
    return QStringLiteral("no error");
}
} // namespace

void setUncaughtErrorHandler(UncaughtErrorHandler h) { handler() = std::move(h); }

void resetUncaughtErrorHandler() { handler() = nullptr; }

void reportUncaught(const std::exception_ptr& error)
{
    if (!handler()) {
        trace(QStringLiteral("Uncaught error: ") + describe(error));
        return;
    }
    try {
        handler()(error);
    } catch (...) {
        trace(QStringLiteral("Uncaught error in the error handler: ") + describe(std::current_exception()));
    }
}

} // namespace rt
