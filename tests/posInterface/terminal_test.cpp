// The bank-card terminal service against the fake terminal and the test POS
// server: the frames the terminal received, the input switch and the in-use
// flag through every outcome, exactly one outcome event per request, the
// duplicate question, and the vouchers as the server stored them.

#include "DeviceFixture.h"

#include "entity/PosSignRequisitions.h"
#include "entity/SysOption.h"
#include "posInterface/PosEvent.h"
#include "posInterface/Vyt2MisService2.h"
#include "posInterface/Vyt2MisSt.h"
#include "runtime/core/Make.h"
#include "runtime/events/InputSwitch.h"
#include "runtime/value/Array.h"
#include "service/PosSignRequisitionsFacadeService.h"
#include "util/cache/EntityManager.h"
#include "util/cache/SysOptionUtil.h"

#include <functional>

namespace {

using Terminal = fake::InterfaceService::Terminal;

// Requests are started through pay() and each outcome lands in events as type, colon and batchNo.
// heard() returns as soon as enough events are there, so a test that wants exactly one settles the
// devices afterwards and then counts.
class TerminalTest : public DeviceFixture {
protected:
    // The purchase request of 12.34 yuan the checkout writes.
    static QString purchase(const QString& amountYuan = "12.34", const QString& type = "05")
    {
        Vyt2MisSt st;
        st.hotelGroupCode = "ZV";
        st.hotelCode = "H001";
        st.accnt = "P2612270001";
        st.currentDatetime = "140000000";
        st.taCode = "9101";
        st.transFlag = "1";
        st.transType = type;
        // Yuan become cents padded to twelve digits: 12.34 travels as 000000001234 at index 11 of
        // the record.
        st.setAmountYuan(rt::Decimal::parse(amountYuan));
        return *st.toString();
    }
    // Starts a request as the checkout does; the events heard go to `events`.
    std::shared_ptr<Vyt2MisService2> pay(const QString& request)
    {
        auto s = rt::make<Vyt2MisService2>();
        // The account, its type and the listeners are set after the request has started. That
        // works because the outcome is reported later and not from within this call, even for an
        // amount that is refused without being sent. An event raised directly in here would be
        // missed.
        s->consumeLow(request);
        s->setAccnt("P2612270001");
        s->setAccntType("P");
        s->setTaCode("9101");
        for (const QString& type : {PosEvent::SAVE_SIGN, PosEvent::SAVE_SIGN_FAILD})
            s->addEventListener(type, [this](rt::Event& e) {
                // After a stored voucher batchNo carries the voucher number, not the batch number;
                // for a refused amount it is empty.
                events << e.type() + ":" + static_cast<PosEvent&>(e).batchNo;
            });
        // Several tests throw the returned pointer away and still hear their event, so a running
        // request must not depend on its caller to stay alive.
        return s;
    }
    bool heard(int n) { return until([&] { return events.size() >= n; }); }
    QList<fake::PosServer::Call> checks() const { return server->callsTo("checkDuplicate"); }
    fake::PosDatabase::Result vouchers()
    {
        // The tests read these columns by position, for example 3 for the card number, 5 for the
        // voucher number and 12 for the reply, so a new column belongs at the end. Sorting by id
        // gives the order in which the vouchers were saved.
        return server->db().query("SELECT accnt, accnt_type, ta_code, card_no, amount, voucher_no, batch_no, "
                                  "terminal_no, operator, is_checked, trans_type, request, response, ref_no "
                                  "FROM pos_sign_requisitions ORDER BY id");
    }

