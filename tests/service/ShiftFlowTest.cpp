// One order on the test server through the facades: log in, choose the
// shift, open a table, order, send, pay; the server keeps what it was sent.

#include "RemotingFixture.h"

#include "dto/LoginAppDto.h"
#include "dto/PosMasterDto.h"
#include "dto/UserDto.h"
#include "entity/CodeCache.h"
#include "entity/PosMaster.h"
#include "entity/PosPluAll.h"
#include "service/CodeCacheFacadeService.h"
#include "service/LoginFacadeService.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/PosTableFacade.h"

#include "runtime/amf/Amf3.h"
#include "runtime/files/Zlib.h"
#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"

// Each step needs a value from the one before: the token for the login, the account number for the
// order, the order id for the quantity changes. The callbacks write to locals by reference, so
// every call is followed by a wait before its result is used, and the waits are ASSERTs because
// later steps make no sense without it.
TEST_F(RemotingTest, AWholeOrderFromLoginToSettlement)
{
    // Overrides the fixture's false, so the flow starts without a valid session; the loginAppById
    // callback clears the flag.
    Service::session_invalid = true;
    QString token;
    LoginFacadeService::loginCenter(QStringLiteral("ADMIN"), QStringLiteral("123456"), QStringLiteral("H001"),
                                    QStringLiteral("LOGIN_TYPE_HOTEL"),
                                    [&](rt::ResultEvent& e) { token = e.result().toString(); });
    ASSERT_TRUE(waitFor([&] { return !token.isEmpty(); }));
    auto login = std::make_shared<model::LoginAppDto>();
    login->setToken(token);
    LoginFacadeService::loginAppById(login, QStringLiteral("1"), [&](rt::ResultEvent& e) {
        Service::session_invalid = false;
        // The user is kept in static state, from which later calls take the identity that the
        // savePosMaster check looks for.
        Service::userDto = e.result().as<model::UserDto>();
    });
    ASSERT_TRUE(waitFor([&] { return Service::userDto != nullptr; }));

    // The cache register and one compressed table.
    int entries = -1;
    QString firstPlu;
    CodeCacheFacadeService::findAllCodeCaches([&](rt::ResultEvent& e) {
        entries = int(model::recordsOf<model::CodeCache>(e.result().asArray()).size());
    });
    CodeCacheFacadeService::findCompressedCache(QDateTime(), QStringLiteral("com.zarvelle.entity.PosPluAll"),
                                                [&](rt::ResultEvent& e) {
                                                    // This answer holds bare compressed bytes, so the
                                                    // callback inflates and decodes them itself.
                                                    auto raw = rt::zlib::inflate(e.result().asBytes()->data());
                                                    // A failed ASSERT leaves only this lambda; firstPlu
                                                    // then stays empty and the wait below fails the
                                                    // test.
                                                    ASSERT_TRUE(raw.has_value());
                                                    auto items = model::recordsOf<model::PosPluAll>(
                                                        rt::amf3Decode(*raw).asArray());
                                                    ASSERT_FALSE(items.empty());
                                                    firstPlu = items[0]->descript();
                                                });
    // Both requests are under way at once, and the condition holds whichever answer comes first.
    ASSERT_TRUE(waitFor([&] { return entries >= 0 && !firstPlu.isEmpty(); }));
    EXPECT_EQ(entries, 5);
    EXPECT_EQ(firstPlu, QStringLiteral("宫保鸡丁"));

    rt::Value bizDate;
    PosTableFacade::setCashier(QStringLiteral("2"), [&](rt::ResultEvent& e) { bizDate = e.result(); });
    // The value is not a date until the answer is in; it is used again when the bill is fetched.
    ASSERT_TRUE(waitFor([&] { return bizDate.isDate(); }));

    auto header = std::make_shared<model::PosMaster>();
    header->setHotelGroupId(QStringLiteral("1"));
    header->setHotelId(QStringLiteral("11"));
    header->setTableno(QStringLiteral("A01"));
    header->setPccode(QStringLiteral("100"));
    header->setShift(QStringLiteral("2"));
    header->setGsts(QStringLiteral("2"));
    QString answer;
    PosMasterFacade::savePosMaster(header, QStringLiteral("501"), [&](rt::ResultEvent& e) { answer = e.result().toString(); });
    ASSERT_TRUE(waitFor([&] { return !answer.isEmpty(); }));
    // The answer is a comma-separated list whose first field is the account number: "X1,Y" would
    // give "X1".
    const QString accnt = answer.section(QLatin1Char(','), 0, 0);
    ASSERT_GT(accnt.size(), 2);
    // Reads the server's own record, so the check covers what was stored and not just what was
    // answered.
    auto kept = server->billMaster(accnt);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->get(QStringLiteral("tableno")).toString(), QStringLiteral("A01"));
    // The identity went along in the header.
    EXPECT_TRUE(server->callsTo(QStringLiteral("savePosMaster"))[0].headers->get(Service::kUserDtoHeader)
                    .toString().contains(QStringLiteral("ADMIN")));

    // The server assigned this number, and the calls below pass the same header, so it must be set
    // before them.
    header->setAccnt(accnt);
    auto item = std::make_shared<model::PosPluAll>();
    item->setCode(QStringLiteral("0101"));
    item->setDescript(QStringLiteral("宫保鸡丁"));
    item->setPrice(QStringLiteral("38.00"));
    int orders = 0;
    QString orderId;
    service::PosPluFacade::savePosOrderNew(header, QStringLiteral("A01"), item, QStringLiteral("2"),
                                           [&](rt::ResultEvent& e) {
                                               orders = int(e.result().asArray()->length());
                                               orderId = e.result().asArray()->at(0).get(QStringLiteral("id")).toString();
                                           });
    ASSERT_TRUE(waitFor([&] { return orders == 1; }));
    // "+1" then "-1" on the unplaced line, then one more.
    int changes = 0;
    // The line starts at 2 and goes to 3, 2 and 3. The three calls are sent without waiting in
    // between, and the net change is +1 in any order.
    for (const char* deal : {"ADD", "SUB", "ADD"})
        service::PosPluFacade::updateDealNum(header, QStringLiteral("A01"), QStringLiteral("1"), orderId,
                                             QString::fromLatin1(deal), [&](rt::ResultEvent&) { ++changes; });
    ASSERT_TRUE(waitFor([&] { return changes == 3; }));
    bool sent = false;
    service::PosPluFacade::updateOrderToDetail(header, QStringLiteral("A01"), QStringLiteral(""),
                                               [&](rt::ResultEvent&) { sent = true; });
    std::shared_ptr<model::PosMasterDto> dto;
    PosMasterFacade::updateGetPosMasterDtoForCo(accnt, QStringLiteral(""), bizDate.asDate(),
                                                [&](rt::ResultEvent& e) { dto = e.result().as<model::PosMasterDto>(); });
    // One wait covers both the sending of the order and the fetching of the bill.
    ASSERT_TRUE(waitFor([&] { return sent && dto != nullptr; }));
    // Three portions at 38.00 make 114.00, so this also proves that all the quantity changes were
    // applied.
    EXPECT_EQ(dto->amount(), QStringLiteral("114.00"));
    // The changes must alter the existing line; a second record here would mean that one had been
    // added instead.
    EXPECT_EQ(model::recordsOf<model::PosDetail>(dto->list1()).size(), 1u);

    // The dash stands for "no answer yet". An empty bill number therefore ends the wait and is
    // reported by the check below instead of as a timeout.
    QString billno = QStringLiteral("-");
    service::PosPluFacade::updateCheckOut(QStringLiteral("0"), header, QStringLiteral("A01"), accnt, QStringLiteral("9000"),
                                          QStringLiteral("114.00"), QStringLiteral(""), QStringLiteral(""),
                                          QStringLiteral(""), QStringLiteral(""), QStringLiteral(""),
                                          [&](rt::ResultEvent& e) { billno = e.result().toString(); });
    ASSERT_TRUE(waitFor([&] { return billno != QStringLiteral("-"); }));
    EXPECT_FALSE(billno.isEmpty());
    // The bill is fetched from the server again, since the state has to be the one after payment.
    EXPECT_EQ(server->billMaster(accnt)->get(QStringLiteral("sta")).toString(), QStringLiteral("O"));
    EXPECT_EQ(Service::num, 0);
    // Every mask shown during the flow must have been removed again; the number itself does not
    // matter.
    EXPECT_EQ(maskAdds, maskRemoves);
}
