// The room-account transfer in the real checkout screen: the folio search of
// this hotel and of another hotel of the group, the info panel, the room key
// card read through the fake key-card writer, and the posting on the test
// server.
#include "view/HotelFixture.h"

#include "component/ModeSearchTextInput.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "component/YesButton.h"
#include "posInterface/DoorCardFPorject.h"
#include "ruvo/component/PageList.h"
#include "runtime/value/Object.h"
#include "view/checkoutview/hotel/FoListRenderer.h"
#include "view/checkoutview/hotel/HotelTransferRenderer.h"
#include "view/checkoutview/hotel/HotelTransferView.h"
#include "view/checkoutview/hotel/ModeFoViewOne.h"
#include "view/checkoutview/hotel/ModeFoViewTwo.h"

namespace {

using views::FoListRenderer;
using views::ModeFoViewOne;
using views::ModeFoViewTwo;
using Row = QStringList;
using DoorCard = fake::InterfaceService::DoorCard;

// The account classes as the folio searches send them, one quoted and bracketed text. The
// own-hotel and the other-hotel search are both checked for exactly this argument, so a change in
// quoting or order fails both.
const QString kClasses = QStringLiteral("('F','G','H','D')");

// Helpers that walk the real checkout by taps. They hand back plain pointers to pages the screen
// owns, and null when a step did not show, so a test asserts the pointer before it goes on.
class RoomTransfer : public HotelFixture {
protected:
    // The checkout on the bill with the room-transfer code chosen: its search shown.
    ModeFoViewOne* openRoomSearch()
    {
        if (!openCheckout())
            return nullptr;
        chooseCode("挂房账");
        return step<ModeFoViewOne>();
    }
    // The target chooser of an other-hotel code, as the checkout opens it.
    views::HotelTransferView* chooser() const { return ui->find<views::HotelTransferView>().get(); }
    // Takes a folio from the search to the posting form. The 1 is the column matched, the room
    // number; the chooser of hotels is tapped by column 0, its code. The row has to be on the page
    // the list shows, so a caller turns the page first.
    ModeFoViewTwo* confirmRoom(ModeFoViewOne* one, const QString& room)
    {
        tapRow<FoListRenderer>(one->list(), 1, room);
        press(one->okButton());
        return step<ModeFoViewTwo>();
    }
};

// Follows one transfer from the search to the database: key, rows, panel, choice, form, request,
// stored payment. Two folios are tapped in turn, and the later one, 8102, is the one that must be
// posted.
TEST_F(RoomTransfer, FindsTheFolioShowsItAndPostsAPartTransfer)
{
    auto* one = openRoomSearch();
    ASSERT_TRUE(one) << ui->dump().toStdString();
    EXPECT_TRUE(testsupport::UiDriver::isShown(one->readCardRow()));
    EXPECT_FALSE(ui->savePng("hotel_room_search_empty").isEmpty());

    searchFor(one->keyRow(), "81");
    // The whole list of calls is compared, so a second search sent for the same key would fail
    // here too.
    EXPECT_EQ(argsOf("getFoFkList"), (QList<QStringList>{{"81", kClasses}}));
    // in-house guests of the four account classes, five a page
    EXPECT_EQ(shownRows<FoListRenderer>(one->list()),
              (std::vector<Row>{{"F25001", "8101", "张三", "-1200.00", "I", "T"},
                                {"F25002", "8102", "李四", "300.00", "I", "T"},
                                {"F25003", "8103", "王五", "0.00", "I", "F"},
                                {"F25004", "8105", "赵敏", "88.00", "I", "T"},
                                {"F25005", "8106", "孙立", "12.50", "I", "T"}}));
    // The key "81" finds more than the five rows above: 8108 and 8110 stand on the second page,
    // which a later test turns to.
    EXPECT_EQ(one->list()->totalPage(), 2);
    EXPECT_FALSE(panelShown());

    tapRow<FoListRenderer>(one->list(), 1, "8101");
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(fact("descript"), "张三");
    EXPECT_EQ(fact("msgcog"), "退房前结清餐费");
    EXPECT_EQ(fact("credit"), "5000.00");
    EXPECT_EQ(fact("amount"), "-1200.00");
    EXPECT_EQ(fact("market"), "散客");
    EXPECT_EQ(fact("src"), "前台");
    EXPECT_EQ(fact("remark"), "常住客人");
    EXPECT_EQ(fact("specials"), "[NS]无烟房");
    EXPECT_FALSE(ui->savePng("hotel_room_search_chosen").isEmpty());
    // a folio without special requests leaves the earlier ones in the panel
    tapRow<FoListRenderer>(one->list(), 1, "8102");
    EXPECT_EQ(fact("descript"), "李四");
    EXPECT_EQ(fact("specials"), "[NS]无烟房");

    // "入账" on the search posts nothing
    post();
    // 8102 is already chosen at this point, so it is the missing "确定" and not a missing choice
    // that keeps the posting back.
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());