    QStringList events;
};

// However the exchange ends, four things must hold: one event, the in-use flag cleared, input back
// on, and the 303 handler gone. A path that missed one of them would leave the checkout blocked or
// the terminal taken.
TEST_F(TerminalTest, EachOutcomeEndsWithOneEventAndLeavesInputOnAndTheTerminalFree)
{
    struct Case {
        const char* what;
        std::function<void(fake::InterfaceService&)> script;
        QString event;   // type heard
        // The duplicate test is asked after the reply has been accepted, so a declined payment or
        // a wrong amount shows 0 here. The blank card number gets past it and fails afterwards,
        // which is why that row has one test and no voucher.
        int checks;      // duplicate tests sent
        int stored;      // vouchers stored
    };
    const Case cases[] = {
        {"approved", [](fake::InterfaceService& s) { s.setTerminal(Terminal::Approve); }, PosEvent::SAVE_SIGN, 1, 1},
        {"declined", [](fake::InterfaceService& s) { s.setTerminal(Terminal::Decline); }, PosEvent::SAVE_SIGN_FAILD, 0,
         0},
        {"amount one cent off", [](fake::InterfaceService& s) { s.setTerminal(Terminal::AmountMismatch); },
         PosEvent::SAVE_SIGN_FAILD, 0, 0},
        {"success with an empty record", [](fake::InterfaceService& s) { s.setTerminal(Terminal::EmptyRecord); },
         PosEvent::SAVE_SIGN_FAILD, 0, 0},
        {"status FAILED", [](fake::InterfaceService& s) { s.answer("303", "303|FAILED|终端未连接"); },
         PosEvent::SAVE_SIGN_FAILD, 0, 0},
        {"code and status only", [](fake::InterfaceService& s) { s.answer("303", "303|SUCCESS"); },
         PosEvent::SAVE_SIGN_FAILD, 0, 0},
        {"approved with a blank card number",
         [](fake::InterfaceService& s) {
             // Starts from a good approval and blanks index 3 alone, so the failure can come from
             // nothing but the card number. Spaces count as no number.
             QStringList r = fake::InterfaceService::terminalRecord(purchase(), "00", 0).split('^');
             r[3] = "   ";
             s.answer("303", "303|SUCCESS|" + r.join('^'));
         },
         PosEvent::SAVE_SIGN_FAILD, 1, 0},
        {"the service closes the connection", [](fake::InterfaceService& s) { s.drop("303"); },
         PosEvent::SAVE_SIGN_FAILD, 0, 0},
        {"the service refuses the connection", [](fake::InterfaceService& s) { s.setRefusing(true); },
         PosEvent::SAVE_SIGN_FAILD, 0, 0},
    };
    for (const Case& c : cases) {
        events.clear();
        server->clearRecords();
        server->db().exec("DELETE FROM pos_sign_requisitions");
        // A script or a refusal left over from the row before would decide this row as well, so
        // both are undone before the new script is set.
        service.clearScripts();
        service.setRefusing(false);
        c.script(service);
        const auto s = pay(purchase());
        // The flag is raised and input is switched off before pay() returns, while no reply can
        // have been handled yet. This leaves no moment in which the operator could start a second
        // payment.
        EXPECT_TRUE(StaticVar::socket303) << c.what;
        EXPECT_FALSE(rt::InputSwitch::enabled()) << c.what;
        ASSERT_TRUE(heard(1)) << c.what;
        // Gives a second event time to arrive; counting straight after the wait could miss it.
        settleDevices();
        EXPECT_EQ(events.size(), 1) << c.what;
        EXPECT_TRUE(events.at(0).startsWith(c.event + ":")) << c.what << " heard " << events.at(0).toStdString();
        EXPECT_FALSE(StaticVar::socket303) << c.what;
        EXPECT_TRUE(rt::InputSwitch::enabled()) << c.what;
        EXPECT_EQ(checks().size(), c.checks) << c.what;
        EXPECT_EQ(vouchers().rows.size(), std::size_t(c.stored)) << c.what;
        EXPECT_FALSE(IntSocketUtil::registered("303")) << c.what;
        // Lets the pace of the queue run out, so that the next row's request can leave.
        ui->advance(IntSocketUtil::kPaceMs);
    }
}

// The conversation is closed after each request instead of being kept for the next one.
TEST_F(TerminalTest, TheTerminalReceivesTheRequestThenTheCloseFrame)
{
    const QString request = purchase();
    pay(request);
    ASSERT_TRUE(heard(1));
    // Awaited separately, since the outcome can be heard before the close frame has reached the
    // service.
    ASSERT_TRUE(received(2));
    EXPECT_EQ(service.frames().at(0).raw, IntFrameReader::frame("303|" + request));
    EXPECT_EQ(service.frames().at(1).raw, QByteArray("C5:close"));
    EXPECT_EQ(request.split('^').at(11), "000000001234");
}

// The stored row joins three sources: the account values set in pay(), the fields of the reply,
// and the request itself. The amount comes back in yuan, 12.34 for 1234 cents, and transaction
// type 05 is kept as its Chinese name.
TEST_F(TerminalTest, AnApprovedPurchaseIsStoredAsTheServerKeepsVouchers)
{
    const QString request = purchase();
    pay(request);
    ASSERT_TRUE(heard(1));
    const auto rows = vouchers().rows;
    ASSERT_EQ(rows.size(), 1u);
    const auto& r = rows[0];
    EXPECT_EQ(events, QStringList{"save_sign:" + r[5].toString()}) << "the voucher number is the trace number";
    EXPECT_EQ(r[0].toString(), "P2612270001");
    EXPECT_EQ(r[1].toString(), "P");
    EXPECT_EQ(r[2].toString(), "9101");
    EXPECT_EQ(r[3].toString(), "6222021234567890");
    EXPECT_EQ(r[4].toString(), "12.34");
    EXPECT_EQ(r[6].toString(), "000001");
    EXPECT_EQ(r[7].toString(), "10000001");
    EXPECT_EQ(r[8].toString(), "ADMIN");
    EXPECT_EQ(r[9].toString(), "X");
    EXPECT_EQ(r[10].toString(), "消费");
    // The request is kept to its first 300 characters at most.
    EXPECT_EQ(r[11].toString(), request.left(300));
    EXPECT_TRUE(r[12].toString().startsWith("05^测试商户^"));
    const auto check = checks();
    ASSERT_EQ(check.size(), 1);
    QStringList args;
    for (const auto& a : check.at(0).args) args << a.toString();
    // The last five arguments are the terminal number, the batch number, the voucher number, the
    // card number and the reference number, in that order. They match the columns of the voucher
    // saved afterwards, so the test asks about the very record that is stored.
    EXPECT_EQ(args, (QStringList{"1", "11", "10000001", "000001", r[5].toString(), "6222021234567890",
                                 r[13].toString()}));
}

// Answer 1 puts the question to the operator, while 2 and an unknown answer such as 7 refuse the
// voucher. A fault of the test itself does not stop the save, because the terminal has already
// approved the payment. A save that fails or returns nothing counts as a failure.
TEST_F(TerminalTest, TheDuplicateTestDecidesWhetherTheVoucherIsStored)
{
    struct Case {
        const char* what;
        std::function<void(fake::PosServer&)> script;
        QString answer;   // the button pressed in the question ("" none asked)
        QString event;
        int stored;
    };
    const Case cases[] = {
        {"suspected, the operator goes on", [](fake::PosServer& s) { s.scriptAnswer("checkDuplicate", rt::Value(1)); },
         "OK", PosEvent::SAVE_SIGN, 1},
        {"suspected, the operator cancels",
         [](fake::PosServer& s) { s.scriptAnswer("checkDuplicate", rt::Value(1)); }, "CANCEL",
         PosEvent::SAVE_SIGN_FAILD, 0},
        {"a duplicate", [](fake::PosServer& s) { s.scriptAnswer("checkDuplicate", rt::Value(2)); }, "",
         PosEvent::SAVE_SIGN_FAILD, 0},
        {"an answer outside 0, 1 and 2", [](fake::PosServer& s) { s.scriptAnswer("checkDuplicate", rt::Value(7)); },
         "", PosEvent::SAVE_SIGN_FAILD, 0},
        {"the test fails on the server",
         [](fake::PosServer& s) { s.scriptFault("checkDuplicate", "Server.Processing", "down"); }, "",
         PosEvent::SAVE_SIGN, 1},
        {"the save answers nothing", [](fake::PosServer& s) { s.scriptAnswer("save", rt::Value::null()); }, "",
         PosEvent::SAVE_SIGN_FAILD, 0},
        {"the save fails", [](fake::PosServer& s) { s.scriptFault("save", "Server.Processing", "down"); }, "",
         PosEvent::SAVE_SIGN_FAILD, 0},
    };
    for (const Case& c : cases) {
        events.clear();
        server->db().exec("DELETE FROM pos_sign_requisitions");
        c.script(*server);
        pay(purchase());
        // Rows with an empty answer expect no question and go straight on to the outcome.
        if (!c.answer.isEmpty()) {
            ASSERT_TRUE(until([&] { return !ui->boxes().empty(); })) << c.what;
            const auto box = ui->boxes().back();
            EXPECT_EQ(box.title, "提示") << c.what;
            EXPECT_EQ(box.text, "该笔交易疑似已经存在，是否继续录入?") << c.what;
            ASSERT_EQ(box.buttons.size(), 2) << c.what;
            EXPECT_TRUE(events.isEmpty()) << c.what << ": nothing is decided while the question is open";
            EXPECT_TRUE(rt::InputSwitch::enabled()) << c.what << ": the operator can answer";
            if (c.answer == "OK") {
                EXPECT_FALSE(ui->savePng("terminal_duplicate_question").isEmpty());
            }
            // The first button goes on and the second cancels. The request continues from the
            // press, so the event can be awaited after it.
            ASSERT_TRUE(ui->answer(c.answer == "OK" ? box.buttons.at(0) : box.buttons.at(1))) << c.what;
        }
        ASSERT_TRUE(heard(1)) << c.what;
        settleDevices();
        EXPECT_EQ(events.size(), 1) << c.what;
        EXPECT_TRUE(events.at(0).startsWith(c.event + ":")) << c.what;
        EXPECT_EQ(vouchers().rows.size(), std::size_t(c.stored)) << c.what;
        // Also catches a question that was opened in a row that expects none.
        EXPECT_TRUE(ui->boxes().empty()) << c.what;
        ui->advance(IntSocketUtil::kPaceMs);
    }
}

// Input and the in-use flag part ways here. Input returns after the guard time so that the
// workstation can be used, but the flag stays up, because the terminal may still approve the
// payment.
TEST_F(TerminalTest, WithoutAReplyTheTerminalStaysTakenAndALateReplyIsHandledAsUsual)
{
    service.setTerminal(Terminal::NoReply);
    const auto first = pay(purchase());
    ASSERT_TRUE(received(1));
    EXPECT_FALSE(rt::InputSwitch::enabled());
    ui->advance(PosMisService::kInputGuardMs);
    EXPECT_TRUE(rt::InputSwitch::enabled()) << "input comes back after 60 s";
    EXPECT_TRUE(StaticVar::socket303) << "but the terminal stays taken";
    EXPECT_TRUE(events.isEmpty());

    // a second purchase while the first may still be approved never reaches the terminal
    QStringList second;
    // Built by hand instead of through pay(), so that its failure goes to a list of its own and
    // events keeps showing what the first request heard.
    auto other = rt::make<Vyt2MisService2>();
    other->consumeLow(purchase("5.00"));
    other->addEventListener(PosEvent::SAVE_SIGN_FAILD, [&](rt::Event& e) { second << e.type(); });
    // (the open exchange of the first keeps the waits from moving the clock)
    ui->advance(IntSocketUtil::kPaceMs);
    ASSERT_TRUE(until([&] { return !second.isEmpty(); }));
    settleDevices();
    EXPECT_EQ(service.frames().size(), 1);
    // The refused purchase must not clear the flag on its way out, as the flag belongs to the
    // first one.
    EXPECT_TRUE(StaticVar::socket303);
    EXPECT_TRUE(events.isEmpty());

    // the late approval of the first
    QStringList request = service.frames().at(0).body.split('|');
    service.pushFrame("303|SUCCESS|" + fake::InterfaceService::terminalRecord(request.value(1), "00", 0));
    ASSERT_TRUE(heard(1));
    EXPECT_TRUE(events.at(0).startsWith("save_sign:"));
    EXPECT_FALSE(StaticVar::socket303);
    EXPECT_EQ(vouchers().rows.size(), 1u);
}

// Each request starts its own guard of 60 s, and the guard of a finished request must have no
// effect on a later one.
TEST_F(TerminalTest, AnEarlierRequestsTimerDoesNotTurnInputOnDuringTheNextRequest)
{
    pay(purchase());
    ASSERT_TRUE(heard(1));
    ui->advance(1000);
    service.setTerminal(Terminal::NoReply);
    pay(purchase("3.00"));
    // Three frames are the first request, its close frame and the second request.
    ASSERT_TRUE(until([&] { return service.frames().size() >= 3; }));
    EXPECT_FALSE(rt::InputSwitch::enabled());
    // past the first request's 60 s, short of the second's
    ui->advance(PosMisService::kInputGuardMs - 900);
    EXPECT_FALSE(rt::InputSwitch::enabled());
    ui->advance(1000);
    EXPECT_TRUE(rt::InputSwitch::enabled());
    EXPECT_TRUE(StaticVar::socket303);
}

// An amount has to be exactly twelve digits and more than zero. The rows break this with zero, a
// minus sign, a letter, thirteen digits, four digits and nothing at all. The refusal is still
// reported as an event, so the checkout needs no second way of learning about it.
TEST_F(TerminalTest, ARequestWhoseAmountCannotTravelIsNotSent)
{
    QStringList fields = purchase().split('^');
    for (const QString& amount : {QString("000000000000"), QString("00000000-100"), QString("0000000012a4"),
                                  QString("1234567890123"), QString("1234"), QString()}) {
        events.clear();
        fields[11] = amount;
        pay(fields.join('^'));
        ASSERT_TRUE(heard(1)) << amount.toStdString();
        EXPECT_EQ(events, QStringList{"save_sign_faild:"}) << amount.toStdString();
        EXPECT_FALSE(StaticVar::socket303);
        EXPECT_TRUE(rt::InputSwitch::enabled());
    }
    settleDevices();
    // Checked once for all the rows: not one of them may have opened a connection.
    EXPECT_EQ(service.connectionCount(), 0);
}

// A date of six digits gets the century 20 in front and one of eight is taken whole; any other
// length, or month 13, falls back to the day of now. Missing parts of the time become zero and are
// not filled from now, so 2359 gives 23:59:00 and 1 gives 01:00:00. The milliseconds are those of
// now.
TEST(TerminalDealTime, TheReplysDateAndTimeOnTopOfNow)
{
    const QDateTime now(QDate(2026, 12, 28), QTime(14, 15, 16, 789));
    struct Case {
        QString date, time;
        QDateTime expected;
    };
    const Case cases[] = {
        {"240131", "093005", QDateTime(QDate(2024, 1, 31), QTime(9, 30, 5, 789))},
        {"20250704", "2359", QDateTime(QDate(2025, 7, 4), QTime(23, 59, 0, 789))},
        {"0131", "1", QDateTime(QDate(2026, 12, 28), QTime(1, 0, 0, 789))},
        {"20251399", "", QDateTime(QDate(2026, 12, 28), QTime(0, 0, 0, 789))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PosMisService::dealDatetime(c.date, c.time, now), c.expected) << c.date.toStdString();
}

} // namespace

namespace {

// With the option at F, the same reply that fails in the outcome table is accepted: 12.34 was
// requested, the terminal took 12.35, and the voucher is stored.
TEST_F(TerminalTest, WithTheAmountCheckSwitchedOffAnAmountOneCentOffIsStored)
{
    auto option = std::make_shared<model::SysOption>();
    option->setId("9001");
    option->setHotelGroupId("1");
    option->setHotelId("11");
    option->setCatalog("pos");
    option->setItem("vyt2pay_amount_check");
    option->setSetValue("F");
    option->set("isHalt", rt::Value("F"));
    EntityManager::getInstance().save(*option);
    // Makes sure that the option can be found before the payment relies on it; otherwise a failure
    // below could be mistaken for a fault of the amount check.
    ASSERT_EQ(SysOptionUtil::getSysOptionByCatalogItem("pos", "vyt2pay_amount_check"), "F");
    service.setTerminal(Terminal::AmountMismatch);
    pay(purchase());
    ASSERT_TRUE(heard(1));
    EXPECT_TRUE(events.at(0).startsWith("save_sign:"));
    const auto rows = vouchers().rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][4].toString(), "12.35") << "the voucher keeps the amount the terminal took";
}

} // namespace

