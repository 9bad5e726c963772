/*
 * Feeds hand-made faults to ExceptUtil::errorMessageHandler and checks where each one ends up: as
 * an event on the EventLocator bus, as a business-date event on ExceptUtil's own dispatcher, as a
 * box on the stage, or nowhere. The fixture listens on both channels and keeps what arrives in
 * notices and bizWindows, which the tests compare with the boxes shown. The handler's third
 * argument is true when the caller has no fault callback of its own. One test covers the bus
 * itself, and the last one enters through the remoting client's error event instead of a direct
 * call.
 */
#include "support/AppFixture.h"

#include "service/Service.h"
#include "shell/EventLocator.h"
#include "shell/ExceptUtil.h"

#include "event/CommonEvent.h"
#include "event/ShowErrorMegWndEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Object.h"

namespace {

using testsupport::loginAs;

// The router with a plain application on the stage, where its boxes open.
class FaultRouting : public testsupport::AppFixture {
protected:
    // Set in the constructor so that it is in place before AppFixture::SetUp runs.
    FaultRouting() { withWindow = false; }
    void SetUp() override
    {
        AppFixture::SetUp();
        for (const QString& name : {EventLocator::CLIENT_ERROR_MSG, EventLocator::CLIENT_ERROR_BIZ_MSG,
                                    EventLocator::CLIENT_SESSION_INVALID}) {
            // The bus holds one handler per name, so this recorder must be the one that gets the
            // slot; a later registration under these names is refused.
            EventLocator::getInstance().registerHandler(name, [this](rt::Event& e) {
                // The cast is unchecked: whatever is dispatched under these three names has to be
                // a CommonEvent.
                auto& ce = static_cast<model::CommonEvent&>(e);
                Notice n{ce.type(), {}, {}};
                // A notice without an object attached is still recorded, with both strings empty,
                // so the counts stay right.
                if (ce.relatedObject().isObject()) {
                    n.faultString = ce.relatedObject().get("faultString").toString();
                    n.faultDetail = ce.relatedObject().get("faultDetail").toString();
                }
                notices.push_back(n);
            });
        }
        ExceptUtil::dispatcher().addEventListener(model::ShowErrorMegWndEvent::SHOW_MSG_BIZ_WND,
                                                  [this](rt::Event&) { ++bizWindows; });
    }

    // Builds a fault. With fromServer it also carries extendedData, which is what marks it as
    // raised by the server; bizType is ignored without fromServer. A bizType of "1" turns the
    // notice into CLIENT_ERROR_BIZ_MSG, while a server fault lacking one gives CLIENT_ERROR_MSG.
    static std::shared_ptr<rt::ErrorMessage> fault(const QString& code, const QString& string,
                                                   const QString& detail, bool fromServer = false,
                                                   const QString& bizType = {})
    {
        auto e = rt::ErrorMessage::make(code, string, detail);
        if (fromServer) {
            auto ext = rt::Object::make();
            ext->set("from", rt::Value("ZV"));
            if (!bizType.isEmpty())
                ext->set("bizType", rt::Value(bizType));
            e->extendedData = rt::Value(ext);
        }
        return e;
    }

    struct Notice {
        QString type, faultString, faultDetail;
    };
    std::vector<Notice> notices;
    int bizWindows = 0;
};

TEST_F(FaultRouting, ErrorBusKeepsOnlyTheFirstHandler)
{
    auto& bus = EventLocator::getInstance();
    int first = 0, second = 0;
    const int key = bus.registerHandler("X", [&](rt::Event&) { ++first; });
    // A key of 0 means refused. Had this handler been kept too, second would end above 1.
    EXPECT_EQ(bus.registerHandler("X", [&](rt::Event&) { ++second; }), 0);
    rt::Event e("X");
    bus.dispatchEvent(e);
    bus.remove("X", key);
    EXPECT_FALSE(bus.hasEventListener("X"));
    bus.dispatchEvent(e); // dropped
    bus.registerHandler("X", [&](rt::Event&) { ++second; });
    bus.dispatchEvent(e);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_THROW(EventLocator(), std::logic_error);
}

TEST_F(FaultRouting, LostSessionMarksInvalidOnlyAfterALogin)
{
    // The flag is static and outlives a test, so it is cleared before the state without a login is
    // checked.
    Service::session_invalid = false;
    ExceptUtil::errorMessageHandler(nullptr, fault("Server.Processing.DuplicateSessionDetected", "dup", "x"), false);
    EXPECT_FALSE(Service::session_invalid);
    EXPECT_TRUE(notices.empty());

    loginAs("ADMIN");
    ExceptUtil::errorMessageHandler(nullptr, fault("Server.Processing.DuplicateSessionDetected", "dup", "x"), false);
    EXPECT_TRUE(Service::session_invalid);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].type, "CLIENT_SESSION_INVALID");
    // Here the detail alone identifies the lost session, as the code is an arbitrary one. The
    // notice is sent again although the session is already marked invalid.
    ExceptUtil::errorMessageHandler(nullptr, fault("Any", "s", "SESSION_INVALID"), true);
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(FaultRouting, BizDateChangeSendsTheWindowNoticeEvenWithACallback)
{
    // The detail selects this route, not the code or the text; false shows that a caller's
    // callback does not suppress it.
    ExceptUtil::errorMessageHandler(nullptr, fault("X", "营业日期已变", "POS_BIZ_DATE_CHANGE"), false);
    EXPECT_EQ(bizWindows, 1);
    EXPECT_TRUE(notices.empty());
}

