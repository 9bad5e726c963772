// The reservation's detail panel opened from the list's "详情": its rows as
// the server stores the reservation, the deposit list, registration from
// the panel, and "返回".
#include "view/ReservationFixture.h"

#include "component/NoButton.h"
#include "component/TitleDropDownList2.h"
#include "component/TitleTextInput.h"
#include "entity/PosPay.h"
#include "entity/PosRes.h"
#include "util/config/StaticVar.h"

namespace {

class ReservationDetail : public ReservationFixture {
protected:
    void TearDown() override
    {
        StaticVar::isCloud = false;
        ReservationFixture::TearDown();
    }
    int infoEvents = 0;
    void countInfoEvents(views::TableSelectViewReserveInfoView* panel)
    {
        panel->addEventListener(views::TableSelectViewReserveInfoView::RES_INFO_EVENT,
                                [this](rt::Event&) { ++infoEvents; });
    }
};

} // namespace

// "详情" asks the server for the chosen reservation by id and shows every
// row of it, the pickers by the descriptions of their codes; the footer
// buttons hide while the panel stands. The price basis shows its unit, and
// a reservation without one shows an empty row also after one with it.
TEST_F(ReservationDetail, TheRowsShowTheStoredReservation)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    server->clearRecords();
    action("详情");
    EXPECT_TRUE(server->callsTo("getCodeDetail").isEmpty()) << "nothing chosen";

    auto* panel = openDetail("R2612270101");
    ASSERT_TRUE(panel);
    ASSERT_EQ(server->callsTo("getCodeDetail").size(), 1);
    EXPECT_EQ(server->callsTo("getCodeDetail")[0].arg(0).get("id").toString(), "9351");
    EXPECT_FALSE(list->buttonBar()->visible());
    const std::pair<const char*, const char*> rows[] = {
        {"名称:", "李女士"},          {"预订号:", "R2612270101"}, {"人数:", "8"},
        {"营业点:", "大堂吧"},         {"主桌/辅桌号:", "L05/L06"}, {"手机号:", "13900000011"},
        {"班次:", "1"},              {"优惠模式:", "会员九折"},   {"销售员:", "周经理"},
        {"类别:", "宴会"},            {"市场:", "散客"},         {"来源:", "电话预订"},
        {"标准桌数:", "1"},           {"标准金额:", "1888.00"},   {"标准类型:", "/桌"},
        {"备注信息:", "ADMIN/靠窗 生日宴"}, {"宾客:", "李女士"},   {"餐饮喜好:", "少辣"},
        {"协议单位:", "星河科技"},      {"会员:", "VIP0001/金卡"},
    };
    for (const auto& [label, shown] : rows)
        EXPECT_EQ(panel->rowText(label), shown) << label;
    EXPECT_FALSE(panel->textRow("名称:")->editable());
    EXPECT_FALSE(panel->textRow("预订号:")->editable());
    EXPECT_TRUE(panel->textRow("人数:")->editable());
    EXPECT_FALSE(panel->textRow("宾客:")->useSoftKeyBoard());
    EXPECT_FALSE(ui->savePng("reservation_detail_A").isEmpty());

    struct Case {
        const char* number;
        const char* unit;
        const char* member;
        const char* tables;
        const char* png;
    } cases[] = {
        {"R2612270102", "/人", "VIP0002", "/", "reservation_detail_B"},
        {"R2612270103", "/场", "", "B06/", "reservation_detail_C"},
        {"R2612270104", "/天", "", "L06/", "reservation_detail_D"},
        {"R2612270105", "", "", "L07/", "reservation_detail_none"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(panel->button("返回"));
        press(panel->button("返回"));
        settle();
        ASSERT_TRUE(openDetail(c.number)) << c.number;
        EXPECT_EQ(panel->rowText("标准类型:"), c.unit) << c.number;
        EXPECT_EQ(panel->rowText("会员:"), c.member) << c.number;
        EXPECT_EQ(panel->rowText("主桌/辅桌号:"), c.tables) << c.number;
        EXPECT_FALSE(ui->savePng(c.png).isEmpty());
    }
    // each picker shows the last reservation's choice alone; no amount shows empty
    EXPECT_EQ(panel->rowText("营业点:"), "大堂吧");
    EXPECT_EQ(panel->rowText("优惠模式:"), "会员九折");
    EXPECT_EQ(panel->rowText("销售员:"), "周经理");
    EXPECT_EQ(panel->rowText("标准金额:"), "");
    // empty market and source: the pickers show nothing
    EXPECT_EQ(panel->rowText("市场:"), "");
    EXPECT_EQ(panel->rowText("来源:"), "");
    EXPECT_EQ(panel->rowText("类别:"), "");
}

// "返回" hides the panel, shows the buttons again and reloads the list with
// the default query; what was typed into a row is not sent anywhere.
TEST_F(ReservationDetail, BackHidesThePanelAndReloads)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    auto* panel = openDetail("R2612270105");
    ASSERT_TRUE(panel);
    countInfoEvents(panel);
    panel->textRow("人数:")->setText("20");
    const int before = listLoads();
    server->clearRecords();
    press(panel->button("返回"));
    settle();
    EXPECT_EQ(infoEvents, 1);
    EXPECT_FALSE(panel->visible());
    EXPECT_TRUE(list->buttonBar()->visible());
    EXPECT_EQ(server->callsTo("getResList").size(), 1);
    EXPECT_EQ(listLoads(), 1);
    (void)before;
    EXPECT_TRUE(server->callsTo("updateDataBySql").isEmpty());
    EXPECT_EQ(resField("R2612270105", "gsts"), "2");
}

