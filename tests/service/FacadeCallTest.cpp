// What the facades put on the wire, as the test server receives it:
// destination, server operation and arguments in order with their kinds.

#include "RemotingFixture.h"
#include "WireText.h"

#include "entity/PosAccount.h"
#include "entity/PosMaster.h"
#include "entity/PosSignRequisitions.h"
#include "entity/PosRes.h"
#include "entity/User.h"
#include "service/CodeCacheFacadeService.h"
#include "service/PosCodeFacade.h"
#include "service/PosMasterFacade.h"
#include "service/PosPrinterFacade.h"
#include "service/PosServerVersionAutoUpdateFacade.h"
#include "service/PosPluFacade.h"
#include "service/PosResFacade.h"
#include "service/PosSycFacade.h"
#include "service/PlumoraMainFacadeService.h"
#include "service/PosSignRequisitionsFacadeService.h"
#include "service/PosSystemFacade.h"
#include "service/TolvarTicketV2Facade.h"
#include "service/PosTableFacade.h"
#include "service/SysOptionFacadeService.h"
#include "service/WorkStationStatusFacadeService.h"
#include "service/facade/BillFacadeService.h"
#include "service/facade/PosPluFacade.h"
#include "service/facade/PosRoleDiscountsFacade.h"

#include "runtime/value/Array.h"

#include <QTimeZone>

namespace {

// Builds a fresh PosMaster on each call, so no two cases share one object. The account number is
// the only field set, and it never shows in the expected texts, because an object argument is
// described by its class name alone (see PM). A case using this bill therefore proves the position
// and type of the argument, not its contents.
std::shared_ptr<model::PosMaster> bill()
{
    auto m = std::make_shared<model::PosMaster>();
    m->setAccnt(QStringLiteral("P2612270001"));
    return m;
}

// One row of the table: a deferred facade call and the request it must produce. The members are
// filled by position in the brace lists, so their order here must match the rows.
struct WireCase {
    const char* name;
    // Kept as a closure so that nothing is sent while the table is built. The loop runs it only
    // after the server's records are cleared, which lets every recorded call be tied to its own
    // row.
    std::function<void()> call;
    const char* destination;
    const char* operation;
    // One text per argument, in sending order. The prefix tells the kind: "s:" a string, "o:" an
    // object with its class name, "b:" a boolean, "i:" and "n:" two distinct numeric kinds. A bare
    // "d" stands for a date, "null" for a null, and square brackets enclose the elements of a
    // list. An empty list here means the operation is sent with no arguments.
    QStringList args;
};

const QString PM = QStringLiteral("o:com.zarvelle.entity.PosMaster");
// Prefixes the text with the string kind. It decodes UTF-8, so the Chinese literals compare
// correctly. s("") yields "s:", which is not the same as "null"; several rows depend on that
// difference between an empty and a null string.
QString s(const char* t) { return QStringLiteral("s:") + QString::fromUtf8(t); }

} // namespace

