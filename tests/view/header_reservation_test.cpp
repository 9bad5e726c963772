// The bill header editor links a bill to a reservation through the
// reservation chooser: the day's reservations of the station, the detail of
// one, and "确定", after which the editor asks and the server links the bill.
#include "view/ReserveChooserFixture.h"

#include "component/TitleDropDownList2.h"

namespace headereditor {

// A tap on "预订号:" of a bill without a reservation opens the chooser at
// 1024 × 738 with the day's reservations; "确定" without a choice asks for
// one; a chosen reservation goes back to the editor, which asks and links
// the bill on the server; the chooser is gone.
TEST_F(BillHeaderReservation, TheChooserLinksTheBillToTheChosenReservation)
{
    addBill({});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    ASSERT_TRUE(ui->click(e->input("预订号:")));
    settle();
    auto c = chooser();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->width(), 1024);
    EXPECT_EQ(c->height(), 738);
    ui->advance(views::TableSelectViewReserveChooseView::kSelfLoadMs);
    settle();
    EXPECT_EQ(numbers(), (QStringList{"R2612270001", "R2612270101", "R2612270102", "R2612270103", "R2612270104",
                                      "R2612270105"}));
    // the chooser asks for the list without the deposits
    const QString sql = server->callsTo("getResList").back().arg(0).toString();
    EXPECT_FALSE(sql.contains("pos_pay")) << sql.toStdString();
    EXPECT_FALSE(ui->savePng("reservation_chooser").isEmpty());

    ASSERT_TRUE(ui->click(c->button("确定")));
    settle();
    EXPECT_EQ(boxes(), onlyBox("请选择需要关联的预订单", "提示")) << boxesText();
    answer();
    EXPECT_TRUE(chooser());

    // the detail of a reservation, and back
    chooseRow("R2612270103");
    ASSERT_TRUE(ui->click(c->button("详情")));
    settle();
    ASSERT_TRUE(c->infoPanel()->visible());
    EXPECT_FALSE(c->buttonBar()->visible());
    EXPECT_EQ(c->infoPanel()->rowText("名称:"), "赵先生");
    EXPECT_FALSE(ui->savePng("reservation_chooser_detail").isEmpty());
    const auto loads = server->callsTo("getResList").size();
    // the panel's own loads may start in the frames after the answer: their mask down first
    ASSERT_TRUE(until([] {
        auto* mask = widgets::LoadingView::getInstance();
        return Service::num == 0 && (!mask || !mask->isShown());
    }));
    ASSERT_TRUE(ui->click(c->infoPanel()->button("返回")));
    settle();
    EXPECT_FALSE(c->infoPanel()->visible());
    EXPECT_TRUE(c->buttonBar()->visible());
    EXPECT_EQ(server->callsTo("getResList").size(), loads + 1);

    // the registered one is chosen as well; its state goes with the event
    EXPECT_EQ(views::reservelist::text(c->list()->selectedItem(), "accnt"), "R2612270103");
    ASSERT_TRUE(ui->click(c->button("确定")));
    settle();
    EXPECT_FALSE(chooser()) << "gone";
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("是否确认关联此订单?", "提示", {"确定", "取消"})}))
        << boxesText();
    answer("确定");
    settle();
    const auto linked = db("SELECT IFNULL(resno, '') FROM pos_master WHERE accnt = ?", {rt::Value(kAccnt)});
    ASSERT_EQ(linked.size(), 1u);
    EXPECT_EQ(linked[0][0], "R2612270103");
}

