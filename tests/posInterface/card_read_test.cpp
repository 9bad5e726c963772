// Member-card reads against the fake card reader: the read request byte for
// byte, the card number part handed to the caller, failures that never call
// back, the close frame that ends every read, and neither the sector key
// nor the card text in the trace.

#include "InterfaceFixture.h"

#include "posInterface/IntFrameReader.h"
#include "posInterface/IntSocketUtilForAutoVipReadUtil.h"
#include "posInterface/ReadCardHandle.h"
#include "runtime/core/Trace.h"

namespace {

using testsupport::waitFor;
using Card = fake::InterfaceService::Card;

class CardRead : public InterfaceFixture {
protected:
    void read()
    {
        ReadCardHandle::readPhysicCard([this](const QString& card) { cards << card; });
    }
    void readAuto()
    {
        ReadCardHandleAuto::readPhysicCard([this](const QString& card) { cards << (card.isNull() ? "<absent>" : card); });
    }
    // The read is over: its conversation closed by the close frame.
    bool closed(int frames) { return received(frames) && service.frames().last().body == "close"; }

    QStringList cards;
};

TEST_F(CardRead, TheReaderGetsTheReadKindWithTheSectorKeyOfTheSetting)
{
    read();
    ASSERT_TRUE(closed(2));
    EXPECT_EQ(service.frames().at(0).raw, QByteArray("C29:208|4|1|115200|4|5A17C3E90B4D"));
    EXPECT_EQ(service.frames().at(1).raw, QByteArray("C5:close"));
    clock.advance(IntSocketUtil::kPaceMs);

    service.clearRecord();
    EncryptedLocalStoreUtil::setItem(ReadCardHandle::SECTOR_KEY_SETTING, "00112233AABB");
    read();
    ASSERT_TRUE(closed(2));
    EXPECT_EQ(service.frames().at(0).raw, QByteArray("C29:208|4|1|115200|4|00112233AABB"));
    clock.advance(IntSocketUtil::kPaceMs);

    // a key that is not 12 hex digits, or no card service, sends nothing
    const qsizetype before = cards.size();
    for (const auto& [key, host] : {std::pair<QString, QString>{"5A17|C3E90B4D", service.hostText()},
                                    {"5A17C3E90B", service.hostText()},
                                    {"", "JUSK"}}) {
        service.clearRecord();
        EncryptedLocalStoreUtil::setItem(ReadCardHandle::SECTOR_KEY_SETTING, key);
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_MEMBERCARD_SERVER, host);
        read();
        settle();
        EXPECT_TRUE(service.frames().isEmpty()) << key.toStdString();
        EXPECT_EQ(cards.size(), before) << key.toStdString();
    }
}

TEST_F(CardRead, TheCallerGetsTheCardNumberPartOnce)
{
    struct Case {
        QString text, manual;
    };
    const Case cases[] = {
        {"A,B,8800001,X", "8800001"},
        {"A,B,8800002", "8800002"},
        {"A,B,8800003,", "A,B,8800003,"},
        {"A,8800004", "A,8800004"},
        {"8800005", "8800005"},
    };
    for (const Case& c : cases) {
        for (bool automatic : {false, true}) {
            cards.clear();
            service.clearRecord();
            service.setCardText(c.text);
            automatic ? readAuto() : read();
            ASSERT_TRUE(closed(2)) << c.text.toStdString();
            settle();
            EXPECT_EQ(cards, QStringList{automatic ? c.text : c.manual}) << c.text.toStdString();
            EXPECT_FALSE(IntSocketUtil::registered("208"));
            clock.advance(IntSocketUtil::kPaceMs);
        }
    }
}

TEST_F(CardRead, AFailedReadNeverCallsBackAndStillEndsTheConversation)
{
    struct Case {
        const char* what;
        std::function<void(fake::InterfaceService&)> script;
        QStringList manual, automatic;   // what each reader's caller gets
    };
    const Case cases[] = {
        {"no card on the reader", [](fake::InterfaceService& s) { s.setCard(Card::Empty); }, {""}, {""}},
        {"the reader fails", [](fake::InterfaceService& s) { s.setCard(Card::Error); }, {}, {}},
        {"success without a card field", [](fake::InterfaceService& s) { s.answer("208", "208|SUCCESS|ok"); }, {},
         {"<absent>"}},
        {"another status", [](fake::InterfaceService& s) { s.answer("208", "208|BUSY|读卡器忙"); }, {}, {}},
    };
    for (const Case& c : cases) {
        for (bool automatic : {false, true}) {
            cards.clear();
            service.clearRecord();
            service.clearScripts();
            service.setCard(Card::Read);
            c.script(service);
            automatic ? readAuto() : read();
            ASSERT_TRUE(closed(2)) << c.what;
            settle();
            EXPECT_EQ(cards, automatic ? c.automatic : c.manual) << c.what << (automatic ? " (auto)" : "");
            clock.advance(IntSocketUtil::kPaceMs);
        }
    }
    // the card service is not there: the error ends the read, no callback
    cards.clear();
    errors.clear();
    service.setRefusing(true);
    read();
    ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }));
    settle();
    EXPECT_TRUE(cards.isEmpty());
    EXPECT_FALSE(IntSocketUtil::registered("208"));
}