// Runs every row through the real facade, the remoting layer and the test server, then compares
// what arrived. A new facade method is covered by adding a row; the loop at the end needs no
// change.
TEST_F(RemotingTest, FacadesSendDestinationOperationAndArgumentsInOrder)
{
    // Captured by value in the closures that need it. Since a date is described only as "d", the
    // rows prove that a date is sent in that position, not which day it is.
    const QDateTime day = QDateTime(QDate(2026, 12, 27), QTime(0, 0), QTimeZone::utc());
    // The operation column holds the name on the wire, which is not always the C++ method name:
    // updateMasterCancelWarning sends "updateCancelWarning", and getCodeCondition sends
    // "getCodeForCondition". Some facades also add arguments the caller never gave:
    // findHotelBizDate() sends two nulls, and unfreeze(7001.5, "ADMIN") puts an empty string in
    // front. Keep such differences when editing rows, because the wire name and argument list are
    // what the server matches.
    const std::vector<WireCase> cases = {
        // bill facade
        {"savePosMaster", [] { PosMasterFacade::savePosMaster(bill(), QStringLiteral("501")); },
         "posMasterFacade", "savePosMaster", {PM, s("501")}},
        {"updateMasterRevoke", [] {
             // Six arguments are passed but seven are expected: the facade appends the string "0"
             // as the last one.
             PosMasterFacade::updateMasterRevoke(false, QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("ADMIN"),
                                                 QStringLiteral("501"), QStringLiteral("消单"));
         }, "posMasterFacade", "updateMasterRevoke",
         {QStringLiteral("b:false"), s("P1"), s("1"), s("ADMIN"), s("501"), s("消单"), s("0")}},
        {"updateMasterCancelWarning", [] { PosMasterFacade::updateMasterCancelWarning(QStringLiteral("P1")); },
         "posMasterFacade", "updateCancelWarning", {s("P1")}},
        {"updateGetPosMasterDtoForCo", [day] { PosMasterFacade::updateGetPosMasterDtoForCo(QStringLiteral("P1"), QStringLiteral(""), day); },
         "posMasterFacade", "updateGetPosMasterDtoForCo", {s("P1"), s(""), QStringLiteral("d")}},
        {"updateKitchenMsgBatch", [] {
             // The ids travel as one nested list argument, "[s:11,s:12]", and are not spread into
             // separate arguments, so the positions after it stay fixed.
             PosMasterFacade::updateKitchenMsgBatch(QStringLiteral("P1"), QStringLiteral("3"), QStringLiteral("C"),
                                                    {QStringLiteral("11"), QStringLiteral("12")}, QStringLiteral("A01"),
                                                    QStringLiteral("A01"), QStringLiteral("催菜"));
         }, "posMasterFacade", "updateKitchenMsgBatch",
         {s("P1"), s("3"), s("C"), QStringLiteral("[s:11,s:12]"), s("A01"), s("A01"), s("催菜")}},
        {"updateTableNoByAccnt", [] {
             // The date is passed as text here, so it must arrive as a string and not as the date
             // kind "d".
             PosMasterFacade::updateTableNoByAccnt(QStringLiteral("2026-12-27"), QStringLiteral("P1"), QStringLiteral("1"),
                                                   QStringLiteral("A05"), QStringLiteral("A06"));
         }, "posMasterFacade", "updateTableNoByAccnt", {s("2026-12-27"), s("P1"), s("1"), s("A05"), s("A06")}},
        {"updatePosAccntSyncByPosMasterChanged", [] {
             PosMasterFacade::updatePosAccntSyncByPosMasterChanged(QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("P1"));
         }, "posMasterFacade", "updatePosAccntSyncByPosMasterChanged", {s("1"), s("11"), s("P1")}},
        {"updateMasterByLink", [] {
             // The trailing commas are part of the values and must reach the server untrimmed. The
             // empty last argument is still sent, as "s:", rather than dropped or turned into
             // null.
             PosMasterFacade::updateMasterByLink(QStringLiteral("P2,"), QStringLiteral("P2,P3,"), QStringLiteral("P1"),
                                                 QStringLiteral(""));
         }, "posMasterFacade", "updateMasterByLink", {s("P2,"), s("P2,P3,"), s("P1"), s("")}},
        {"getCodeDetailHistory", [] {
             auto res = std::make_shared<model::PosRes>();
             res->setAccnt(QStringLiteral("R2612270001"));
             PosSystemFacade::getCodeDetailHistory(QStringLiteral("PosRes"), res);
         }, "posSystemFacade", "getCodeDetailHistory", {s("PosRes"), QStringLiteral("o:com.zarvelle.entity.PosRes")}},
        {"getPosBillDtoByAccnt", [] { service::PosPluFacade::getPosBillDtoByAccnt(QStringLiteral("P1"), QStringLiteral("A02")); },
         "posPluFacade", "getPosBillDtoByAccnt", {s("P1"), s("A02")}},
        // workstation register and the local server's self-update
        {"hungWorkStation", [] { WorkStationStatusFacadeService::hungWorkStation(); },
         "workStationStatusFacadeService", "hungWorkStation", {}},
        {"runWorkStation", [] { WorkStationStatusFacadeService::runWorkStation(); },
         "workStationStatusFacadeService", "runWorkStation", {}},
        {"runWorkStationNoLogintime", [] { WorkStationStatusFacadeService::runWorkStationNoLogintime(); },
         "workStationStatusFacadeService", "runWorkStationNoLogintime", {}},
        {"listWorkStationStatusDto", [] { WorkStationStatusFacadeService::listWorkStationStatusDto(); },
         "workStationStatusFacadeService", "listWorkStationStatusDto", {}},
        {"listAuditWorkStationStatusDto", [] { WorkStationStatusFacadeService::listAuditWorkStationStatusDto(); },
         "workStationStatusFacadeService", "listAuditWorkStationStatusDto", {}},
        {"listInterfaceWorkStationStatusDto", [] { WorkStationStatusFacadeService::listInterfaceWorkStationStatusDto(); },
         "workStationStatusFacadeService", "listInterfaceWorkStationStatusDto", {}},
        {"listStationCountDto", [day] { WorkStationStatusFacadeService::listStationCountDto(day, QDateTime()); },
         "workStationStatusFacadeService", "listStationCountDto", {QStringLiteral("d"), QStringLiteral("null")}},
        {"listStationCountDtoByCode", [day] {
             WorkStationStatusFacadeService::listStationCountDtoByCode(day, day, QStringLiteral("POS01"), QStringLiteral("1"));
         }, "workStationStatusFacadeService", "listStationCountDtoByCode",
         {QStringLiteral("d"), QStringLiteral("d"), s("POS01"), s("1")}},
        {"listStationDetail", [day] {
             // Ten arguments, eight of them strings, so a swapped pair would still compile.
             // Different values in neighbouring positions make such a swap show up in the
             // comparison.
             WorkStationStatusFacadeService::listStationDetail(day, day, QStringLiteral("ADMIN"), QStringLiteral("杭州"),
                                                               QStringLiteral("POS01"), QStringLiteral("1"),
                                                               QStringLiteral("10.0.0.2"), QStringLiteral("1.2.3.4"),
                                                               QStringLiteral("0"), QStringLiteral("20"));
         }, "workStationStatusFacadeService", "listStationDetail",
         {QStringLiteral("d"), QStringLiteral("d"), s("ADMIN"), s("杭州"), s("POS01"), s("1"), s("10.0.0.2"), s("1.2.3.4"),
          s("0"), s("20")}},
        {"countStationDetail", [day] {
             // Holds an empty string and a null string in the same call. QStringLiteral("") must
             // arrive as "s:" while QString() must arrive as "null", so the facade may not
             // normalise one into the other.
             WorkStationStatusFacadeService::countStationDetail(day, day, QStringLiteral("ADMIN"), QStringLiteral(""),
                                                                QStringLiteral("POS01"), QStringLiteral("1"), QString(),
                                                                QStringLiteral("1.2.3.4"));
         }, "workStationStatusFacadeService", "countStationDetail",
         {QStringLiteral("d"), QStringLiteral("d"), s("ADMIN"), s(""), s("POS01"), s("1"), QStringLiteral("null"), s("1.2.3.4")}},
        {"listStationDetailCount", [day] {
             WorkStationStatusFacadeService::listStationDetailCount(day, day, QStringLiteral("ADMIN"), QStringLiteral(""),
                                                                    QStringLiteral("POS01"), QStringLiteral("1"),
                                                                    QStringLiteral("10.0.0.2"), QStringLiteral(""),
                                                                    QStringLiteral("J"), QStringLiteral("M"));
         }, "workStationStatusFacadeService", "listStationDetailCount",
         {QStringLiteral("d"), QStringLiteral("d"), s("ADMIN"), s(""), s("POS01"), s("1"), s("10.0.0.2"), s(""), s("J"), s("M")}},
        {"updateWorkStationDescript", [] {
             // The third argument is a null QString and has to keep its place as "null"; leaving
             // it out would move the two following values one position forward.
             WorkStationStatusFacadeService::updateWorkStationDescript(QStringLiteral("501"), QStringLiteral("吧台"), QString(),
                                                                       QStringLiteral("李"), QStringLiteral("123"));
         }, "workStationStatusFacadeService", "updateWorkStationDescript",
         {s("501"), s("吧台"), QStringLiteral("null"), s("李"), s("123")}},
        {"updateFilesBackup", [] { PosServerVersionAutoUpdateFacade::updateFilesBackup(); },
         "posServerVersionAutoUpdateFacade", "updateFilesBackup", {}},
        {"getDownLoadServerVersion", [] { PosServerVersionAutoUpdateFacade::getDownLoadServerVersion(); },
         "posServerVersionAutoUpdateFacade", "getDownLoadServerVersion", {}},
        {"updateDownLoadLocalServerVersion", [] { PosServerVersionAutoUpdateFacade::updateDownLoadLocalServerVersion(); },
         "posServerVersionAutoUpdateFacade", "updateDownLoadLocalServerVersion", {}},
        {"getDownLoadLocalServerVersion", [] { PosServerVersionAutoUpdateFacade::getDownLoadLocalServerVersion(); },
         "posServerVersionAutoUpdateFacade", "getDownLoadLocalServerVersion", {}},
        // ordering and checkout
        {"updateCheckOut", [] {
             // QString("") is empty but not null in Qt, so it is expected as "s:" just like the
             // QStringLiteral("") arguments around it.
             service::PosPluFacade::updateCheckOut(QStringLiteral("0"), bill(), QStringLiteral("A02"), QStringLiteral("P1"),
                                                   QStringLiteral("9000"), QStringLiteral("68.00"), QString(""),
                                                   QStringLiteral(""), QStringLiteral(""), QStringLiteral("备注"),
                                                   QStringLiteral(""));
         }, "posPluFacade", "updateCheckOut",
         {s("0"), PM, s("A02"), s("P1"), s("9000"), s("68.00"), s(""), s(""), s(""), s("备注"), s("")}},
        {"updateFreePlu", [] {
             // The integer 9101 is expected with the "n:" kind, unlike the "i:" kind of
             // findCodeCacheById or strickTickets. The numeric kind is chosen per operation, so
             // changing it in the facade breaks this row even though the value stays equal.
             service::PosPluFacade::updateFreePlu(bill(), QStringLiteral("A02"), QStringLiteral("0"), 9101,
                                                  QStringLiteral("赠送A"), QStringLiteral("1"));
         }, "posPluFacade", "updateFreePlu", {PM, s("A02"), s("0"), QStringLiteral("n:9101"), s("赠送A"), s("1")}},
        {"wechatPluAllCacheRebuildMsg", [] {
             // The wire name is "wchatPluAllSync", spelled that way and different from the method
             // name. The row pins that exact spelling.
             service::PosPluFacade::wechatPluAllCacheRebuildMsg(QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("ZV"),
                                                               QStringLiteral("H001"), QStringLiteral("POS01"));
         }, "posPluFacade", "wchatPluAllSync", {s("1"), s("11"), s("ZV"), s("H001"), s("POS01")}},
        // menu side
        {"getTpPluAllTreeDtoPccode", [] { facade::PosPluFacade::getTpPluAllTreeDtoPccode(QStringLiteral("100")); },
         "posPluFacade", "getTpPluAllTreeDto", {s("100")}},
        {"savePosOrderCopyPlu2", [] {
             // This is facade::PosPluFacade, a different class from the service::PosPluFacade used
             // further up. Both send to the destination "posPluFacade", so the namespace must be
             // written out to reach the intended one.
             facade::PosPluFacade::savePosOrderCopyPlu2(bill(), QStringLiteral("P2"), QStringLiteral("A01"), QStringLiteral("2"),
                                                        QStringLiteral("3"));
         }, "posPluFacade", "savePosOrderCopyPlu2", {PM, s("P2"), s("A01"), s("2"), s("3")}},
        {"updatePosDetailForTimingNotByType", [day] {
             // Covers three kinds in one call: the number 95 goes as "i:95", the date as "d", and
             // the null pointer as "null" in the last position.
             facade::PosPluFacade::updatePosDetailForTimingNotByType(QStringLiteral("P1"), QStringLiteral("9"), day, 95, nullptr);
         }, "posPluFacade", "updatePosDetailForTimingNotByType", {s("P1"), s("9"), QStringLiteral("d"), QStringLiteral("i:95"), QStringLiteral("null")}},
        // system, table, options
        {"getDataBySql", [] { PosSystemFacade::getDataBySql(QStringLiteral("select 1")); },
         "posSystemFacade", "getDataBySql", {s("select 1")}},
        {"deletePosSelectedObject", [] { PosSystemFacade::deletePosSelectedObject(); },
         "posSystemFacade", "deletePosSelectedObject", {}},
        {"setCashier", [] { PosTableFacade::setCashier(QStringLiteral("2")); }, "posTableFacade", "setCashier", {s("2")}},
        {"findSysOptionByCatalogItem2", [] {
             // The method ending in 2 sends the operation ending in 1, with all four strings in
             // the order given.
             SysOptionFacadeService::findSysOptionByCatalogItem2(QStringLiteral("interface"), QStringLiteral("tolvar_tickets_addr"),
                                                                 QStringLiteral("1"), QStringLiteral("11"));
         }, "sysOptionFacadeService", "findSysOptionByCatalogItem1",
         {s("interface"), s("tolvar_tickets_addr"), s("1"), s("11")}},
        {"findHotelBizDate", [] { SysOptionFacadeService::findHotelBizDate(); },
         "sysOptionFacadeService", "findHotelBizDate", {QStringLiteral("null"), QStringLiteral("null")}},
        {"updatePosMasterByPosRole", [] {
             // 2147483647 is the largest signed 32-bit value and must still be sent unchanged. It
             // is the upper edge of the range whose outside is tested by
             // IdsThatDoNotFitThirtyTwoBitsAreRefusedNotWrapped.
             PosRoleDiscountsFacade::updatePosMasterByPosRole(bill(), 2147483647, QStringLiteral("20"),
                                                              std::make_shared<model::User>(), QStringLiteral("5.00"),
                                                              QStringLiteral("0.90"));
         }, "posRoleDiscountsFacade", "updatePosMasterByPosRole",
         {PM, QStringLiteral("n:2147483647"), s("20"), QStringLiteral("o:com.zarvelle.entity.User"), s("5.00"), s("0.90")}},
        // code cache, codes, synchronisation
        {"findCompressedCache", [] { CodeCacheFacadeService::findCompressedCache(QDateTime(), QStringLiteral("com.zarvelle.entity.PosPluAll")); },
         "codeCacheFacadeService", "findCompressedCache", {QStringLiteral("null"), s("com.zarvelle.entity.PosPluAll")}},
        {"findCodeCacheById", [] { CodeCacheFacadeService::findCodeCacheById(QStringLiteral("12")); },
         "codeCacheFacadeService", "findCodeCacheById", {QStringLiteral("i:12")}},
        {"getCodeCondition", [] { PosSycFacade::getCodeCondition(); }, "posSycFacade", "getCodeForCondition", {}},
        {"updateCode", [] { PosCodeFacade::updateCode(bill()); }, "posCodeFacade", "updateCode", {PM}},
        // reservations, printers, bill templates
        {"getTableMap", [] {
             PosResFacade::getTableMap(QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("2026-12-27"), QStringLiteral("1"),
                                       QStringLiteral("all"), QStringLiteral("2"), QStringLiteral("P1"), QStringLiteral("4"));
         }, "posResFacade", "getTableMap",
         {s("1"), s("11"), s("2026-12-27"), s("1"), s("all"), s("2"), s("P1"), s("4")}},
        {"updatePosDishCardList", [] {
             // Two separate bills inside one array give a single list argument. The expected text
             // is built from PM twice, with a comma between elements and no spaces.
             PosPrinterFacade::updatePosDishCardList(rt::Array::make({rt::Value(bill()), rt::Value(bill())}));
         }, "posPrinterFacade", "updatePosDishCardList", {QStringLiteral("[") + PM + QLatin1Char(',') + PM + QLatin1Char(']')}},
        {"getResPayRemoteList", [] { PosResFacade::getResPayRemoteList(nullptr); },
         "posResFacade", "getResPayRemoteList", {QStringLiteral("null")}},
        {"getXmlFormat", [] {
             // The two integers are treated differently: 1 arrives as "n:1", but 0 arrives as
             // "null". The three explicit nulls before them keep their places, so the call still
             // has eight arguments.
             BillFacadeService::getXmlFormat(rt::Value(QStringLiteral("1")), QStringLiteral("801"), rt::Value::null(),
                                             rt::Value::null(), rt::Value::null(), 1, 0, QStringLiteral("C"));
         }, "billFacadeService", "getXmlFormat",
         {s("1"), s("801"), QStringLiteral("null"), QStringLiteral("null"), QStringLiteral("null"), QStringLiteral("n:1"),
          QStringLiteral("null"), s("C")}},
        // terminal vouchers, tickets and the fan service
        {"checkDuplicate", [] {
             // Seven strings of digits and codes that only their position tells apart, which is
             // why each one has its own value in this row.
             PosSignRequisitionsFacadeService::checkDuplicate("1", "11", "10000001", "000001", "000123",
                                                              "6222021234567890", "R000123");
         }, "posSignRequisitionsFacadeService", "checkDuplicate",
         {s("1"), s("11"), s("10000001"), s("000001"), s("000123"), s("6222021234567890"), s("R000123")}},
        {"save voucher", [] { PosSignRequisitionsFacadeService::save(std::make_shared<model::PosSignRequisitions>()); },
         "posSignRequisitionsFacadeService", "save", {QStringLiteral("o:com.zarvelle.entity.PosSignRequisitions")}},
        {"findPosSignRequisitions", [] {
             PosSignRequisitionsFacadeService::findPosSignRequisitions(std::make_shared<model::PosSignRequisitions>());
         }, "posSignRequisitionsFacadeService", "findPosSignRequisitions",
         {QStringLiteral("o:com.zarvelle.entity.PosSignRequisitions")}},
        {"getTickets_PQ1", [day] { TolvarTicketV2Facade::getTickets_PQ1("集团票券", "8800001", day); },
         "tolvarTicketV2Facade", "getTickets_PQ1", {s("集团票券"), s("8800001"), QStringLiteral("d")}},
        {"getTickets_FP", [] { TolvarTicketV2Facade::getTickets_FP("本地票券", "8800001"); },
         "tolvarTicketV2Facade", "getTickets_FP", {s("本地票券"), s("8800001")}},
        {"useTickets", [] { TolvarTicketV2Facade::useTickets(std::make_shared<model::PosAccount>(), "T1"); },
         "tolvarTicketV2Facade", "useTickets", {QStringLiteral("o:com.zarvelle.entity.PosAccount"), s("T1")}},
        {"strickTickets", [] { TolvarTicketV2Facade::strickTickets(7001, "ADMIN"); },
         "tolvarTicketV2Facade", "strickTickets", {QStringLiteral("i:7001"), s("ADMIN")}},
        {"unfreeze", [] { TolvarTicketV2Facade::unfreeze(7001.5, "ADMIN"); },
         "tolvarTicketV2Facade", "unfreeze", {s(""), QStringLiteral("n:7001.5"), s("ADMIN")}},
        {"updatePlumoraPopAfter", [] { PlumoraMainFacadeService::updatePlumoraPopAfter("1", "11", "ADMIN"); },
         "plumoraMainFacadeService", "updatePlumoraPopAfter", {s("1"), s("11"), s("ADMIN")}},
        {"getMobileLoginQRCode", [] { PlumoraMainFacadeService::getMobileLoginQRCode("1", "11", "http://x", "ADMIN"); },
         "plumoraMainFacadeService", "getMobileLoginQRCode", {s("1"), s("11"), s("http://x"), s("ADMIN")}},
    };
    for (const auto& c : cases) {
        // Drops the records of the previous row. Without this the size check below would see two
        // calls from the second row on, and index 0 would still hold the first row's call.
        server->clearRecords();
        c.call();
        // Waits for two things: exactly one recorded call, and Service::num back at zero. The
        // second part keeps a request still under way from running into the next row. It is an
        // ASSERT because the code below reads element 0, which must exist.
        ASSERT_TRUE(waitFor([&] { return server->calls().size() == 1 && Service::num == 0; })) << c.name;
        const auto& got = server->calls()[0];
        // These checks are EXPECTs, so one wrong row is reported with its name and the remaining
        // rows still run.
        EXPECT_EQ(got.destination, QString::fromLatin1(c.destination)) << c.name;
        EXPECT_EQ(got.operation, QString::fromLatin1(c.operation)) << c.name;
        // Comparing one joined text checks number, order, kinds and values together. The unfreeze
        // row, for example, becomes "s:|n:7001.5|s:ADMIN". A row without arguments joins to an
        // empty text, so an unexpected extra argument would fail it too.
        EXPECT_EQ(describeArgs(got.args), c.args.join(QLatin1Char('|')).toStdString()) << c.name;
    }
    // Several fault-less facade calls without callbacks leave no mask behind.
    EXPECT_EQ(maskAdds, maskRemoves);
}