    press(one->okButton());
    auto* two = step<ModeFoViewTwo>();
    ASSERT_TRUE(two);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(two->codeRow()->text(), "挂房账");
    EXPECT_EQ(two->accountRow()->text(), "[8102]李四");
    // The form comes filled with what the bill still owes, so posting without typing settles it,
    // as the transfer to the other hotel does.
    EXPECT_EQ(two->amountRow()->text(), kDue);
    EXPECT_FALSE(ui->savePng("hotel_room_posting").isEmpty());

    // 100 of the 128 due leaves 28 open. That makes it a part payment: the request begins with "1"
    // and the bill stays "I", where the full 128 sends "0" and turns it to "O".
    retype(two->amountRow(), "100");
    two->remarkRow()->textinput->setText("客人签字");
    post();
    EXPECT_EQ(boxTexts(), QStringList{}) << boxesText();
    EXPECT_EQ(argsOf("updateCheckOut"),
              (QList<QStringList>{{"1", "{" + kBill + "}", "A09", kBill, "5010", "100", "",
                                   "[8102]李四", "F25002", "客人签字", ""}}));
    // The amount typed as "100" is stored with two decimals, and the folio's number and label are
    // kept beside it in the payment.
    EXPECT_EQ(payments(), (std::vector<Row>{{"5010", "100.00", "", "[8102]李四", "F25002", "客人签字", "1", "0.00", ""}}));
    EXPECT_EQ(billState(), "I");
}

// Goes through the refusals in the order an operator meets them: no key, no choice, then a bad
// amount. A valid amount at the end shows that the same form still posts after all of them.
TEST_F(RoomTransfer, RefusesWhatCannotBeSearchedOrPosted)
{
    auto* one = openRoomSearch();
    ASSERT_TRUE(one);
    searchFor(one->keyRow(), "");
    EXPECT_EQ(boxes(), onlyBox("请输入要查询的关键字！", "提示"));
    answer();
    // The empty key is stopped on the page; no query reaches the server.
    EXPECT_TRUE(server->callsTo("getFoFkList").isEmpty());
    press(one->okButton());
    EXPECT_EQ(boxes(), onlyBox("请选择转账记录！", "提示"));
    answer();

    searchFor(one->keyRow(), "8101");
    auto* two = confirmRoom(one, "8101");
    ASSERT_TRUE(two);
    // "1e2" is here because a plain number conversion would read it as 100; the form takes digits
    // as an amount is written, not whatever converts. "-5" is likewise a number but no amount to
    // post.
    for (const QString& typed : {QString(""), QString("abc"), QString("-5"), QString("1e2"), QString("12.3.4")}) {
        retype(two->amountRow(), typed);
        post();
        EXPECT_EQ(boxes(), onlyBox("请输入合法的金额！", "提示")) << typed.toStdString();
        // The box has to go before the next amount is typed, or the following round would compare
        // against the old one.
        answer();
    }
    // Checked once after the loop, this covers all five refused amounts.
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
    EXPECT_TRUE(payments().empty());

    // the whole amount settles the bill
    retype(two->amountRow(), "128");
    post();
    // value() gives an empty text when there was no call, so a missing request fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(argsOf("updateCheckOut").value(0).value(0), "0");
    EXPECT_EQ(payments(), (std::vector<Row>{{"5010", "128.00", "", "[8101]张三", "F25001", "", "0", "0.00", ""}}));
    EXPECT_EQ(billState(), "O");
}

