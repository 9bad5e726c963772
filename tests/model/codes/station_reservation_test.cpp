/*
 * Pins the rules for setting up a station and for turning a reservation into an open order. The
 * station part picks the one server registration out of the address rows, builds and checks
 * addresses, and decides which outlets belong to a station or server. The reservation part checks
 * whether registering is allowed, builds the request and reads the server's answer. Failures come
 * back as message text, with an empty string for success, so the exact wording and the order of
 * the checks are part of what is fixed here.
 */
#include "entity/PosPccode.h"
#include "entity/ReservationRules.h"
#include "entity/StationRules.h"

#include "runtime/value/Array.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// A row is a plain array without keys, so the rules find values by position: the code at index 3
// and the address at index 5. The other cells just hold those places.
rt::Value posIpRow(const char* code, const char* address)
{
    return rt::Value::array({rt::Value("id"), rt::Value("2"), rt::Value("9"), rt::Value(code), rt::Value("d"),
                             rt::Value(address)});
}

} // namespace

TEST(Stations, RegistrationRow)
{
    // The POS row does not count as a registration, which leaves LOCAL01 as the single candidate.
    const Registration one = resolveRegistration(
        rt::Value::array({posIpRow("LOCAL01", "http://10.0.0.5:8080/pos"), posIpRow("POS", "http://x/pos")}));
    // ASSERT ends the test here, as the fields below mean nothing without a resolved registration.
    ASSERT_TRUE(one.ok);
    EXPECT_EQ(one.serverCode, QStringLiteral("LOCAL01"));
    EXPECT_EQ(one.serverUrl, QStringLiteral("http://10.0.0.5:8080/pos"));
    EXPECT_FALSE(one.isCloud);

    // The code begins with LOCAL and still counts as cloud, so the CLOUD part decides.
    EXPECT_TRUE(resolveRegistration(rt::Value::array({posIpRow("LOCAL_CLOUD", "u")})).isCloud);

    // Two candidates are ambiguous and are refused. The server code stays empty, so a caller
    // cannot carry on with the first one by accident.
    const Registration two = resolveRegistration(rt::Value::array({posIpRow("LOCAL01", "a"), posIpRow("CLOUD", "b")}));
    EXPECT_FALSE(two.ok);
    EXPECT_EQ(two.message, QStringLiteral("服务注册错误,请检查pos_ip表设置!"));
    EXPECT_TRUE(two.serverCode.isEmpty());
    // Having no row at all gives a different message from having too many.
    EXPECT_EQ(resolveRegistration(rt::Value::array()).message, QStringLiteral("服务未注册,请检查pos_ip表设置!"));

    EXPECT_EQ(registrationRequired(QString(), QStringLiteral("")), QStringLiteral("服务注册错误,请检查pos_ip表设置!"));
    // A server code is enough by itself; the missing second value does not cause a refusal.
    EXPECT_TRUE(registrationRequired(QStringLiteral("LOCAL01"), QString()).isEmpty());
    // The night audit applies the same idea with its own message: LOCAL1 beside CLOUD is refused,
    // while CLOUD9 beside RPOS passes because RPOS is not a candidate.
    EXPECT_EQ(nightAuditRegistrationRefusal(rt::Value::array({posIpRow("LOCAL1", "a"), posIpRow("CLOUD", "b")})),
              QStringLiteral("服务设置错误,请检查pos_ip表设置,夜审未完成"));
    EXPECT_TRUE(nightAuditRegistrationRefusal(rt::Value::array({posIpRow("CLOUD9", "a"), posIpRow("RPOS", "b")})).isEmpty());
}

