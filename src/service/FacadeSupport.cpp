#include "service/FacadeSupport.h"

#include "runtime/value/Array.h"

#include <limits>

namespace remote {

void invoke(const QString& destination, const QString& operation, std::vector<rt::Value> args,
            ResultHandler success, FaultHandler fault, CallOptions options)
{
    auto s = Service::create(destination, std::move(success), std::move(fault));
    s->showBusyCursor = options.busyMask;
    s->isForceSend = options.force;
    s->call(operation, std::move(args));
}

void refuse(const QString& destination, const QString& operation, const QString& detail, ResultHandler success,
            FaultHandler fault)
{
    auto s = Service::create(destination, std::move(success), std::move(fault));
    s->refuse(operation, detail);
}

rt::Value text(const QString& s) { return s.isNull() ? rt::Value::null() : rt::Value(s); }
rt::Value rec(const Rec& r) { return r ? rt::Value(r) : rt::Value::null(); }
rt::Value list(const RecList& l) { return l ? rt::Value(l) : rt::Value::null(); }

rt::Value texts(const QStringList& l)
{
    std::vector<rt::Value> items;
    items.reserve(std::size_t(l.size()));
    for (const QString& s : l) items.emplace_back(s);
    return rt::Value::array(std::move(items));
}

rt::Value date(const QDateTime& d) { return d.isValid() ? rt::Value(d) : rt::Value::null(); }

bool int32(qint64 v, rt::Value* out)
{
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max()) return false;
    *out = rt::Value(int(v));
    return true;
}

} // namespace remote