// A tap on "预订号:" of a bill that has a reservation number shows that
// reservation's detail as a pop-up over the editor, whose buttons hide; the
// server is asked for the record by number in the bill's hotel. "返回"
// takes the panel off and gives the buttons back; a second tap shows the
// same panel again, filled anew. No chooser opens.
TEST_F(BillHeaderReservation, TheHeaderOfAReservedBillShowsItsReservation)
{
    addBill({{"resno", "R2612270101"}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->button("保存"));
    ASSERT_TRUE(e->button("保存")->visible());
    server->clearRecords();
    ASSERT_TRUE(ui->click(e->input("预订号:")));
    settle();
    EXPECT_FALSE(chooser());
    const auto asked = server->callsTo("getCodeDetailHistory");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].arg(0).toString(), "PosRes");
    EXPECT_EQ(asked[0].arg(1).get("accnt").toString(), "R2612270101");
    EXPECT_EQ(asked[0].arg(1).get("hotelGroupId").toString(), "1");
    EXPECT_EQ(asked[0].arg(1).get("hotelId").toString(), "11");
    auto panel = ui->find<views::TableSelectViewReserveInfoView>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isPopUp());
    EXPECT_TRUE(testsupport::UiDriver::isShown(panel.get()));
    EXPECT_EQ(panel->rowText("名称:"), "李女士");
    EXPECT_EQ(panel->rowText("预订号:"), "R2612270101");
    EXPECT_EQ(panel->rowText("主桌/辅桌号:"), "L05/L06");
    EXPECT_EQ(panel->rowText("餐饮喜好:"), "少辣");
    // centred in the window
    EXPECT_EQ(panel->x(), (ui->stage().stageWidth() - panel->width()) / 2);
    for (const char* label : {"保存", "消单"})
        if (auto* b = e->button(label)) {
            EXPECT_FALSE(b->visible()) << label;
        }
    // the panel's pickers load before the operator's next tap
    ASSERT_TRUE(until([] {
        auto* mask = widgets::LoadingView::getInstance();
        return Service::num == 0 && (!mask || !mask->isShown());
    }));
    ui->stepFrames(2);
    EXPECT_FALSE(ui->savePng("reservation_header_detail").isEmpty());

    ASSERT_TRUE(ui->click(panel->button("返回")));
    settle();
    EXPECT_FALSE(panel->isPopUp());
    EXPECT_FALSE(testsupport::UiDriver::isShown(panel.get()));
    EXPECT_TRUE(e->button("保存")->visible());

    // the record changed on the server meanwhile: the second tap shows it
    server->db().exec("UPDATE pos_res SET res_name = '李女士二' WHERE accnt = 'R2612270101'");
    ASSERT_TRUE(ui->click(e->input("预订号:")));
    settle();
    auto again = ui->find<views::TableSelectViewReserveInfoView>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again.get(), panel.get()) << "one panel for the editor's life";
    EXPECT_TRUE(again->isPopUp());
    EXPECT_EQ(again->rowText("名称:"), "李女士二");
    EXPECT_EQ(ui->findAll<views::TableSelectViewReserveInfoView>().size(), 1u);
    EXPECT_FALSE(chooser());
}

// A reservation number the server no longer knows: the tap shows no panel
// (neither empty nor the reservation shown before) and the editor keeps its
// buttons.
TEST_F(BillHeaderReservation, AReservationTheServerNoLongerHasShowsNoPanel)
{
    addBill({{"resno", "R2612270101"}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    ASSERT_TRUE(ui->click(e->input("预订号:")));
    settle();
    auto panel = ui->find<views::TableSelectViewReserveInfoView>();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->rowText("名称:"), "李女士");
    ASSERT_TRUE(until([] {
        auto* mask = widgets::LoadingView::getInstance();
        return Service::num == 0 && (!mask || !mask->isShown());
    }));
    ASSERT_TRUE(ui->click(panel->button("返回")));
    settle();
    ASSERT_FALSE(panel->isPopUp());

    server->db().exec("DELETE FROM pos_res WHERE accnt = 'R2612270101'");
    server->clearRecords();
    ASSERT_TRUE(ui->click(e->input("预订号:")));
    settle();
    EXPECT_EQ(server->callsTo("getCodeDetailHistory").size(), 1);
    EXPECT_FALSE(panel->isPopUp()) << "shows " << panel->rowText("名称:").toStdString();
    EXPECT_FALSE(testsupport::UiDriver::isShown(panel.get()));
    EXPECT_TRUE(e->button("保存")->visible());
    EXPECT_FALSE(chooser());
}

// The header makes its panel on the tap and hands it the reservation before
// the panel's pickers have their entries: each picker shows the
// reservation's choice on the stage once the entries arrive, and keeps it
// when the panel is shown again.
TEST_F(BillHeaderReservation, TheHeaderPanelsPickersShowTheReservationsChoices)
{
    addBill({{"resno", "R2612270101"}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    const std::pair<const char*, const char*> pickers[] = {
        {"营业点:", "大堂吧"}, {"优惠模式:", "会员九折"}, {"销售员:", "周经理"},
        {"类别:", "宴会"},     {"市场:", "散客"},         {"来源:", "电话预订"},
    };
    for (const char* round : {"first", "second"}) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(ui->click(e->input("预订号:")));
        settle();
        auto panel = ui->find<views::TableSelectViewReserveInfoView>();
        ASSERT_TRUE(panel);
        ASSERT_TRUE(until([] {
            auto* mask = widgets::LoadingView::getInstance();
            return Service::num == 0 && (!mask || !mask->isShown());
        }));
        ui->stepFrames(2);
        for (const auto& [label, shown] : pickers) {
            auto* row = panel->pickerRow(QString::fromUtf8(label));
            ASSERT_TRUE(row) << label;
            EXPECT_TRUE(testsupport::UiDriver::isShown(row)) << label;
            EXPECT_TRUE(ui->visibleTexts(row).contains(QString::fromUtf8(shown)))
                << label << " shows " << ui->visibleTexts(row).join('|').toStdString();
            EXPECT_EQ(views::reservelist::text(row->selectedItem(), "descript"), QString::fromUtf8(shown)) << label;
        }
        if (round == std::string("first"))
            EXPECT_FALSE(ui->savePng("reservation_header_pickers").isEmpty());
        ASSERT_TRUE(ui->click(panel->button("返回")));
        settle();
        ASSERT_FALSE(panel->isPopUp());
    }
}

} // namespace headereditor
