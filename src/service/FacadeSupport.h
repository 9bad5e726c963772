#pragma once
// What the static facades share: argument conversion and the one call path
// (a new Service for the destination with the caller's callbacks, the
// operation sent with the arguments in order).

#include "service/Service.h"

#include <QDateTime>
#include <QStringList>

using Rec = std::shared_ptr<rt::Object>;      // a record (its wire type travels with it)
using RecList = std::shared_ptr<rt::Array>;   // a list of records or values

namespace remote {

struct CallOptions {
    bool busyMask = true;
    bool force = false;
};

void invoke(const QString& destination, const QString& operation, std::vector<rt::Value> args,
            ResultHandler success, FaultHandler fault, CallOptions options = {});

// A call refused before it is sent (an argument that cannot travel as the
// server expects it): the fault path of the remoting client without sending.
void refuse(const QString& destination, const QString& operation, const QString& detail, ResultHandler success,
            FaultHandler fault);

// Text: a null QString travels as null, any other text as text.
rt::Value text(const QString& s);
rt::Value rec(const Rec& r);
rt::Value list(const RecList& l);
rt::Value texts(const QStringList& l);
// An invalid date-time travels as null.
rt::Value date(const QDateTime& d);
// A 32-bit integer; false when the value does not fit.
bool int32(qint64 v, rt::Value* out);

} // namespace remote
