// workStationStatusFacadeService: the workstations' run, hang and exit
// states, their statistics and their descriptions.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// One status row per workstation of the hotel.
rt::Value statusRows(PosServer& s)
{
    std::vector<rt::Value> out;
    for (const auto& r : s.db().query(QStringLiteral("SELECT code, descript FROM work_station ORDER BY id")).rows) {
        // Run states live in the session, not in the table. A workstation that has not reported
        // one since the session's map was filled has no entry and is listed as "E", the same state
        // that exitWorkStation sets.
        const auto it = s.session().stationStates.find(text(r[0]));
        out.push_back(anon({{"stationCode", r[0]},
                            {"stationDes", r[1]},
                            {"sta", str(it == s.session().stationStates.end() ? QStringLiteral("E") : it->second)}}));
    }
    return rt::Value::array(std::move(out));
}

} // namespace

void installWorkStationStatusFacade(PosServer& s)
{
    const QString ws = QStringLiteral("workStationStatusFacadeService");
    // Builds one handler per state. The inner lambda copies sta, because the parameter is gone by
    // the time a call comes in, and refers to the server, which must therefore outlive its
    // handlers.
    auto state = [&s](const QString& sta) {
        return [&s, sta](const PosServer::Call& c) -> rt::Value {
            // The key is the calling station's own code, so a call changes just the caller's
            // state. A later call overwrites the earlier one: run, then hang leaves "H".
            s.session().stationStates[caller(s, c).stationCode] = sta;
            return rt::Value(QStringLiteral("1"));
        };
    };
    s.setHandler(ws, QStringLiteral("runWorkStation"), state(QStringLiteral("R")));
    s.setHandler(ws, QStringLiteral("runWorkStationNoLogintime"), state(QStringLiteral("R")));
    s.setHandler(ws, QStringLiteral("hungWorkStation"), state(QStringLiteral("H")));
    s.setHandler(ws, QStringLiteral("exitWorkStation"), state(QStringLiteral("E")));
    auto list = [&s](const PosServer::Call&) { return statusRows(s); };
    s.setHandler(ws, QStringLiteral("listWorkStationStatusDto"), list);
    s.setHandler(ws, QStringLiteral("listAuditWorkStationStatusDto"), list);
    s.setHandler(ws, QStringLiteral("listInterfaceWorkStationStatusDto"), list);
    // The statistics are fixed answers: empty lists here and a count of 0 below, which agree with
    // each other.
    auto none = [](const PosServer::Call&) { return rt::Value::array(); };
    s.setHandler(ws, QStringLiteral("listStationCountDto"), none);
    s.setHandler(ws, QStringLiteral("listStationCountDtoByCode"), none);
    s.setHandler(ws, QStringLiteral("listStationDetail"), none);
    s.setHandler(ws, QStringLiteral("listStationDetailCount"), none);
    s.setHandler(ws, QStringLiteral("countStationDetail"), [](const PosServer::Call&) { return rt::Value(0); });
    // (id, description, English description, person in charge, phone)
    s.setHandler(ws, QStringLiteral("updateWorkStationDescript"), [&s](const PosServer::Call& c) -> rt::Value {
        // The id is the first argument but the last placeholder, so the parameter list is not in
        // argument order. A null or undefined English description is stored as NULL, while the
        // other fields go through text(). An id that matches no row updates nothing and gets the
        // same answer.
        s.db().exec(QStringLiteral("UPDATE work_station SET descript = ?, descript_en = ?, principal = ?, phone = ? "
                                   "WHERE id = ?"),
                    {rt::Value(text(c.arg(1))), c.arg(2).isNullOrUndefined() ? rt::Value::null() : rt::Value(text(c.arg(2))),
                     rt::Value(text(c.arg(3))), rt::Value(text(c.arg(4))), rt::Value(text(c.arg(0)))});
        return rt::Value();
    });
}

} // namespace fake::destinations