// Going back from the form must return to the same search page, with key, rows and page number
// kept but the choice dropped. Only a new search resets the list.
TEST_F(RoomTransfer, TheAccountRowGoesBackToTheSearchAsItWasLeft)
{
    auto* one = openRoomSearch();
    ASSERT_TRUE(one);
    searchFor(one->keyRow(), "81");
    auto* two = confirmRoom(one, "8103");
    ASSERT_TRUE(two);
    ASSERT_TRUE(ui->click(two->accountRow()));
    ui->stepFrames(2);
    // The pointers are compared: it is the page left before, not a new one that happens to look
    // alike.
    ASSERT_EQ(step<ModeFoViewOne>(), one);
    EXPECT_EQ(one->keyRow()->text(), "81");
    EXPECT_EQ(shownRows<FoListRenderer>(one->list()).size(), 5u);
    // the choice went with the "确定": nothing is chosen now
    EXPECT_FALSE(one->chosen().asObject());
    // the same rows on a second page are chosen by their record
    one->list()->setCurrentPage(2);
    ui->stepFrames(2);
    tapRow<FoListRenderer>(one->list(), 1, "8108");
    press(one->okButton());
    // The form is reused as well, so its account row and reason code must be filled anew;
    // otherwise 8103 would still stand there.
    ASSERT_EQ(step<ModeFoViewTwo>(), two);
    EXPECT_EQ(two->accountRow()->text(), "[8108]周芷若");
    EXPECT_EQ(two->reasonCode(), "F25006");

    // a new answer takes the choice and the panel away
    ASSERT_TRUE(ui->click(two->accountRow()));
    ui->stepFrames(2);
    // The list is still on its second page after the way back, which is why 8110 can be tapped
    // without turning.
    tapRow<FoListRenderer>(one->list(), 1, "8110");
    EXPECT_TRUE(panelShown());
    searchFor(one->keyRow(), "8105");
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(one->chosen().asObject());
    // The page was 2 before this search. A list left there would show nothing for an answer of one
    // row.
    EXPECT_EQ(one->list()->currentPage(), 1);
    press(one->okButton());
    EXPECT_EQ(boxes(), onlyBox("请选择转账记录！", "提示"));
}

