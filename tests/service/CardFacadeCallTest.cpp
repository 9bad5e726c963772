// What the member-card administration facade puts on the wire where its
// wrappers differ from plain forwarding: renamed server operations, ids sent
// as numbers, the card source of the card-account operations and the empty
// texts some operations add.

#include "RemotingFixture.h"
#include "WireText.h"

#include "dto/card/CardPayDto.h"
#include "dto/card/CardSearchDto.h"
#include "dto/member/MemberInfoDto.h"
#include "entity/card/CardBase.h"
#include "entity/card/CardLevel.h"
#include "entity/card/CardStatic.h"
#include "entity/card/CardStation.h"
#include "service/CardFacadeService.h"

#include "runtime/value/Array.h"

namespace {

// A row holds the facade call to make and what must arrive for it. Arguments are written as text
// with their kind in front: s: for a string, n: for a number, o: for an object with its server
// class name, and null.
struct WireCase {
    const char* name;
    std::function<void()> call;
    const char* operation;
    QStringList args;
};

// Expected form of a string argument. It keeps "12" sent as text apart from 12 sent as a number,
// which matters for the id operations.
QString s(const char* t) { return QStringLiteral("s:") + QString::fromUtf8(t); }

} // namespace

TEST_F(RemotingTest, TheCardFacadeSendsWhatTheServerTakes)
{
    // The card state is static and outlives a test. Whether a payment goes out as READ or INPUT
    // depends on the card read last, so a card left over from elsewhere would change the rows
    // below.
    model::CardStatic::reset();
    const QString base = QStringLiteral("o:com.zarvelle.card.entity.CardBase");
    // The calls are stored as lambdas and made one by one in the loop. Operation names must match
    // the server letter for letter, so spellings such as "Memeber" and "Exhange" belong to the
    // expected values and must not be tidied up on one side.
    const std::vector<WireCase> cases = {
        {"plain forwarding", [] { CardFacadeService::findPersonWithCardByCardNo("VC2301"); },
         "findPersonWithCardByCardNo", {s("VC2301")}},
        {"an id as a number", [] { CardFacadeService::findCardTypeById("12"); }, "findCardTypeById", {"n:12"}},
        {"an empty id as 0", [] { CardFacadeService::findCardBaseById(""); }, "findCardBaseById", {"n:0"}},
        {"a level id under the server's name", [] { CardFacadeService::findCardLevelById("7"); },
         "findCardLevelByID", {"n:7"}},
        {"renamed: delete a level",
         [] { CardFacadeService::delCardLevel(std::make_shared<model::CardLevel>()); }, "deleteCardLevel",
         {"o:com.zarvelle.card.entity.CardLevel"}},
        {"renamed: register a card",
         [] {
             // Empty objects will do, since an object argument is compared by its class name
             // alone.
             CardFacadeService::registerNewMemeberCard(std::make_shared<model::CardBase>(),
                                                       std::make_shared<model::MemberInfoDto>(),
                                                       std::make_shared<model::CardPayDto>());
         },
         "frontRegisterMemeberCard",
         {base, "o:com.zarvelle.member.dto.MemberInfoDto", "o:com.zarvelle.card.dto.CardPayDto"}},
        {"renamed: exchange item", [] { CardFacadeService::getCardExchangeItemByCode("11", "X1"); },
         "getCardExhangeItemByCode", {s("11"), s("X1")}},
        {"renamed: inner card number", [] { CardFacadeService::findCardInfoDtoByInnerCardNo("IN1"); },
         "findCardInfoDtoByCardId", {s("IN1")}},
        {"renamed: adjust times",
         [] { CardFacadeService::saveAccountAdjustTimes("1", "2", "ADMIN", "11", "F1", "10", "3", "r"); },
         "adjustAccountTimes", {s("1"), s("2"), s("ADMIN"), s("11"), s("F1"), s("10"), s("3"), s("r")}},
        {"a payment in: an empty text after the code, typed card",
         [] { CardFacadeService::saveAccountInput("23101", "A1", "50", "9000", "B", "POS", "m"); }, "saveAccountPay",
         {s("23101"), s("A1"), s("50"), s("9000"), s(""), s("B"), s("POS"), s("INPUT"), s("m")}},
        {"an empty card id is the card read last",
         [] { CardFacadeService::saveAccountPayTimes("", "A1", "5", "9000", "B", "POS", "m"); }, "saveAccountPayTimes",
         {s(""), s("A1"), s("5"), s("9000"), s("B"), s("POS"), s("READ"), s("m")}},
        {"strike: an empty text before the record", [] { CardFacadeService::strikeAccount("23101", "A1", "R9", "m"); },
         "strikeAccount", {s("23101"), s("A1"), s(""), s("R9"), s("INPUT"), s("m")}},
        {"freeze: two empty texts first",
         [] { CardFacadeService::saveAccountFreeze("VC2301", "A1", "20", "B1", QDateTime(), "m"); },
         "saveAccountFreeze", {s(""), s(""), s("VC2301"), s("A1"), s("20"), s("B1"), "null", s("m")}},
        {"search: the list id before the page size, no hotel id",
         [] { CardFacadeService::findByCardSearchDto(std::make_shared<model::CardSearchDto>(), "20", "5", "1", "", "11"); },
         "findByCardSearchDto", {"o:com.zarvelle.card.dto.CardSearchDto", s("5"), s("20"), s("1"), s("")}},
        {"stations: page and list as numbers, no size or filter",
         [] {
             // The four texts are size "20", list "4", page "2" and filter "x". Page and list go
             // out as the numbers 2 and 4, in that order, and the other two are left out.
             CardFacadeService::findCardStationsByCardStationQuery(std::make_shared<model::CardStation>(), "20", "4",
                                                                    "2", "x");
         },
         "findCardStationsByCardStationQuery", {"o:com.zarvelle.card.entity.CardStation", "n:2", "n:4"}},
        {"identity lookup: showBusy is not sent",
         [] { CardFacadeService::findCardBaseByIdInfo("1", "01", "110", false); }, "findCardBaseByIdInfo",
         {s("1"), s("01"), s("110")}},
    };
    for (const auto& c : cases) {
        // Without this the calls of earlier rows would still be listed, and the wait for exactly
        // one call would fail from the second row on.
        server->clearRecords();
        c.call();
        // Waits for the call to arrive and for Service::num to be back at 0, so that one row is
        // finished before the next begins. It is an assertion because the first record is read
        // next; a row that times out ends the whole test.
        ASSERT_TRUE(waitFor([&] { return server->calls().size() == 1 && Service::num == 0; })) << c.name;
        const auto& got = server->calls()[0];
        EXPECT_EQ(got.destination, QStringLiteral("cardFacadeService")) << c.name;
        EXPECT_EQ(got.operation, QString::fromLatin1(c.operation)) << c.name;
        // Joining all arguments into one text, such as "s:11|s:X1", checks their number, order,
        // kind and value together, so an argument that is dropped, added or swapped shows up in
        // the message.
        EXPECT_EQ(describeArgs(got.args), c.args.join(QLatin1Char('|')).toStdString()) << c.name;
    }
}
