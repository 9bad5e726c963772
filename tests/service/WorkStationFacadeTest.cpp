// The workstation register, the local server's self-update and the marks of
// open bills, against the test server: what goes on the wire and what the
// server keeps.

#include "RemotingFixture.h"

#include "dto/UserDto.h"
#include "entity/User.h"
#include "entity/WorkStation.h"
#include "service/PosServerVersionAutoUpdateFacade.h"
#include "service/PosSystemFacade.h"
#include "service/WorkStationStatusFacadeService.h"

#include "runtime/value/Array.h"

namespace {

// Builds the identity that the tests assign to Service::userDto. Only the two codes are set, which
// is enough for the server to tell callers apart by user and workstation.
std::shared_ptr<model::UserDto> identity(const char* user, const char* station)
{
    auto dto = std::make_shared<model::UserDto>();
    auto u = std::make_shared<model::User>();
    u->setCode(QString::fromLatin1(user));
    auto ws = std::make_shared<model::WorkStation>();
    ws->setCode(QString::fromLatin1(station));
    dto->setUser(u);
    dto->setWorkStation(ws);
    return dto;
}

class WorkStationFacades : public RemotingTest {
protected:
    // Sends one call and waits for its success callback. A null answer becomes "<null>", so an
    // empty return means either an empty text or a wait that ran out, and the latter is also
    // recorded as a failure.
    template <class Send>
    QString answer(Send send)
    {
        bool done = false;
        QString text;
        send([&](rt::ResultEvent& e) {
            text = e.result().isNullOrUndefined() ? QStringLiteral("<null>") : e.result().toString();
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done; }));
        return text;
    }
};

} // namespace

TEST_F(WorkStationFacades, ExitGoesOutBareEvenThroughAClosedGate)
{
    // The identity is set on purpose: only then does the missing user header below show that the
    // exit call leaves it out, and not merely that there was none to send.
    Service::userDto = identity("ADMIN", "POS01");
    Service::session_invalid = true;
    bool answered = false;
    WorkStationStatusFacadeService::exitWorkStation([&](rt::ResultEvent&) { answered = true; });
    // Checked right after sending and before the answer, while a counted call would still be
    // pending.
    EXPECT_EQ(Service::num, 0);
    ASSERT_TRUE(waitFor([&] { return answered; }));
    EXPECT_EQ(maskAdds, 0);
    const auto calls = server->callsTo("exitWorkStation");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].destination, "workStationStatusFacadeService");
    EXPECT_TRUE(calls[0].args.empty());
    EXPECT_TRUE(calls[0].headers->get(Service::kUserDtoHeader).isUndefined());
    EXPECT_TRUE(calls[0].headers->get(Service::kTimeHeader).isUndefined());
    // a call through the remoting client is still held back by the gate
    WorkStationStatusFacadeService::runWorkStation();
    // Proving that nothing was sent needs a fixed pause, since there is no event to wait for.
    settle(50);
    EXPECT_TRUE(server->callsTo("runWorkStation").isEmpty());
}

TEST_F(WorkStationFacades, AnExitFaultReachesOnlyItsOwnCallback)
{
    server->scriptFault("exitWorkStation", "Server.Error", "down");
    // Without callbacks the fault has nowhere to go, and it must not turn up in the general error
    // list or log either.
    WorkStationStatusFacadeService::exitWorkStation();
    ASSERT_TRUE(waitFor([&] { return server->callsTo("exitWorkStation").size() == 1; }));
    settle(50);
    EXPECT_TRUE(serviceErrors.empty());
    EXPECT_EQ(serviceErrorLogs, 0);

    server->scriptFault("exitWorkStation", "Server.Error", "down again");
    QString fault;
    // A null event is turned into "?", so the wait for a non-empty text still ends and the
    // comparison reports it.
    WorkStationStatusFacadeService::exitWorkStation({}, [&](rt::FaultEvent* e) { fault = e ? e->faultString() : "?"; });
    ASSERT_TRUE(waitFor([&] { return !fault.isEmpty(); }));
    EXPECT_EQ(fault, "down again");
    EXPECT_TRUE(serviceErrors.empty());
}

TEST_F(WorkStationFacades, TheServerKeepsEachWorkstationsState)
{
    Service::userDto = identity("ADMIN", "POS02");
    // The call names no workstation; the server takes it from the identity set above, so POS02 is
    // the one marked "H".
    answer([](ResultHandler ok) { WorkStationStatusFacadeService::hungWorkStation(ok); });
    rt::Value rows;
    bool done = false;
    WorkStationStatusFacadeService::listWorkStationStatusDto([&](rt::ResultEvent& e) {
        rows = e.result();
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done; }));
    const auto list = rows.asArray();
    ASSERT_TRUE(list);
    std::map<QString, QString> states;
    // Later rows of the same station overwrite earlier ones. A station missing from the list would
    // read as an empty text in the checks below and fail them.
    for (const auto& r : list->items()) states[r.get("stationCode").toString()] = r.get("sta").toString();
    EXPECT_EQ(states["POS02"], "H");
    // The test never acts as POS01, so its "E" shows that the change stayed with POS02.
    EXPECT_EQ(states["POS01"], "E");
}

