// Remoting and application events: defaults, payloads and copies.

#include "event/AppEvent.h"
#include "event/CardLoginEvent.h"
#include "event/CommonEvent.h"
#include "event/EventTypes.h"
#include "event/LoginEvent.h"
#include "event/ShowErrorMegWndEvent.h"

#include "runtime/events/EventDispatcher.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

TEST(AppEvents, AppEventDefaultsAndCopy)
{
    AppEvent e(AppEvent::MASK_ADD);
    EXPECT_EQ(e.type(), "maskAdd");
    EXPECT_EQ(e.text, "");
    // -1 stands for "no value given", and percentText() answers it with an empty text where any
    // value from 0 up would print a percentage.
    EXPECT_EQ(e.value, -1);
    EXPECT_FALSE(e.bubbles());
    EXPECT_EQ(e.percentText(), "");

    AppEvent progress(AppEvent::MASK_ADD, QStringLiteral("Version Downloading"), 42);
    EXPECT_EQ(progress.percentText(), "42%");
    // Zero is a real progress value. It has to show as 0%, so a test for "value set" must compare
    // with -1 and not with zero.
    AppEvent zero(AppEvent::MASK_ADD, QStringLiteral(""), 0);
    EXPECT_EQ(zero.percentText(), "0%");

    // clone() hands back the base event type, so the cast proves that the class survived. The
    // ASSERT stops the test before a null copy is read.
    auto copy = std::dynamic_pointer_cast<AppEvent>(progress.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->text, "Version Downloading");
    EXPECT_EQ(copy->value, 42);
}

TEST(AppEvents, OtherCopiesLoseTheirPayload)
{
    LoginEvent login(LoginEvent::LOGIN_SUCCESS, std::make_shared<UserDto>());
    // The clone keeps the type string but not the class. A receiver of such a copy must not
    // static_cast it to LoginEvent to reach the payload.
    auto c1 = login.clone();
    EXPECT_EQ(c1->type(), "loginSuccess");
    EXPECT_FALSE(std::dynamic_pointer_cast<LoginEvent>(c1));

    CardLoginEvent card(CardLoginEvent::LOGIN_CARD_SUCCESS);
    card.loginCode = QStringLiteral("0012");
    EXPECT_FALSE(std::dynamic_pointer_cast<CardLoginEvent>(card.clone()));
    EXPECT_EQ(CardLoginEvent(CardLoginEvent::LOGIN_CARD_SUCCESS).hotelCode, "");
}

TEST(AppEvents, PayloadsThroughADispatcher)
{
    auto bus = std::make_shared<rt::EventDispatcher>();
    QString seen;
    // The static_cast is unchecked and holds because the event sent below under this type is a
    // CommonEvent.
    bus->addEventListener(EventTypes::CLIENT_ERROR_MSG, [&](rt::Event& e) {
        auto& c = static_cast<CommonEvent&>(e);
        seen = c.relatedObject().get(QStringLiteral("title")).toString() + QLatin1Char('|') +
               c.relatedObject().get(QStringLiteral("faultDetail")).toString();
    });
    // errorPayload() puts its first argument under "title" and its third under "faultDetail",
    // which gives "错误|fd".
    CommonEvent e(EventTypes::CLIENT_ERROR_MSG, CommonEvent::errorPayload(QStringLiteral("错误"),
                                                                         QStringLiteral("fs"), QStringLiteral("fd")));
    bus->dispatchEvent(e);
    EXPECT_EQ(seen, "错误|fd");
    // The payload travels in relatedObject(); data() stays null.
    EXPECT_TRUE(e.data().isNull());
    EXPECT_EQ(EventTypes::CLIENT_SESSION_INVALID, "CLIENT_SESSION_INVALID");
    EXPECT_EQ(EventTypes::GUESTINFO_CHANGE, "labelChanged");
    EXPECT_EQ(EventTypes::RSVCLASS_CHANGE, "rsvclass_chnage");
}

TEST(AppEvents, LoginFailureAndErrorWindow)
{
    // Without a third argument there is no error text, and failureText() falls back to the general
    // wording.
    LoginEvent failed(LoginEvent::LOGIN_FAILED, nullptr);
    EXPECT_TRUE(failed.error.isNull());
    EXPECT_EQ(failed.failureText(), "登录失败");
    LoginEvent mapped(LoginEvent::LOGIN_FAILED, nullptr, QStringLiteral("用户名或密码错误"));
    EXPECT_EQ(mapped.failureText(), "用户名或密码错误");

    // An event without a message is allowed, so errorMessage has to be tested before it is read.
    auto noMessage = std::make_shared<ServiceErrorEvent>(ServiceErrorEvent::SERVICE_ERROR_LOG, nullptr, false);
    EXPECT_EQ(noMessage->errorMessage, nullptr);
    auto msg = rt::ErrorMessage::make(QStringLiteral("Server.Processing"), QStringLiteral("fs"),
                                      QStringLiteral("POS_BIZ_DATE_CHANGE"));
    auto err = std::make_shared<ServiceErrorEvent>(ServiceErrorEvent::SERVICE_ERROR, msg, true);
    EXPECT_EQ(err->errorMessage->faultDetail, "POS_BIZ_DATE_CHANGE");
    ShowErrorMegWndEvent w(ShowErrorMegWndEvent::SHOW_MSG_BIZ_WND, QStringLiteral("信息提醒"), err, msg,
                           QStringLiteral("fs"));
    EXPECT_EQ(w.type(), "show_msg_biz_wnd");
    // The window event's own faultDetail stays empty although the message carries
    // POS_BIZ_DATE_CHANGE; that detail is reached through errorMessage.
    EXPECT_EQ(w.faultDetail, "");
    EXPECT_FALSE(w.onlyOne);
    EXPECT_EQ(w.serviceErrorEvent, err);
    EXPECT_TRUE(err->showAlert);
    EXPECT_EQ(w.errorMessage, msg);
}

} // namespace