// These four operations must neither raise the busy mask nor be counted in Service::num, while
// their result callbacks still have to run.
TEST_F(RemotingTest, FacadesThatSwitchTheBusyMaskOff)
{
    // One flag per call, captured by reference. The wait below requires all four, so a missing
    // answer cannot hide behind the others.
    bool a = false, b = false, c = false, d = false;
    PlumoraMainFacadeService::generateQRCode("H001", "", "", "", [&](rt::ResultEvent&) { d = true; });
    PosTableFacade::getCashierData([&](rt::ResultEvent&) { a = true; });
    CodeCacheFacadeService::findAllCodeCaches([&](rt::ResultEvent&) { b = true; });
    PosMasterFacade::countPosWechatMaster(QStringLiteral("11"), QStringLiteral("1"), QStringLiteral("POS01"),
                                          [&](rt::ResultEvent&) { c = true; });
    // Checked right after the calls are issued and before any waiting. After the answers the
    // counter could be back at zero anyway, and the check would prove nothing.
    EXPECT_EQ(Service::num, 0);
    ASSERT_TRUE(waitFor([&] { return a && b && c && d; }));
    // Compared with zero and not with each other: a mask that was put up and taken down again
    // would leave equal counters and go unnoticed.
    EXPECT_EQ(maskAdds, 0);
    EXPECT_EQ(maskRemoves, 0);
}