// An id the server does not know: the panel stays hidden, the buttons stay.
TEST_F(ReservationDetail, AnUnknownReservationShowsNoPanel)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    choose("R2612270105");
    server->db().exec("DELETE FROM pos_res WHERE accnt = 'R2612270105'");
    action("详情");
    EXPECT_FALSE(list->infoPanel()->visible());
    EXPECT_TRUE(list->buttonBar()->visible());
    EXPECT_TRUE(boxes().empty()) << boxesText();
}

// "定金查询" lists the deposits of the reservation number in every state,
// through the cloud's operation on a cloud deployment and the hotel's
// otherwise, with the same filter; "返回" closes the list.
TEST_F(ReservationDetail, TheDepositListAsksTheDeploymentsOperation)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    auto* panel = openDetail("R2612270101");
    ASSERT_TRUE(panel);
    for (const bool cloud : {false, true}) {
        StaticVar::isCloud = cloud;
        server->clearRecords();
        press(panel->button("定金查询"));
        settle();
        auto deposits = depositList();
        ASSERT_TRUE(deposits) << cloud;
        const char* op = cloud ? "getResPayList" : "getResPayRemoteList";
        ASSERT_EQ(server->callsTo(op).size(), 1) << op;
        EXPECT_TRUE(server->callsTo(cloud ? "getResPayRemoteList" : "getResPayList").isEmpty());
        const rt::Value filter = server->callsTo(op)[0].arg(0);
        EXPECT_EQ(filter.get("accnt").toString(), "R2612270101");
        EXPECT_EQ(filter.get("hotelGroupId").toString(), "1");
        EXPECT_EQ(filter.get("hotelId").toString(), "11");
        EXPECT_TRUE(filter.get("sta").isNullOrUndefined() || filter.get("sta").toString().isEmpty());
        QStringList shown;
        for (const auto& c : tiles<views::PosPayGetListRenderer>(deposits->list()))
            if (!c->texts().value(3).isEmpty())
                shown << c->texts().join("|");
        EXPECT_EQ(shown, (QStringList{"1|人民币|500.00|DJ260001|定金", "2|微信支付|300.00|DJ260002|补交",
                                      "3|支付宝|200.00|DJ260003|已冲销"}));
        if (!cloud) {
            EXPECT_FALSE(ui->savePng("reservation_deposits").isEmpty());
        }
        press(deposits->backButton());
        settle();
        EXPECT_FALSE(depositList()) << "closed";
    }
}

// A deposit filter without a reservation number asks nothing: an empty list.
TEST_F(ReservationDetail, ADepositListWithoutNumberAsksNothing)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    auto* panel = openDetail("R2612270105");
    ASSERT_TRUE(panel);
    auto res = std::make_shared<model::PosRes>();
    res->setResName("无号");
    panel->setPosRes(res);
    ui->stepFrames(2);
    settle();
    server->clearRecords();
    ASSERT_TRUE(panel->visible()) << boxesText();
    ASSERT_TRUE(panel->button("定金查询"));
    ASSERT_TRUE(panel->button("定金查询")->visible());
    press(panel->button("定金查询"));
    settle();
    ASSERT_TRUE(depositList());
    EXPECT_TRUE(server->calls().isEmpty());
    EXPECT_EQ(depositList()->list()->dataProvider()->length(), 0u);
}

// Registration from the panel runs the same checks; the answer's box
// stands while the owner hears "resInfoEvent" once and the panel is gone;
// the bill opens with the stored values, not the typed guest count.
TEST_F(ReservationDetail, RegisterFromThePanelSendsTheEventOnceWithTheBoxOpen)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    auto* panel = openDetail("R2612270103");
    ASSERT_TRUE(panel);
    countInfoEvents(panel);
    server->clearRecords();
    press(panel->button("登记"));
    EXPECT_EQ(boxes(), onlyBox("该订单已经登记!", "提示")) << boxesText();
    answer();
    EXPECT_TRUE(server->callsTo("updateResNewMaster").isEmpty());
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(infoEvents, 0);

    press(panel->button("返回"));
    settle();
    ASSERT_TRUE(openDetail("R2612270105"));
    panel->textRow("人数:")->setText("20");
    infoEvents = 0;
    press(panel->button("登记"));
    settle();
    ASSERT_EQ(server->callsTo("updateResNewMaster").size(), 1);
    EXPECT_EQ(infoEvents, 1);
    EXPECT_FALSE(panel->visible());
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes()[0].title, "登记成功");
    const auto bill = db("SELECT tableno, pccode, IFNULL(gsts, '') FROM pos_master WHERE resno = 'R2612270105'");
    ASSERT_EQ(bill.size(), 1u);
    EXPECT_EQ(bill[0][0], "L07");
    EXPECT_EQ(bill[0][1], "200");
    EXPECT_NE(bill[0][2], "20.00");
    answer("否");
    settle();
    EXPECT_TRUE(list->buttonBar()->visible());
}
