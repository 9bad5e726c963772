#include "LangFixture.h"

#include "ruvo/manager/PopUpManager.h"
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

} // namespace