TEST_F(WorkStationFacades, TheDescriptionIsStoredWithANullEnglishOne)
{
    // The description of three blanks must be stored untrimmed, and the null QString must arrive
    // as a database NULL and not as an empty text.
    answer([](ResultHandler ok) {
        WorkStationStatusFacadeService::updateWorkStationDescript(QStringLiteral("502"), QStringLiteral("   "), QString(),
                                                                  QStringLiteral("李"), QStringLiteral("123"), ok);
    });
    const auto r = server->db().query("SELECT descript, descript_en, principal, phone FROM work_station WHERE id = 502");
    // Stops here if the row is not found, because the checks below index the first row.
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][0].toString(), "   ");
    EXPECT_TRUE(r.rows[0][1].isNull());
    EXPECT_EQ(r.rows[0][2].toString(), "李");
    EXPECT_EQ(r.rows[0][3].toString(), "123");
}

TEST_F(WorkStationFacades, ALocalServerVersionIsReadyOnlyAfterItsDownload)
{
    // Asks whether a downloaded version is waiting: "0" for no, "1" for yes. It is asked at three
    // points, before the download, after it and after the update.
    auto ready = [&] { return answer([](ResultHandler ok) { PosServerVersionAutoUpdateFacade::getDownLoadLocalServerVersion(ok); }); };
    EXPECT_EQ(ready(), "0");
    // Without a download the update is refused with something other than "1", and the server's
    // update counter stays at 0.
    EXPECT_NE(answer([](ResultHandler ok) { PosServerVersionAutoUpdateFacade::updateDownLoadLocalServerVersion(ok); }), "1");
    EXPECT_EQ(server->session().localUpdates, 0);
    answer([](ResultHandler ok) { PosServerVersionAutoUpdateFacade::updateFilesBackup(ok); });
    answer([](ResultHandler ok) { PosServerVersionAutoUpdateFacade::getDownLoadServerVersion(ok); });
    EXPECT_EQ(server->session().backups, 1);
    EXPECT_EQ(ready(), "1");
    EXPECT_EQ(answer([](ResultHandler ok) { PosServerVersionAutoUpdateFacade::updateDownLoadLocalServerVersion(ok); }), "1");
    EXPECT_EQ(server->session().localUpdates, 1);
    // The update uses up the downloaded version, so the answer falls back to "0".
    EXPECT_EQ(ready(), "0");
}

TEST_F(WorkStationFacades, MarksOfOpenBillsAreKeptPerWorkstation)
{
    Service::userDto = identity("ADMIN", "POS01");
    // Plants a mark of another user at another workstation directly on the server, so the test
    // does not need to change identity to create it.
    server->markOpenBill("P2612270001", "", "CHECK", "WANG", "POS02", "二楼吧台");
    answer([](ResultHandler ok) { PosSystemFacade::savePosSelectedObject(QStringLiteral("P2612270001"), QString(""), QStringLiteral("CHECK"), ok); });
    // Lists the marks the server answers to the current identity as user@station:description. The
    // identity is read at the time of the call, so the same lambda gives different lists after
    // Service::userDto changes.
    auto others = [&] {
        rt::Value got;
        bool done = false;
        PosSystemFacade::getPosSelectedObjectByAccnt(QStringLiteral("P2612270001"), QString(""), [&](rt::ResultEvent& e) {
            got = e.result();
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done; }));
        QStringList out;
        if (auto l = got.asArray())
            for (const auto& r : l->items())
                out << r.get("userCode").toString() + "@" + r.get("stationCode").toString() + ":" + r.get("stationDes").toString();
        return out;
    };
    // the caller's own mark is not answered; the planted one is
    EXPECT_EQ(others(), QStringList{"WANG@POS02:二楼吧台"});
    // the same user at the other workstation sees the first workstation's mark
    Service::userDto = identity("ADMIN", "POS02");
    EXPECT_EQ(others(), (QStringList{"WANG@POS02:二楼吧台", "ADMIN@POS01:一楼收银台"}));
    // deleting removes only this workstation's marks of this user
    answer([](ResultHandler ok) { PosSystemFacade::deletePosSelectedObject(ok); });
    // ADMIN has no mark at POS02, so both rows remain: the planted one and ADMIN's at POS01.
    // Counting in the database also sees marks that the query would hide from their owner.
    EXPECT_EQ(server->db().scalar("SELECT COUNT(*) FROM pos_selected_object").toInt(), 2);
    // The delete call carries no arguments, so the identity must be set back to POS01 first for
    // the server to pick that workstation's marks.
    Service::userDto = identity("ADMIN", "POS01");
    answer([](ResultHandler ok) { PosSystemFacade::deletePosSelectedObject(ok); });
    EXPECT_EQ(others(), QStringList{"WANG@POS02:二楼吧台"});
}