TEST(Stations, AddressRows)
{
    auto pos = std::make_shared<PosIp>();
    pos->setHotelGroupId(QStringLiteral("2"));
    pos->setHotelId(QStringLiteral("9"));
    pos->setCode(QStringLiteral("POS"));
    pos->setServerIp(QStringLiteral(""));
    auto other = std::make_shared<PosIp>();
    other->setHotelGroupId(QStringLiteral("2"));
    other->setHotelId(QStringLiteral("8"));
    other->setCode(QStringLiteral("POS"));
    other->setServerIp(QStringLiteral("http://other/pos"));
    // The row of hotel 8 comes first and has the same code and group, so a lookup that ignored the
    // hotel would return the wrong one.
    EXPECT_EQ(findPosIpByCode({other, pos}, QStringLiteral("POS"), QStringLiteral("2"), QStringLiteral("9")), pos);
    EXPECT_EQ(findPosIpByCode({other}, QStringLiteral("PMS"), QStringLiteral("2"), QStringLiteral("8")), nullptr);

    EXPECT_EQ(probeAddress(pos.get()), QString()); // an empty address is not probed
    // The probe address is the stored address with the servlet path appended. Addresses with
    // another scheme, such as file, and a null row yield an empty result, which means no probe.
    EXPECT_EQ(probeAddress(other.get()), QStringLiteral("http://other/pos/TestServlet"));
    other->setServerIp(QStringLiteral("file:///etc/pos"));
    EXPECT_EQ(probeAddress(other.get()), QString());
    EXPECT_EQ(probeAddress(nullptr), QString());

    // Both addresses share a host and differ in the path, so the path is what makes the second one
    // fail.
    EXPECT_TRUE(acceptsPmsAddress(QStringLiteral("http://10.0.0.1/orvy")));
    EXPECT_FALSE(acceptsPmsAddress(QStringLiteral("http://10.0.0.1/pms")));
    EXPECT_EQ(pmsAddressRefusal(), QStringLiteral("PMS后台地址输入格式不对，请检查"));
    EXPECT_TRUE(acceptsPosAddress(QStringLiteral("https://a/pos")));
    EXPECT_FALSE(acceptsPosAddress(QStringLiteral("a/pos")));
    // CLOUD may stand at the end of the code, so MYCLOUD is accepted.
    EXPECT_TRUE(acceptsRegistrationCodeInput(QStringLiteral("MYCLOUD")));
    EXPECT_FALSE(acceptsRegistrationCodeInput(QStringLiteral("POS")));
    // The text up to the first comma is the host and port; the scheme and the /pos path are put
    // around it.
    EXPECT_EQ(remotePosAddress(QStringLiteral("cloud.example.com:80,2,9")), QStringLiteral("http://cloud.example.com:80/pos"));
    // The first argument is a full address and the second a bare host with port, so the host must
    // be expanded as above before the two can be compared.
    EXPECT_FALSE(addressDiffersFromCloud(QStringLiteral("http://cloud.example.com:80/pos"), QStringLiteral("cloud.example.com:80")));
    EXPECT_TRUE(addressDiffersFromCloud(QStringLiteral("http://10.0.0.5/pos"), QStringLiteral("cloud.example.com:80")));
}

TEST(Stations, OutletLists)
{
    const QString list = joinOutlets({QStringLiteral("100"), QStringLiteral("1001")});
    EXPECT_EQ(list, QStringLiteral("100,1001"));
    // This is a plain text search, so "10" is found inside "100". stationListsOutlet compares
    // whole entries and rejects it, which means the two cannot be swapped for each other.
    EXPECT_TRUE(stationTextHasOutlet(list, QStringLiteral("10")));
    EXPECT_FALSE(stationListsOutlet(list, QStringLiteral("10")));
    EXPECT_TRUE(stationListsOutlet(list, QStringLiteral("1001")));

    // exp3 names the server that owns the outlet. An outlet that never had it set belongs to no
    // server.
    PosPccode owned, foreign, unowned;
    owned.setExp3(QStringLiteral("LOCAL01"));
    foreign.setExp3(QStringLiteral("CLOUD"));
    EXPECT_TRUE(outletOwnedByServer(owned, QStringLiteral("LOCAL01")));
    EXPECT_FALSE(outletOwnedByServer(foreign, QStringLiteral("LOCAL01")));
    EXPECT_FALSE(outletOwnedByServer(unowned, QStringLiteral("LOCAL01")));
    // The same rule also works on a generic object, which must then carry the key "exp3".
    auto plain = rt::Object::make();
    plain->set(QStringLiteral("exp3"), rt::Value("LOCAL01"));
    EXPECT_TRUE(outletOwnedByServer(*plain, QStringLiteral("LOCAL01")));
}

TEST(Reservations, RegistrationIsRefusedInOrder)
{
    const QDateTime biz(QDate(2024, 3, 5), QTime(0, 0));
    // Builds one reservation and returns its refusal text. A null table becomes a null QString for
    // "no table chosen", and the current shift is always "2".
    auto make = [&](const char* sta, QDateTime day, const char* table, const char* shift) {
        PosRes r;
        r.setSta(QString::fromUtf8(sta));
        r.setBizDate(day);
        r.setTableno(table ? QString::fromUtf8(table) : QString());
        r.setShift(QString::fromUtf8(shift));
        return registrationRefusal(r, biz, QStringLiteral("2"));
    };
    EXPECT_EQ(make("I", biz, "A01", "2"), QStringLiteral("该订单已经登记!"));
    // Date, table and shift are wrong here as well, yet the state is reported. Each later case
    // repairs one more thing, which fixes the order as state, date, table, shift.
    EXPECT_EQ(make("I", biz.addDays(1), nullptr, "1"), QStringLiteral("该订单已经登记!"));
    EXPECT_EQ(make("R", biz.addDays(1), nullptr, "1"), QStringLiteral("登记未成功,当前营业日期与预订日期不符!"));
    EXPECT_EQ(make("R", QDateTime(), "A01", "2"), QStringLiteral("登记未成功,当前营业日期与预订日期不符!"));
    // 13 hours later is still the same day, so the time of day is ignored. The shift is wrong too,
    // but the missing table is reported first.
    EXPECT_EQ(make("G", biz.addSecs(13 * 3600), nullptr, "1"), QStringLiteral("登记未成功,当前登记单没有选择桌号!"));
    // The shift may carry a name after a dash; just the code before it is compared, so "2-中班"
    // equals "2".
    EXPECT_EQ(make("R", biz, "A01", "1-早班"), QStringLiteral("登记未成功,当前班次与预订班次不相同!"));
    EXPECT_EQ(make("R", biz, "A01", "2-中班"), QString());
    EXPECT_EQ(make("G", biz, "A01", "2"), QString());
}