TEST_F(CardRead, ANewReadReplacesTheCallbackOfTheEarlierOne)
{
    service.silence("208");
    QStringList first;
    ReadCardHandle::readPhysicCard([&](const QString& c) { first << c; });
    ASSERT_TRUE(received(1));
    read();   // the unanswered read's conversation is still open: it carries the reply
    clock.advance(IntSocketUtil::kPaceMs);
    ASSERT_TRUE(received(2));
    ASSERT_TRUE(waitFor([&] { return !cards.isEmpty(); }));
    EXPECT_TRUE(first.isEmpty());
    EXPECT_EQ(cards, QStringList{"8800000012345678"});
}

TEST_F(CardRead, NeitherTheSectorKeyNorTheCardTextReachTheTrace)
{
    rt::TraceCapture trace;
    service.setCardText("ZV,GOLD,6200123456789012,49121010000");
    read();
    ASSERT_TRUE(closed(2));
    settle();
    ASSERT_EQ(cards, QStringList{"6200123456789012"});
    service.setCard(Card::Error);
    clock.advance(IntSocketUtil::kPaceMs);
    read();
    ASSERT_TRUE(received(4));
    settle();
    ASSERT_FALSE(trace.lines().isEmpty());
    for (const QString secret : {"5A17C3E90B4D", "6200123456789012", "49121010000", "GOLD"})
        EXPECT_FALSE(trace.contains(secret)) << secret.toStdString();
}

} // namespace

namespace {

using AutoClient = InterfaceFixture;

TEST_F(AutoClient, TheQuickCashiersConversationStaysOpenAndHandsOnEveryCard)
{
    using Auto = IntSocketUtilForAutoVipReadUtil;
    QStringList cards, autoErrors;
    Auto::remove("208");
    Auto::registerHandler("208", this, [&](const QString& card) { cards << (card.isNull() ? "<absent>" : card); });
    Auto::dispatcher().addEventListener(model::IntServerEvent::typeFor("208"), [&](rt::Event& e) {
        autoErrors << static_cast<model::IntServerEvent&>(e).msg;
    });
    Auto::memCard("4", "1", "115200", "4", ReadCardHandle::sectorKey(), "");
    ASSERT_TRUE(waitFor([&] { return cards.size() == 1; }));
    EXPECT_EQ(service.frames().at(0).raw, QByteArray("C29:208|4|1|115200|4|5A17C3E90B4D"));
    EXPECT_EQ(cards, QStringList{"8800000012345678"});
    EXPECT_FALSE(IntSocketUtil::registered("208")) << "the shared client is not involved";

    // the reader reports cards by itself on the open conversation
    service.pushFrame("208|SUCCESS|读卡成功|8800000099");
    ASSERT_TRUE(waitFor([&] { return cards.size() == 2; }));
    service.pushFrame("208|FAILED|读卡失败|读卡器未连接");
    service.pushFrame("208|SUCCESS|ok");
    ASSERT_TRUE(waitFor([&] { return cards.size() == 3; }));
    EXPECT_EQ(cards, (QStringList{"8800000012345678", "8800000099", "<absent>"}));
    EXPECT_EQ(service.connectionCount(), 1);

    Auto::remove("208");
    ASSERT_TRUE(received(2));
    EXPECT_EQ(service.frames().at(1).raw, QByteArray("C5:close"));
    EXPECT_FALSE(Auto::registered("208"));
    EXPECT_TRUE(autoErrors.isEmpty());

    service.setRefusing(true);
    clock.advance(IntSocketUtil::kPaceMs);
    Auto::memCard("4", "1", "115200", "4", ReadCardHandle::sectorKey(), "");
    ASSERT_TRUE(waitFor([&] { return !autoErrors.isEmpty(); }));
    EXPECT_EQ(autoErrors, QStringList{"请检查" + Auto::addressKey("208") + "服务是否开启"});
    EXPECT_TRUE(errors.isEmpty()) << "nothing on the shared client's dispatcher";
}

TEST(AutoClientFraming, EachArrivalIsCutOnItsOwn)
{
    using Auto = IntSocketUtilForAutoVipReadUtil;
    struct Case {
        QString arrival;
        QStringList bodies;
    };
    const Case cases[] = {
        {"C14:208|SUCCESS||1", {"208|SUCCESS||1"}},
        {"T14:208|SUCCESS||1", {"208|SUCCESS||1"}},
        {"C14:208|SUCCESS||1C14:208|SUCCESS||2", {"208|SUCCESS||1", "208|SUCCESS||2"}},
        {"C14:208|SUCCESS|", {}},                          // the rest would come in the next arrival
        {"208|SUCCESS||1", {}},                            // no header
        {"C:208", {}},
        {"C99999999:208", {}},
        {"C6:208|卡号", {"208|卡号"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Auto::cut(c.arrival), c.bodies) << c.arrival.toStdString();
}

} // namespace
