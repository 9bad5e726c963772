// posSystemFacade: the SQL pass-through, the marks of open bills, the lock
// screen's password check.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

// Each handler keeps a reference to s and runs later, when a call arrives, so the server must
// still exist then. The handlers hold no state of their own: what one call leaves for the next is
// in the database.
void installPosSystemFacade(PosServer& s)
{
    const QString sys = QStringLiteral("posSystemFacade");
    s.setHandler(sys, QStringLiteral("getDataBySql"), [&s](const PosServer::Call& c) {
        // Both pass-through calls hand the client's text to runClientSql; the mode and the part of
        // the result that is answered differ, rows here and the change count below.
        return sqlRows(s, s.runClientSql(text(c.arg(0)), PosDatabase::Mode::Query));
    });
    // answers the number of rows changed
    s.setHandler(sys, QStringLiteral("updateDataBySql"), [&s](const PosServer::Call& c) {
        return rt::Value(s.runClientSql(text(c.arg(0)), PosDatabase::Mode::Update).changes);
    });

    // Marks: one per bill, user and workstation, kept per workstation of
    // the caller. The caller's own marks are not answered.
    s.setHandler(sys, QStringLiteral("savePosSelectedObject"), [&s](const PosServer::Call& c) -> rt::Value {
        const Caller who = caller(s, c);
        // Removing the caller's earlier mark on this bill first means that saving the same bill
        // twice leaves no older row beside the new one. Marks of other users or stations on the
        // bill stay.
        s.db().exec(QStringLiteral("DELETE FROM pos_selected_object WHERE accnt = ? AND user_code = ? AND station_code = ?"),
                    {rt::Value(text(c.arg(0))), rt::Value(who.userCode), rt::Value(who.stationCode)});
        s.markOpenBill(text(c.arg(0)), text(c.arg(1)), text(c.arg(2)), who.userCode, who.stationCode, who.stationDes);
        return rt::Value();
    });
    s.setHandler(sys, QStringLiteral("deletePosSelectedObject"), [&s](const PosServer::Call& c) -> rt::Value {
        const Caller who = caller(s, c);
        // The condition names no bill, so one call drops the caller's marks on every bill at this
        // station. Having no marks is no error.
        s.db().exec(QStringLiteral("DELETE FROM pos_selected_object WHERE user_code = ? AND station_code = ?"),
                    {rt::Value(who.userCode), rt::Value(who.stationCode)});
        return rt::Value();
    });
    s.setHandler(sys, QStringLiteral("getPosSelectedObjectByAccnt"), [&s](const PosServer::Call& c) {
        const Caller who = caller(s, c);
        std::vector<rt::Value> out;
        // User and station must both match for a row to be left out. When u1 at s1 asks, the mark
        // of u1 at s2 is still answered, and so is that of u2 at s1.
        for (const auto& r :
             s.db().query(QStringLiteral("SELECT user_code, station_code, station_des FROM pos_selected_object "
                                         "WHERE accnt = ? AND NOT (user_code = ? AND station_code = ?) ORDER BY id"),
                          {rt::Value(text(c.arg(0))), rt::Value(who.userCode), rt::Value(who.stationCode)})
                 .rows)
            out.push_back(anon({{"userCode", r[0]}, {"stationCode", r[1]}, {"stationDes", r[2]}}));
        return rt::Value::array(std::move(out));
    });
    // ("PosRes" or "PosMaster", a record with the keys): the stored record
    s.setHandler(sys, QStringLiteral("getCodeDetailHistory"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString entity = text(c.arg(0));
        const rt::Value key = c.arg(1);
        // The order here has to follow the three placeholders of the SELECT below: bill number,
        // group, hotel.
        const std::vector<rt::Value> keys = {rt::Value(text(key.get(QStringLiteral("accnt")))),
                                             rt::Value(text(key.get(QStringLiteral("hotelGroupId")))),
                                             rt::Value(text(key.get(QStringLiteral("hotelId"))))};
        // A table name cannot be bound as a parameter, so it is chosen from two fixed names and
        // the client's text never gets into the SQL.
        QString table;
        if (entity == QLatin1String("PosRes")) table = QStringLiteral("pos_res");
        else if (entity == QLatin1String("PosMaster")) table = QStringLiteral("pos_master");
        else fail(QStringLiteral("unknown entity ") + entity);
        auto r = s.db().record(kEntity + entity,
                               QStringLiteral("SELECT * FROM %1 WHERE accnt = ? AND hotel_group_id = ? AND hotel_id = ?")
                                   .arg(table),
                               keys);
        return r ? rt::Value(r) : rt::Value::null();
    });
    // "0": the password is right
    s.setHandler(sys, QStringLiteral("getPassWordCheck"), [&s](const PosServer::Call& c) {
        // The user code is the second argument and the typed password the third; the first is not
        // read.
        const rt::Value pw = s.db().scalar(QStringLiteral("SELECT password FROM user WHERE code = ?"),
                                           {rt::Value(text(c.arg(1)))});
        // The null test comes first, so a user without a stored password gets "1" whatever was
        // typed, an empty text included.
        return rt::Value(!pw.isNull() && text(pw) == text(c.arg(2)) ? QStringLiteral("0") : QStringLiteral("1"));
    });
}

} // namespace fake::destinations