// Runs one card read per case through the same search page. A good read ends in a folio search by
// the room number, any other in a box with no rows.
TEST_F(RoomTransfer, AKeyCardListsTheFolioOfItsRoom)
{
    // One read and what it must lead to. The card and lock set up the writer; box and title are
    // the message expected, rows the folios listed.
    struct Case {
        const char* what;
        DoorCard card;
        const char* lock;
        QString box, title;
        std::vector<Row> rows;
        QString reply = {};   // the writer's reply as it stands, in place of its card
        bool lockWithoutRoom = false;   // the server knows the lock but answers no room
    };
    // Read once, so the card's day and the day written into the scripted reply agree even if
    // midnight passes during the test.
    const QDate today = rt::Clock::wall().date();
    const Row room8101{"F25001", "8101", "张三", "-1200.00", "I", "T"};
    // The last field is a day and time: on 27 December 2026 it would read "20261227060000". The
    // card must still be accepted when the test runs after six that morning, so the day decides
    // and not the hour.
    const QString leavesToday = "206|SUCCESS|21|H25L8101|" + today.toString("yyyyMMdd") + "060000";
    // The scripted replies differ in their third field: with 21 a lock number follows, with 23 a
    // serial number, and the unknown 99 is itself shown as the message. For example
    // "206|SUCCESS|23|H25S8102" lists room 8102.
    const std::vector<Case> cases = {
        {"a card of an in-house room", DoorCard::Valid, "H25L8101", "", "", {room8101}},
        {"a card past its stay", DoorCard::Expired, "H25L8101", "卡已经失效，请重新制卡", "提示", {}},
        {"a card the writer cannot match", DoorCard::Mismatch, "", "卡中信息不匹配", "提示", {}},
        {"a lock no room has", DoorCard::Valid, "H25L9999", "房间信息不存在", "提示", {}},
        {"a card that leaves today, early in the morning", DoorCard::Echo, "", "", "", {room8101}, leavesToday},
        {"a card read by its serial number", DoorCard::Echo, "", "", "",
         {{"F25002", "8102", "李四", "300.00", "I", "T"}}, "206|SUCCESS|23|H25S8102"},
        {"a serial number no room has", DoorCard::Echo, "", "房号不存在", "读卡失败", {}, "206|SUCCESS|23|H25S0000"},
        {"a failed read with the writer's text", DoorCard::Echo, "", "读卡器未放卡", "提示", {}, "206|FAILED|20|读卡器未放卡"},
        {"a result the page does not know", DoorCard::Echo, "", "99", "提示", {}, "206|SUCCESS|99"},
        {"a lock whose room the server does not tell", DoorCard::Valid, "H25L8101", "房卡不存在", "提示", {}, "", true},
    };
    auto* one = openRoomSearch();
    ASSERT_TRUE(one);
    for (const Case& c : cases) {
        service.setDoorCard(c.card, QString::fromUtf8(c.lock), today);
        if (!c.reply.isEmpty())
            service.answer("206", c.reply);
        if (c.lockWithoutRoom) {
            // The answer has an account but no room, so the page has nothing to search by. This
            // case comes last, so no later read can meet the scripted answer.
            auto noRoom = rt::Object::make();
            noRoom->set("accnt", rt::Value(QString("F25001")));
            server->scriptAnswer("getDataByLockNumber", rt::Value(noRoom));
        }
        // A leftover key makes the later check for an empty box mean something: a successful read
        // must have cleared it.
        one->keyRow()->setText("x");
        ui->stepFrames(2);
        // the operator's next press, not a double click
        ui->advance(600);
        ASSERT_TRUE(ui->click(ui->findByText("读卡", one)));
        // The reply comes over a real connection, so the test waits for either outcome, a box or a
        // folio search, before it compares.
        ASSERT_TRUE(until([&] { return !boxes().empty() || !server->callsTo("getFoFkList").isEmpty(); })) << c.what;
        settle();
        EXPECT_EQ(boxes(), onlyBox(c.box, c.title)) << c.what;
        EXPECT_EQ(shownRows<FoListRenderer>(one->list()), c.rows) << c.what;
        if (!c.rows.empty()) {
            // The key searched is the room number the server gave for the card, for instance
            // "8101", and not the lock or serial number read.
            EXPECT_EQ(argsOf("getFoFkList").last(), (QStringList{c.rows[0][1], kClasses})) << c.what;
            EXPECT_EQ(one->keyRow()->text(), "") << c.what;
        }
        if (c.card == DoorCard::Valid && !c.rows.empty()) {
            EXPECT_EQ(argsOf("getDataByLockNumber").last(), QStringList{"H25L8101"});
            EXPECT_FALSE(ui->savePng("hotel_room_key_card").isEmpty());
        }
        ui->answerAll("确定");
        // Without this the wait at the top of the next round would be met at once by the search of
        // this one.
        server->clearRecords();
        one->initPage();
    }
    // every read was one request on the writer's port, each closed after its reply
    EXPECT_EQ(service.frames().size(), int(cases.size()));
    for (const auto& f : service.frames())
        EXPECT_EQ(f.raw, QByteArray("C6:206|20"));
    EXPECT_TRUE(until([&] { return service.openConnections() == 0; }));
}

// A writer that takes the request but stays silent must not leave the operator waiting: the page
// gives up after the time-out, says so and closes the connection.
TEST_F(RoomTransfer, AKeyCardReadWithoutReplyIsToldAfterTheTimeOut)
{
    auto* one = openRoomSearch();
    ASSERT_TRUE(one);
    service.setDoorCard(DoorCard::Silent);
    ASSERT_TRUE(ui->click(ui->findByText("读卡", one)));
    // The request has to be out before the clock is moved, so that the time-out runs against a
    // read that is really waiting.
    ASSERT_TRUE(until([&] { return service.frames().size() == 1 && service.openConnections() == 1; }));
    EXPECT_TRUE(boxes().empty());
    ui->advance(DoorCardFPorject::kReplyTimeoutMs);
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox(ModeFoViewOne::kNoReply, "读卡失败"));
    EXPECT_TRUE(until([&] { return service.openConnections() == 0; }));
    EXPECT_TRUE(server->callsTo("getDataByLockNumber").isEmpty());
}

