// The checkout's payment info panel: the captions of each layout, the facts
// the member and account forms write into it, and what a new layout keeps.

#include "support/AppFixture.h"

#include "ruvo/manager/PopUpManager.h"
#include "shell/ScreenRegistry.h"
#include "view/checkoutview/CheckOutPmsAddView.h"

namespace {

using views::CheckOutPmsAddView;

// Drives one payment info panel through the name-based field writes its opener uses. The panel is
// created from the screen registry and shown as a pop-up. Each test writes addType to choose a
// layout, then writes facts and reads them back. A layout has to come before its facts, because
// writing addType empties the value areas.
class PmsAdd : public testsupport::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        installAssets();
        const auto* cls = ScreenRegistry::find("CheckOutPmsAddView");
        ASSERT_TRUE(cls);
        panel = std::dynamic_pointer_cast<CheckOutPmsAddView>(cls->create());
        ASSERT_TRUE(panel);
        panel->setX(20);
        panel->setY(60);
        ruvo::PopUpManager::addPopUp(panel);
        ui->stepFrames(2);
    }
    void TearDown() override
    {
        // The pop-up is removed while the panel pointer is still set, and both go before the base
        // fixture is torn down.
        ruvo::PopUpManager::removePopUp(panel.get());
        panel.reset();
        AppFixture::TearDown();
    }
    void write(const QString& fact, const QString& value)
    {
        // A failed ASSERT here returns from write() only; the calling test carries on.
        ASSERT_TRUE(panel->setOpenerField(fact, rt::Value(value))) << fact.toStdString();
        ui->stepFrames(1);
    }
    std::shared_ptr<CheckOutPmsAddView> panel;
};

TEST_F(PmsAdd, EachLayoutShowsItsCaptionsAndTheFactsWrittenToIt)
{
    struct Case {
        const char* type;
        // Compared by position, so the two empty captions of AR count: its list has seven entries.
        QStringList captions;
        std::vector<std::pair<QString, QString>> facts;   // written, then read back as shown
    };
    const Case cases[] = {
        {"FO",
         {"名称", "余额", "信用", "市场", "来源", "特殊要求", "备注", "结账提醒"},
         {{"descript", "张三"}, {"amount", "1200.00"}, {"credit", "5000.00"}, {"market", "散客"}, {"src", "前台"},
          {"specials", "[VIP]无烟"}, {"remark", "常住客人"}, {"msgcog", "离店前结清"}}},
        {"AR",
         {"名称", "描述2", "联系人", "信用", "", "", "备注"},
         {{"descript", "某某公司"}, {"name2", "协议单位"}, {"linkMan", "李四"}, {"credit", "20000.00"},
          {"remark", "月结"}}},
        {"VP",
         {"会员计划", "会员等级", "销售员", "折扣模式", "临时卡号", "备注"},
         {{"cardTypeDes", "储值卡"}, {"cardLevelDes", "金卡"}, {"salesdescript", "王五"}, {"posModeDescript", "九折"},
          {"tempCardNo", "T0001"}, {"remark", "生日当月"}}},
        {"CAH",
         {"会员名称", "会员卡号", "生效时间", "失效时间", "联系方式"},
         {{"descript", "赵六"}, {"cardNo", "8800001"}, {"beginDate", "2026-01-01 00:00:00"},
          {"endDate", "2026-12-31 23:59:59"}, {"mobile", "13800000000"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        write("addType", c.type);
        EXPECT_EQ(panel->addType(), c.type);
        EXPECT_EQ(panel->captions(), c.captions);
        for (const auto& [fact, value] : c.facts) {
            // Checked before the write, so text left by the previous layout would show up. For
            // example, remark is "常住客人" under FO and must read "" once AR is chosen.
            EXPECT_EQ(panel->shownValue(fact), "") << "a new layout starts empty";
            write(fact, value);
            EXPECT_EQ(panel->shownValue(fact), value) << fact.toStdString();
        }
        // Wrapped in QString so that the text is compared, not two char pointers.
        if (QString(c.type) == "AR") {
            // Only "F" gives the non-permanent text; an empty value reads the same as "T".
            for (const auto& [permanent, shown] : std::vector<std::pair<QString, QString>>{
                     {"F", "非永久账户"}, {"T", "永久账户"}, {"", "永久账户"}}) {
                write("isPermanent", permanent);
                EXPECT_EQ(panel->shownValue("isPermanent"), shown);
            }
            // Here the empty value falls on the other side: only "1" means no limit.
            for (const auto& [limit, shown] : std::vector<std::pair<QString, QString>>{
                     {"1", "无限额"}, {"0", "有限额"}, {"", "有限额"}}) {
                write("limitType", limit);
                EXPECT_EQ(panel->shownValue("limitType"), shown);
            }
            // The loops above end on empty values, so both facts are set again for the picture
            // saved below.
            write("isPermanent", "F");
            write("limitType", "1");
        }
        ui->stepFrames(2);
        EXPECT_FALSE(ui->savePng(QString("payforms_info_panel_%1").arg(c.type)).isEmpty());
        // writing the same layout again empties every value area
        write("addType", c.type);
        for (const auto& [fact, value] : c.facts)
            EXPECT_EQ(panel->shownValue(fact), "") << fact.toStdString();
    }
}

TEST_F(PmsAdd, FactsOutsideTheLayoutAreKeptAndShowNothing)
{
    // never given a layout: nothing shown, whatever is written
    write("descript", "张三");
    EXPECT_TRUE(panel->captions().isEmpty());
    EXPECT_EQ(panel->numChildren(), 0);
    // fact() returns what was written, even when no layout shows it.
    EXPECT_EQ(panel->fact("descript"), "张三");

    write("addType", "VP");
    write("amount", "99.00");
    EXPECT_EQ(panel->shownValue("amount"), "");
    EXPECT_EQ(panel->fact("amount"), "99.00");
    write("addType", "FO");
    // FO does show amount, yet the 99.00 written under VP stays out until it is written again.
    EXPECT_EQ(panel->shownValue("amount"), "") << "an earlier write is not shown again";
    // An unknown type removes the children that FO had built.
    write("addType", "XX");
    EXPECT_EQ(panel->numChildren(), 0);
    // Called directly because write() asserts success, and an unknown field name must return
    // false.
    EXPECT_FALSE(panel->setOpenerField("nothing", rt::Value(QString("x"))));
}

} // namespace
