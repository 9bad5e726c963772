#pragma once
// Small helpers shared by the destination handlers of the test POS server.

#include "posserver/PosServer.h"

#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"

#include <initializer_list>
#include <stdexcept>

namespace fake::kit {

inline const QString kEntity = QStringLiteral("com.zarvelle.entity.");
inline const QString kDto = QStringLiteral("com.zarvelle.dto.");

inline QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }
inline rt::Decimal dec(const rt::Value& v) { return rt::Decimal::parse(text(v)); }
inline rt::Value str(const QString& s) { return rt::Value(s); }

inline rt::Value list(const std::vector<std::shared_ptr<rt::Object>>& items)
{
    std::vector<rt::Value> out;
    for (const auto& o : items) out.emplace_back(o);
    return rt::Value::array(std::move(out));
}

inline rt::Value anon(std::initializer_list<std::pair<const char*, rt::Value>> fields)
{
    auto o = rt::Object::make();
    for (const auto& [k, v] : fields) o->set(QString::fromUtf8(k), v);
    return rt::Value(o);
}

// A server fault with this message (the dispatcher answers it).
[[noreturn]] inline void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

// The rows of a statement as the server answers getDataBySql: a single
// column's values themselves (or wrapped, when the server is told so), rows
// of several columns as arrays.
rt::Value sqlRows(const PosServer& server, const PosDatabase::Result& r);

// Who sent a call: the user and workstation of its identity header, or,
// without one, the user of the last session and the hotel's first workstation.
struct Caller {
    QString userCode;
    QString stationCode;
    QString stationDes;
};
Caller caller(PosServer& server, const PosServer::Call& call);

} // namespace fake::kit

namespace fake::bills {

// The bill with its lines as the bill DTO ("PosMasterDto"); null when unknown.
// Refreshes the header's amount and credit from its lines first.
rt::Value dto(PosDatabase& db, const QString& accnt);
std::shared_ptr<rt::Object> master(PosDatabase& db, const QString& accnt);
// The header's totals as a server keeps them, from the bill's own rows:
// amount (placed and unplaced lines), service charge, discount and tax of
// its live lines, the paid total of its live payments, and the charge
// (amount, service charge less discount).
void storeTotals(PosDatabase& db, const QString& accnt);
// A new bill number "P<yyMMdd of the business date><4 digits>".
QString nextAccnt(PosServer& server);

} // namespace fake::bills
