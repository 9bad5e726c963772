/*
 * Opens message boxes through MessageUtil and checks what they show and report. Text and title go
 * through LocaleUtil's table and alert's values fill the placeholders, while the button captions
 * follow the flags and stay Chinese in en_US too. A pressed button reaches the close handler as
 * the event's detail. Each box is removed before the next one opens, so that they do not pile up
 * in PopUpManager.
 */
#include "LangFixture.h"

#include "ruvo/component/Button.h"
#include "ruvo/core/popup/PopUp.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "support/UiDriver.h"
#include "util/MessageUtil.h"

namespace {

class MessageUtilTest : public LangFixture {};

TEST_F(MessageUtilTest, TextAndTitlePassThroughTheTranslationWithChineseLabels)
{
    auto box = MessageUtil::alert(QStringLiteral("共{0}条"), QString(), QStringList{"3"});
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("共3条"));
    EXPECT_EQ(box->title(), QStringLiteral("提示"));
    EXPECT_EQ(box->okLabel(), QStringLiteral("确定"));
    ruvo::PopUpManager::removePopUp(box);

    LocaleUtil::setLocale(QStringLiteral("en_US"));
    LocaleUtil::table().insert(QStringLiteral("出错了"), QStringLiteral("Failed {0}"));
    LocaleUtil::table().insert(QStringLiteral("系统提示"), QStringLiteral("System"));
    // The text is sought without its punctuation, as 出错了, and the value goes into the translated
    // entry: "Failed {0}" becomes "Failed twice".
    box = MessageUtil::alert(QStringLiteral("出错了!"), QStringLiteral("系统提示"), QStringList{"twice"},
                             MessageUtil::YES | MessageUtil::NO);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Failed twice"));
    EXPECT_EQ(box->title(), QStringLiteral("System"));
    EXPECT_EQ(box->okLabel(), QStringLiteral("是"));
    EXPECT_EQ(box->cancelLabel(), QStringLiteral("否"));
    ruvo::PopUpManager::removePopUp(box);

    box = MessageUtil::show(QStringLiteral("x"), QStringLiteral("t"), MessageUtil::OK | MessageUtil::CANCEL);
    EXPECT_EQ(box->okLabel(), QStringLiteral("确定"));
    EXPECT_EQ(box->cancelLabel(), QStringLiteral("取消"));
    ruvo::PopUpManager::removePopUp(box);
}

TEST_F(MessageUtilTest, CloseHandlerHearsThePressedButtonAndNonModalIsHonoured)
{
    testsupport::UiDriver ui;
    // heard is the flag of the pressed button: YES 1, NO 2, OK 4, CANCEL 8. A box is modal unless
    // NONMODAL is among the flags.
    const struct {
        unsigned flags;
        bool pressOk;
        int heard;
        bool modal;
    } cases[] = {
        {MessageUtil::YES | MessageUtil::NO, true, 1, true},
        {MessageUtil::YES | MessageUtil::NO, false, 2, true},
        {MessageUtil::OK | MessageUtil::CANCEL, true, 4, true},
        {MessageUtil::OK | MessageUtil::CANCEL | MessageUtil::NONMODAL, false, 8, false},
    };
    for (const auto& c : cases) {
        // No button has this value, so a handler that was not called shows up.
        int heard = -1;
        auto box = MessageUtil::alert(QStringLiteral("继续吗"), QStringLiteral("系统提示"), std::nullopt, c.flags,
                                      nullptr, [&](ruvo::UIEvent& e) { heard = e.detail; });
        ASSERT_TRUE(box);
        ui.stepFrames(2);
        auto* wrapper = dynamic_cast<ruvo::PopUp*>(box->parent());
        ASSERT_TRUE(wrapper) << c.flags;
        EXPECT_EQ(wrapper->modal, c.modal) << c.flags;
        ASSERT_TRUE(ui.click(c.pressOk ? box->okButtonNode() : box->cancelButtonNode())) << c.flags;
        EXPECT_EQ(heard, c.heard) << c.flags;
        ruvo::PopUpManager::removePopUp(box);
    }
}

} // namespace
