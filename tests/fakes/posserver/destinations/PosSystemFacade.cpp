// posSystemFacade: the SQL pass-through, the marks of open bills, the lock
// screen's password check.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

void installPosSystemFacade(PosServer& s)
{
    const QString sys = QStringLiteral("posSystemFacade");
    s.setHandler(sys, QStringLiteral("getDataBySql"), [&s](const PosServer::Call& c) {
        return sqlRows(s, s.runClientSql(text(c.arg(0)), PosDatabase::Mode::Query));
    });
    // answers the number of rows changed
    s.setHandler(sys, QStringLiteral("updateDataBySql"), [&s](const PosServer::Call& c) {
        return rt::Value(s.runClientSql(text(c.arg(0)), PosDatabase::Mode::Update).changes);
    });

    // Marks: one per bill, user and workstation. The asking workstation's own
    // marks are not answered.
    auto station = [&s]() {
        return s.db().query(QStringLiteral("SELECT code, descript FROM work_station ORDER BY id LIMIT 1"));
    };
    s.setHandler(sys, QStringLiteral("savePosSelectedObject"), [&s, station](const PosServer::Call& c) -> rt::Value {
        const auto st = station();
        const rt::Value code = st.rows.empty() ? rt::Value(QString()) : st.rows[0][0];
        const rt::Value des = st.rows.empty() ? rt::Value(QString()) : st.rows[0][1];
        PosDatabase& db = s.db();
        db.exec(QStringLiteral("DELETE FROM pos_selected_object WHERE accnt = ? AND user_code = ? AND station_code = ?"),
                {rt::Value(text(c.arg(0))), rt::Value(s.session().userCode), code});
        db.insertRow(QStringLiteral("pos_selected_object"),
                     {{QStringLiteral("accnt"), rt::Value(text(c.arg(0)))},
                      {QStringLiteral("pcrec"), rt::Value(text(c.arg(1)))},
                      {QStringLiteral("mode"), rt::Value(text(c.arg(2)))},
                      {QStringLiteral("user_code"), rt::Value(s.session().userCode)},
                      {QStringLiteral("station_code"), code},
                      {QStringLiteral("station_des"), des},
                      {QStringLiteral("create_datetime"), rt::Value(QDateTime::currentDateTimeUtc())}});
        return rt::Value();
    });
    s.setHandler(sys, QStringLiteral("deletePosSelectedObject"), [&s, station](const PosServer::Call&) -> rt::Value {
        const auto st = station();
        s.db().exec(QStringLiteral("DELETE FROM pos_selected_object WHERE user_code = ? AND station_code = ?"),
                    {rt::Value(s.session().userCode), st.rows.empty() ? rt::Value(QString()) : st.rows[0][0]});
        return rt::Value();
    });
    s.setHandler(sys, QStringLiteral("getPosSelectedObjectByAccnt"), [&s, station](const PosServer::Call& c) {
        const auto st = station();
        std::vector<rt::Value> out;
        for (const auto& r :
             s.db().query(QStringLiteral("SELECT user_code, station_code, station_des FROM pos_selected_object "
                                         "WHERE accnt = ? AND NOT (user_code = ? AND station_code = ?) ORDER BY id"),
                          {rt::Value(text(c.arg(0))), rt::Value(s.session().userCode),
                           st.rows.empty() ? rt::Value(QString()) : st.rows[0][0]})
                 .rows)
            out.push_back(anon({{"userCode", r[0]}, {"stationCode", r[1]}, {"stationDes", r[2]}}));
        return rt::Value::array(std::move(out));
    });
    // "0": the password is right
    s.setHandler(sys, QStringLiteral("getPassWordCheck"), [&s](const PosServer::Call& c) {
        const rt::Value pw = s.db().scalar(QStringLiteral("SELECT password FROM user WHERE code = ?"),
                                           {rt::Value(text(c.arg(1)))});
        return rt::Value(!pw.isNull() && text(pw) == text(c.arg(2)) ? QStringLiteral("0") : QStringLiteral("1"));
    });
}

} // namespace fake::destinations