// Numbers outside the signed 32-bit range and text that is not a whole number must be refused on
// the client, through the fault callback, without any request leaving.
TEST_F(RemotingTest, IdsThatDoNotFitThirtyTwoBitsAreRefusedNotWrapped)
{
    // The value is 4294967301. Keeping only its low 32 bits would give 5, a plausible id of some
    // other record, so a silent cut would address the wrong row.
    const qint64 tooBig = (qint64(1) << 32) + 5;   // would wrap to 5
    int faults = 0;
    QString code;
    // The empty braces fill the result handler's place so that the fault handler can be given
    // after it. Only this call stores the fault code; a null event would leave the code empty and
    // fail the comparison below.
    PosRoleDiscountsFacade::updatePosMasterByPosRole(
        bill(), tooBig, QStringLiteral("20"), std::make_shared<model::User>(), QStringLiteral(""), QStringLiteral(""),
        {}, [&](rt::FaultEvent* e) {
            ++faults;
            code = e ? e->faultCode() : QString();
        });
    // The negative side of the range: -4294967301 would be cut to -5. The unset date and the null
    // pointer are not what causes the refusal, since the table above sends a null in both kinds of
    // place.
    facade::PosPluFacade::updatePosDetailForTimingNotByType(QStringLiteral("P1"), QStringLiteral("9"), QDateTime(),
                                                            -tooBig, nullptr, {}, [&](rt::FaultEvent*) { ++faults; });
    // A number followed by letters. Reading just the leading digits would give 12, the same id the
    // table above sends as "i:12", so the whole text has to be checked.
    CodeCacheFacadeService::findCodeCacheById(QStringLiteral("12abc"), {}, [&](rt::FaultEvent*) { ++faults; });
    TolvarTicketV2Facade::strickTickets(tooBig, QStringLiteral("ADMIN"), {}, [&](rt::FaultEvent*) { ++faults; });
    // No waiting comes before this check, so the fault callbacks must have run inside the facade
    // calls themselves. Code relying on these refusals can expect the callback before the call
    // returns.
    EXPECT_EQ(faults, 4);
    EXPECT_EQ(code, QStringLiteral("Client.Error.InvalidArgument"));
    EXPECT_EQ(Service::num, 0);
    EXPECT_EQ(serviceErrors.size(), 4u);
    // Gives a request that was sent by mistake time to reach the server. Checking for an empty
    // record at once could pass merely because the request had not arrived yet.
    settle(150);
    EXPECT_TRUE(server->calls().isEmpty());
}