TEST_F(FaultRouting, NoNoticeWhenTheCallerHasAFaultCallback)
{
    ExceptUtil::errorMessageHandler(nullptr, fault("Channel.Call.Failed", "s", "d"), false);
    ExceptUtil::errorMessageHandler(nullptr, fault("500", "s", "d", true), false);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(FaultRouting, NoticesWithoutFaultCallbackReachTheOperator)
{
    struct Case {
        std::shared_ptr<rt::ErrorMessage> e;
        QString type, faultString, faultDetail;
        QString box; // the text of the one box the operator sees, titled "提示"
    };
    // Server-marked faults keep their own text, without the code. Transport codes replace "x" and
    // "y" with fixed wording, and other faults append the code to the detail, or to the fault
    // string if the detail is empty. The box joins string and detail with a line break, but shows
    // a single line when both are equal, as for E1.
    const std::vector<Case> cases = {
        {fault("BIZ", "库存不足", "明细", true, "1"), "CLIENT_ERROR_BIZ_MSG", "库存不足", "明细", "库存不足\n明细"},
        {fault("E1", "桌台已占用", "", true), "CLIENT_ERROR_MSG", "桌台已占用", "桌台已占用", "桌台已占用"},
        {fault("Channel.Call.Failed", "x", "y"), "CLIENT_ERROR_MSG", "发送失败", "无法连接到服务器 - Channel.Call.Failed",
         "发送失败\n无法连接到服务器 - Channel.Call.Failed"},
        {fault("Client.Error.RequestTimeout", "x", "y"), "CLIENT_ERROR_MSG", "发送失败",
         "请求超时 - Client.Error.RequestTimeout", "发送失败\n请求超时 - Client.Error.RequestTimeout"},
        {fault("Server.Acknowledge.Failed", "x", "y"), "CLIENT_ERROR_MSG", "发送失败",
         "服务器未确认该请求 - Server.Acknowledge.Failed", "发送失败\n服务器未确认该请求 - Server.Acknowledge.Failed"},
        {fault("Client.Error.MessageSend", "x", "y"), "CLIENT_ERROR_MSG", "发送失败",
         "发送失败 - Client.Error.MessageSend", "发送失败\n发送失败 - Client.Error.MessageSend"},
        {fault("Client.Error.DeliveryInDoubt", "x", "y"), "CLIENT_ERROR_MSG", "发送失败",
         "请求可能未送达服务器 - Client.Error.DeliveryInDoubt",
         "发送失败\n请求可能未送达服务器 - Client.Error.DeliveryInDoubt"},
        {fault("Server.Processing", "服务器错误", "明细"), "CLIENT_ERROR_MSG", "服务器错误", "明细 - Server.Processing",
         "服务器错误\n明细 - Server.Processing"},
        {fault("Server.Processing", "服务器错误", ""), "CLIENT_ERROR_MSG", "服务器错误",
         "服务器错误 - Server.Processing", "服务器错误\n服务器错误 - Server.Processing"},
    };
    for (const Case& c : cases) {
        notices.clear();
        ExceptUtil::errorMessageHandler(nullptr, c.e, true);
        ASSERT_EQ(notices.size(), 1u) << c.type.toStdString();
        EXPECT_EQ(notices[0].type, c.type);
        EXPECT_EQ(notices[0].faultString, c.faultString);
        EXPECT_EQ(notices[0].faultDetail, c.faultDetail);
        ui->stepFrame();
        EXPECT_EQ(boxes(), std::vector{box(c.box, "提示")}) << c.faultDetail.toStdString();
        // Each case must close its box, since the next one compares the whole list of open boxes.
        EXPECT_EQ(ui->answerAll("确定"), 1);
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(FaultRouting, DetailCarriesTheCallPrefixWhenTheTokenIsKnown)
{
    auto msg = std::make_shared<rt::RemotingMessage>();
    msg->destination = "posMasterFacade";
    msg->operation = "getPosMaster";
    auto token = std::make_shared<rt::AsyncToken>(msg);
    auto e = fault("Channel.Call.Failed", "x", "y");
    // The prefix takes the message id from the error, but destination and operation from the
    // token's message.
    e->messageId = "M1";
    auto fe = std::make_shared<rt::FaultEvent>(e, token);
    ExceptUtil::errorMessageHandler(nullptr, e, true, fe);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].faultDetail.startsWith("messageId:M1 destination:posMasterFacade.getPosMaster  "));
}

TEST_F(FaultRouting, StartSubscribesOnceToTheRemotingClient)
{
    ExceptUtil::start();
    // A second subscription would make the single error below produce two notices.
    ExceptUtil::start();
    auto e = fault("Channel.Call.Failed", "x", "y");
    model::ServiceErrorEvent se(model::ServiceErrorEvent::SERVICE_ERROR, e, true);
    Service::dispatcher().dispatchEvent(se);
    EXPECT_EQ(notices.size(), 1u);
    ui->stepFrame();
    EXPECT_EQ(boxes(), std::vector{box("发送失败\n无法连接到服务器 - Channel.Call.Failed", "提示")});
}

} // namespace