// The same search and posting pages serve a folio of another hotel, reached through a chooser. The
// chosen hotel's code must then go with both the search and the posting, and the key card is left
// out.
TEST_F(RoomTransfer, AnotherHotelsFolioIsFoundInThatHotelWithoutAKeyCard)
{
    ASSERT_TRUE(openCheckout());
    chooseCode("转他店房账");
    auto* pick = chooser();
    ASSERT_TRUE(pick);
    ASSERT_TRUE(answered("getPosHotelTransfer", 1));
    settle();
    EXPECT_EQ(shownRows<views::HotelTransferRenderer>(pick->list()),
              (std::vector<Row>{{"H25B", "泽维二店", "http://10.25.0.2/pms"}}));
    EXPECT_FALSE(ui->savePng("hotel_target_chooser").isEmpty());
    press(pick->okButton());
    EXPECT_EQ(boxes(), onlyBox("请选择一条记录!", "提示"));
    answer();
    tapRow<views::HotelTransferRenderer>(pick->list(), 0, "H25B");
    press(pick->okButton());
    EXPECT_FALSE(ui->find<views::HotelTransferView>());

    auto* one = step<ModeFoViewOne>();
    ASSERT_TRUE(one);
    // a key card is of this hotel: no read is offered for another hotel's folio
    EXPECT_FALSE(testsupport::UiDriver::isShown(one->readCardRow()));
    EXPECT_TRUE(testsupport::UiDriver::isShown(one->keyRow()));
    EXPECT_FALSE(ui->findByText("读卡", one));
    // Called directly, past the hidden row, to show that the read itself refuses as well and not
    // just its button.
    one->readCard();
    settle();
    EXPECT_TRUE(service.frames().isEmpty());
    EXPECT_FALSE(ui->savePng("hotel_room_search_other_hotel").isEmpty());

    searchFor(one->keyRow(), "18");
    EXPECT_TRUE(server->callsTo("getFoFkList").isEmpty());
    EXPECT_EQ(argsOf("getFoListHotelTransferFk"), (QList<QStringList>{{"{H25B}", "18", kClasses}}));
    auto* two = confirmRoom(one, "1808");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->codeRow()->text(), "转他店房账");
    post();
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
    // The arguments are those of the own-hotel posting with the target hotel put in front; the "0"
    // after it marks the bill as settled in full.
    EXPECT_EQ(argsOf("updateCheckOutHotelTransfer"),
              (QList<QStringList>{{"{H25B}", "0", "{" + kBill + "}", "A09", kBill, "H2501", kDue, "", "[1808]钱七",
                                   "F25101", "", ""}}));
    // The last column keeps the target hotel's code; it is empty for a transfer within this hotel.
    EXPECT_EQ(payments(), (std::vector<Row>{{"H2501", "128.00", "", "[1808]钱七", "F25101", "", "0", "0.00", "H25B"}}));
    EXPECT_EQ(billState(), "O");
}

TEST_F(RoomTransfer, TheTargetChooserWithoutTargetsOpensNothing)
{
    // Emptied before the checkout opens, so the chooser's query already finds nothing.
    server->db().exec("DELETE FROM pos_hotel_transfer");
    ASSERT_TRUE(openCheckout());
    chooseCode("转他店房账");
    auto* pick = chooser();
    ASSERT_TRUE(pick);
    settle();
    EXPECT_TRUE(shownRows<views::HotelTransferRenderer>(pick->list()).empty());
    press(pick->okButton());
    EXPECT_EQ(boxes(), onlyBox("请选择一条记录!", "提示"));
    answer();
    // The refused "确定" leaves the chooser open; it takes "取消" to close it.
    ASSERT_TRUE(ui->find<views::HotelTransferView>());
    press(pick->cancelButton());
    EXPECT_FALSE(ui->find<views::HotelTransferView>());
    // the form area keeps what it showed before: no search of another hotel
    auto* one = step<ModeFoViewOne>();
    // Either no search page is there or it is one of this hotel; both mean that the cancelled
    // choice changed nothing.
    EXPECT_TRUE(!one || !one->otherHotel());
    EXPECT_TRUE(boxes().empty());
}

// When the query for the targets fails, the chooser still opens with an empty list, and the
// server's text reaches the operator.
TEST_F(RoomTransfer, AFaultOfTheTargetQueryLeavesTheListEmpty)
{
    // Scripted before the code is chosen, since choosing it is what sends the query.
    server->scriptFault("getPosHotelTransfer", "Server.Processing", "目标酒店读取失败");
    ASSERT_TRUE(openCheckout());
    chooseCode("转他店房账");
    settle();
    auto* pick = chooser();
    ASSERT_TRUE(pick);
    EXPECT_TRUE(shownRows<views::HotelTransferRenderer>(pick->list()).empty());
    bool told = false;
    // Looks for the server's text in whatever boxes are up, so the test does not depend on their
    // title or on words around it.
    for (const auto& b : boxes())
        told = told || b.text.contains("目标酒店读取失败");
    EXPECT_TRUE(told) << boxesText();
}

} // namespace