namespace {

// Two vouchers are stored on the same bill, so the number found shows which filter fields were
// applied: account and type alone give 2, and the voucher number narrows this to 1. One field that
// doesn't match is enough to give 0.
TEST_F(TerminalTest, AStoredVoucherIsFoundByEveryFilledFieldOfTheFilter)
{
    pay(purchase());
    ASSERT_TRUE(heard(1));
    ui->advance(IntSocketUtil::kPaceMs);
    pay(purchase("8.00"));
    ASSERT_TRUE(heard(2));
    ASSERT_EQ(vouchers().rows.size(), 2u);
    // The event reads save_sign, a colon and the voucher number, so everything after the first
    // colon is the number.
    const QString first = events.at(0).section(':', 1);
    struct Case {
        const char* what;
        QString accnt, voucherNo, accntType;
        int found;
    };
    const Case cases[] = {
        {"the cancelled line's voucher", "P2612270001", first, "P", 1},
        {"the bill's vouchers", "P2612270001", QString(), "P", 2},
        {"another bill", "P2612279999", first, "P", 0},
        {"another account type", "P2612270001", first, "F", 0},
    };
    for (const Case& c : cases) {
        auto filter = std::make_shared<model::PosSignRequisitions>();
        filter->setHotelGroupId(UserManager::getHotelGroupId());
        filter->setHotelId(UserManager::getHotelId());
        filter->setAccnt(c.accnt);
        filter->setAccntType(c.accntType);
        // A null number leaves the field unset, and an unset field does not take part in the
        // search.
        if (!c.voucherNo.isNull())
            filter->setVoucherNo(c.voucherNo);
        // -1 means that no answer has come yet, which keeps it apart from an answer with 0 rows. A
        // result that is not an array also leaves -1, and the wait below then fails.
        int found = -1;
        QString response;
        // The callback writes to locals of this row by reference, so its answer has to be awaited
        // before the row ends.
        PosSignRequisitionsFacadeService::findPosSignRequisitions(filter, [&](rt::ResultEvent& e) {
            const auto rows = e.result().asArray();
            found = rows ? int(rows->length()) : -1;
            if (found == 1)
                response = rows->items().at(0).asObject()->get("response").toString();
        });
        ASSERT_TRUE(until([&] { return found >= 0; })) << c.what;
        EXPECT_EQ(found, c.found) << c.what;
        if (c.found == 1) {
            EXPECT_TRUE(response.startsWith("05^")) << c.what << ": the stored reply a void sends back";
        }
    }
}

} // namespace
