// The counter's bill panel: slid in by a tap on the header strip, the bill's
// discount mode, last user, company, card and remark; a card chosen in the
// member lookup written into the header with its discount mode; "保存" under
// its right writes the header, closes the panel and has the counter send and
// compute the bill again, with the payment choice and an open form dropped.
#include "view/FastFoodFixture.h"

#include "shell/UserPosAuthUtil.h"

#include "component/CusTextInput.h"
#include "component/TitleDropDownList2.h"
#include "component/TitleTextInput.h"
#include "ruvo/manager/PopUpManager.h"
#include "view/fastfood/FastFoodTableInfoView.h"
#include "view/tableopenview/QueryView.h"

namespace {

class FastFoodInfo : public FastFoodFixture {
protected:
    void SetUp() override
    {
        FastFoodFixture::SetUp();
        if (HasFatalFailure())
            return;
        // the seed defines the right and gives it to another user
        grant(UserManager::getUserCode(), "pos!posCashier!masterEdit");
    }
    views::FastFoodTableInfoView* slideIn()
    {
        EXPECT_TRUE(ui->click(counter->header()));
        ui->advance(600);
        settle();
        // the mode list fills in the background
        until([] { return false; }, 300);
        settle();
        EXPECT_TRUE(counter->infoOpen());
        return counter->infoPanel();
    }
    std::shared_ptr<views::QueryView> lookup()
    {
        for (const auto& q : ui->findAll<views::QueryView>())
            if (q->isPopUp())
                return q;
        return nullptr;
    }
    void chooseIn(views::QueryView& q, const QString& key)
    {
        ASSERT_TRUE(ui->click(q.keyInput()));
        ui->stepFrame();
        q.keyInput()->setText(QString());
        ui->type(key);
        ui->stepFrames(2);
        press(q.button("查询"));
        for (const auto& cell : *q.list()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get()); r && r->index() == 0) {
                ASSERT_TRUE(ui->click(cell));
                ui->stepFrames(2);
            }
        press(q.button("确定"));
    }
};

} // namespace

TEST_F(FastFoodInfo, ACardWithAModeIsSavedAndTheBillComputedAgain)
{
    ASSERT_TRUE(open());
    const QString accnt = counter->accnt;
    server->db().exec("UPDATE pos_master SET modify_user = 'ADMIN', info = '打包' WHERE accnt = ?", {rt::Value(accnt)});
    fillMenu();
    tapDish("0101");
    tapType("人民币现金");
    ASSERT_EQ(counter->checkOutAmount(), "38.00");
    auto* panel = slideIn();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->modeText(), "");
    EXPECT_EQ(panel->staffText(), "ADMIN");
    EXPECT_EQ(panel->remarkText(), "打包");
    EXPECT_FALSE(panel->remarkField()->editable());
    QStringList asked;
    for (const auto& c : server->callsTo("getDataBySql"))
        asked << c.arg(0).toString();
    EXPECT_TRUE(asked.contains("SELECT code, descript FROM code_base WHERE parent_code = 'pos_desc_mode' AND "
                               "hotel_group_id = 1 AND hotel_id = 11"))
        << asked.join(" | ").toStdString();
    shot("fastfood_info_panel");

    ASSERT_TRUE(ui->click(panel->memberField()));
    settle();
    auto q = lookup();
    ASSERT_TRUE(q);
    chooseIn(*q, "VIP");
    EXPECT_EQ(panel->memberText(), "VIP001/金卡");
    EXPECT_EQ(panel->modeText(), "会员八折");
    EXPECT_EQ(counter->posMaster()->cardno(), "VIP001");
    EXPECT_EQ(calls("updateCode"), 0);

    // the payment type chosen before the save is dropped with its amount
    const int sent = calls("updateOrderToDetail");
    press(panel->saveButton());
    ui->advance(600);
    settle();
    EXPECT_FALSE(counter->infoOpen());
    ASSERT_EQ(calls("updateCode"), 1);
    EXPECT_EQ(billCell(accnt, "mode"), "M1");
    EXPECT_EQ(billCell(accnt, "cardno"), "VIP001");
    EXPECT_EQ(calls("updateOrderToDetail"), sent + 1);
    EXPECT_GE(calls("updateGetPosMasterDtoForCo"), 1);
    EXPECT_EQ(counter->payTypeList()->selectedIndex(), -1);
    EXPECT_FALSE(counter->isRpcCheckOut());
    // a posting now asks for a payment type first
    press(counter->okButton());
    EXPECT_EQ(boxes(), onlyBox("请先选择付款方式!", "提示"));
}

// Without the right the save is refused in words and nothing is written;
// "返回" closes without saving.
TEST_F(FastFoodInfo, SaveNeedsTheRightToEditTheHeader)
{
    ASSERT_TRUE(open());
    withdraw(UserManager::getUserCode(), "pos!posCashier!masterEdit");
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode2("pos!posCashier!masterEdit").posAuth != nullptr, true);
    auto* panel = slideIn();
    ASSERT_TRUE(panel);
    press(panel->saveButton());
    EXPECT_EQ(boxes(), onlyBox("您的权限不足！\n权限代码：pos!posCashier!masterEdit 权限描述：修改主单", "提示信息:"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCode"), 0);
    EXPECT_TRUE(counter->infoOpen());
    press(panel->backButton());
    ui->advance(600);
    settle();
    EXPECT_FALSE(counter->infoOpen());
    EXPECT_EQ(calls("updateCode"), 0);
}
