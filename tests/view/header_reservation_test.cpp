// The bill header editor links a bill to a reservation through the
// reservation chooser: the day's reservations of the station, the detail of
// one, and "确定", after which the editor asks and the server links the bill.
#include "view/HeaderEditorFixture.h"
#include "view/ReservationSeed.h"

#include "component/AppPageList.h"
#include "shell/ExceptUtil.h"
#include "view/tableselectview/pages/ReserveListColumns.h"
#include "view/tableselectview/pages/ReserveListData.h"
#include "view/tableselectview/pages/TableSelectViewReserveChooseView.h"
#include "view/tableselectview/pages/TableSelectViewReserveInfoView.h"
#include "view/tableselectview/pages/ReservationInstall.h"

namespace headereditor {

namespace {

class BillHeaderReservation : public BillHeaderFixture {
protected:
    void SetUp() override
    {
        BillHeaderFixture::SetUp();
        ExceptUtil::start();
        views::installReservationPages();
        for (const auto& [code, name] : {std::pair{"pos!posRes!resList", "预订列表"},
                                         std::pair{"pos!posCashier!res", "预订详情"},
                                         std::pair{"pos!posCashier!resOpen", "预订登记"}}) {
            define(code, QString::fromUtf8(name));
            grant("ADMIN", code);
        }
        server->db().exec("INSERT INTO pos_station (id, hotel_group_id, hotel_id, code, descript, pccodes) "
                          "VALUES (3502, 1, 11, 'WS01', '前台一号', '100,200')");
        plantReservations(*server);
    }
    std::shared_ptr<views::TableSelectViewReserveChooseView> chooser()
    {
        const auto all = ui->findAll<views::TableSelectViewReserveChooseView>();
        return all.empty() ? nullptr : all.front();
    }
    QStringList numbers()
    {
        QStringList out;
        if (auto c = chooser())
            for (const auto& cell : tiles<views::ReserveListRenderer>(c->list()))
                if (cell->texts().size() > 2 && !cell->texts()[2].isEmpty())
                    out << cell->texts()[2];
        out.sort();
        return out;
    }
    void chooseRow(const QString& number)
    {
        for (const auto& cell : tiles<views::ReserveListRenderer>(chooser()->list()))
            if (cell->texts().size() > 2 && cell->texts()[2] == number) {
                ASSERT_TRUE(ui->click(cell.get()));
                settle();
                return;
            }
        FAIL() << "no row " << number.toStdString();
    }
    template <class T> static std::vector<std::shared_ptr<T>> tiles(ruvo::PageList* list)
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& c : *list->helper().usedItemRenderers)
            if (auto t = std::dynamic_pointer_cast<T>(c))
                out.push_back(t);
        return out;
    }
};

} // namespace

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

} // namespace headereditor