TEST(Reservations, AnswersUnitsAndTickets)
{
    // The account number is the part before the comma, and the question to the user is built from
    // it.
    const RegistrationAnswer ok = readRegistrationAnswer(QStringLiteral("P240305001,A01"));
    EXPECT_TRUE(ok.opened);
    EXPECT_EQ(ok.accnt, QStringLiteral("P240305001"));
    EXPECT_EQ(ok.title, QStringLiteral("登记成功"));
    EXPECT_EQ(ok.message, QStringLiteral("订单号：P240305001 是否开始点菜?"));
    // "12,xyz" shows that a comma alone does not make an answer a success. A failed answer is
    // repeated unchanged in the message, so the user sees what the server said.
    for (const char* a : {"0", "", "12,xyz"}) {
        const RegistrationAnswer no = readRegistrationAnswer(QString::fromUtf8(a));
        EXPECT_FALSE(no.opened) << a;
        EXPECT_EQ(no.title, QStringLiteral("登记失败"));
        EXPECT_EQ(no.message, QStringLiteral("提示信息:") + QString::fromUtf8(a));
    }

    PosRes row;
    row.setId(QStringLiteral("77"));
    row.setAccnt(QStringLiteral("R0001"));
    row.setPccode(QStringLiteral("100-中餐厅"));
    row.setTableno(QStringLiteral("A01"));
    const QDateTime biz(QDate(2024, 3, 5), QTime(0, 0));
    const RegistrationRequest req = registrationRequest(row, QStringLiteral("2"), QStringLiteral("9"), biz,
                                                        QStringLiteral("2"), QStringLiteral("U01"));
    EXPECT_EQ(req.res->accnt(), QStringLiteral("R0001"));
    // The row's id 77 is deliberately absent from the request; the reservation is identified by
    // its account number.
    EXPECT_TRUE(req.res->id().isNull());
    // The outlet text "100-中餐厅" is cut down to its code. Business date, shift, user and hotel come
    // from the arguments, not from the reservation row.
    EXPECT_EQ(req.master->pccode(), QStringLiteral("100"));
    EXPECT_EQ(req.master->tableno(), QStringLiteral("A01"));
    EXPECT_EQ(req.master->bizDate(), biz);
    EXPECT_EQ(req.master->shift(), QStringLiteral("2"));
    EXPECT_EQ(req.master->createUser(), QStringLiteral("U01"));
    EXPECT_EQ(req.master->hotelId(), QStringLiteral("9"));

    EXPECT_EQ(standardAmountUnit(QStringLiteral("A")), QStringLiteral("/桌"));
    EXPECT_EQ(standardAmountUnit(QStringLiteral("D")), QStringLiteral("/天"));
    // A code without a unit gives an empty text, so nothing is appended to the amount.
    EXPECT_EQ(standardAmountUnit(QStringLiteral("E")), QStringLiteral(""));
    // The cut is at the first dash, so later dashes do not matter, and text without a dash is
    // returned whole.
    EXPECT_EQ(listCodeOf(QStringLiteral("100-中餐厅-一楼")), QStringLiteral("100"));
    EXPECT_EQ(listCodeOf(QStringLiteral("3")), QStringLiteral("3"));

    PosDishcard line;
    line.setIsprint(QStringLiteral("F"));
    EXPECT_TRUE(isWaitingTicket(line));
    // Cancelling changes the ticket in place: it sets class1 to X and takes the ticket out of the
    // waiting ones.
    markTicketCancelled(line);
    EXPECT_FALSE(isWaitingTicket(line));
    EXPECT_EQ(line.class1(), QStringLiteral("X"));
    EXPECT_EQ(ticketKindName(QStringLiteral("3")), QStringLiteral("厨师长总单"));
}