TEST_F(RemotingTest, ATicketPaymentIsReversedOnlyForAPaymentLineTheServerHolds)
{
    // a ticket payment line of a bill
    const qint64 line = server->db().insertRow(QStringLiteral("pos_account"),
                                               {{QStringLiteral("hotel_group_id"), rt::Value(1)},
                                                {QStringLiteral("hotel_id"), rt::Value(11)},
                                                {QStringLiteral("accnt"), rt::Value(QStringLiteral("P2612270001"))},
                                                {QStringLiteral("paycode"), rt::Value(QStringLiteral("9501"))},
                                                {QStringLiteral("reason"), rt::Value(QStringLiteral("M-T"))},
                                                {QStringLiteral("credit"), rt::Value(QStringLiteral("30.00"))}});
    bool reversed = false, refused = false;
    // Strikes the line just inserted, using the id that insertRow returned; success must come
    // through the result callback.
    TolvarTicketV2Facade::strickTickets(line, QStringLiteral("ADMIN"), [&](rt::ResultEvent&) { reversed = true; });
    // Uses an id this test never inserted. The result handler is deliberately empty: if the server
    // answered with a result, "refused" would stay false and the wait below would fail.
    TolvarTicketV2Facade::strickTickets(999999, QStringLiteral("ADMIN"), [](rt::ResultEvent&) {},
                                        [&](rt::FaultEvent*) { refused = true; });
    ASSERT_TRUE(waitFor([&] { return reversed && refused; }));
    const auto log = server->db().query(QStringLiteral("SELECT action, acc_id, user_code FROM tolvar_ticket_log"));
    // Exactly one row means the accepted call was logged and the refused one left no trace. It is
    // an ASSERT because the next lines index row 0.
    ASSERT_EQ(log.rows.size(), 1u);
    EXPECT_EQ(log.rows[0][0].toString(), QStringLiteral("strike"));
    // The columns follow the order of the SELECT, so index 1 is acc_id. It is converted back to a
    // 64-bit integer to compare with the inserted id.
    EXPECT_EQ(qint64(log.rows[0][1].toNumber()), line);
    EXPECT_EQ(log.rows[0][2].toString(), QStringLiteral("ADMIN"));
}
