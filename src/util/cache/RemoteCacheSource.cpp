/*
 * Passes the synchronisation's requests on to the code-cache facade, wrapping each pair of plain
 * callbacks as remoting result and fault handlers. It keeps no state.
 */
#include "util/cache/RemoteCacheSource.h"

#include "runtime/remoting/RemotingEvents.h"
#include "service/CodeCacheFacadeService.h"

namespace {

// A caller without a result callback is allowed; the answer is then dropped.
ResultHandler onResult(ICacheSource::Result ok)
{
    return [ok](rt::ResultEvent& e) {
        if (ok)
            ok(e.result());
    };
}

// A fault callback is given only when the caller has one, so that a call
// without one still reaches the remoting layer's own error notice.
FaultHandler onFault(ICacheSource::Fault fault)
{
    if (!fault)
        return {};
    return [fault](rt::FaultEvent* e) {
        // Code and text are joined into one message. A fault without an event gives an empty text,
        // which SyncDBUtil::run replaces with wording of its own.
        fault(e ? e->faultCode() + QStringLiteral(" ") + e->faultString() : QString());
    };
}

// Anything but a date, such as the null that SyncDBUtil passes, goes to the facade as an invalid
// QDateTime.
QDateTime dateOf(const rt::Value& v)
{
    return v.isDate() ? v.asDate() : QDateTime();
}

} // namespace

void RemoteCacheSource::findAllCodeCaches(Result ok, Fault fault)
{
    CodeCacheFacadeService::findAllCodeCaches(onResult(std::move(ok)), onFault(std::move(fault)));
}

void RemoteCacheSource::findCompressedCache(const rt::Value& date, const QString& entityName, Result ok, Fault fault)
{
    CodeCacheFacadeService::findCompressedCache(dateOf(date), entityName, onResult(std::move(ok)),
                                                onFault(std::move(fault)));
}

void RemoteCacheSource::findCodecacheByCode(const QString& hotelId, const QString& entityName, Result ok, Fault fault)
{
    CodeCacheFacadeService::findCodecacheByCode(hotelId, entityName, onResult(std::move(ok)), onFault(std::move(fault)));
}

void RemoteCacheSource::findCodeTransaction2(const QString& hotelId, const rt::Value& date, Result ok, Fault fault)
{
    CodeCacheFacadeService::findCodeTransaction2(hotelId, dateOf(date), onResult(std::move(ok)),
                                                 onFault(std::move(fault)));
}
