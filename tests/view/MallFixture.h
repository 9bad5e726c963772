#pragma once
// The mall module in the real main window against the test POS server: mall
// bills of menu type "WM" in the server's tables, the mall list under the
// rail entry 商场 with its tiles and its button bar, and the quick cashier's
// member-card panel the header strip slides in, where the cashier finds a
// card by keyword and takes it ("是否替换为新卡结账?" 确定).

#include "view/BillMoney.h"
#include "view/FastFoodFixture.h"

#include "component/TitleTextInput.h"
#include "ruvo/component/List.h"
#include "view/fastfoodforauto/FastFoodVipAutoQueryBase.h"
#include "view/fastfoodtakeaway/FastFoodViewTakeAway.h"
#include "view/fastfoodtakeaway/TableSelectViewFilterViewTakeAway.h"
#include "view/fastfoodtakeaway/TableSelectViewTakeAwayView.h"
#include "view/fastfoodtakeaway/TakeAwayView.h"

class MallFixture : public FastFoodFixture {
protected:
    MallFixture() { mallModule = true; }
    void TearDown() override
    {
        LoadConfig::isSC = QStringLiteral("F");
        mall = nullptr;
        FastFoodFixture::TearDown();
    }
    // A mall bill in the server's tables with unsent lines (code, quantity, amount).
    void seedBill(const QString& accnt, const QString& sta,
                  const std::vector<std::tuple<QString, QString, QString>>& lines, const QString& pccode = "100")
    {
        server->db().exec("INSERT INTO pos_master (hotel_group_id, hotel_id, accnt, tableno, pccode, sta, shift, "
                          "gsts, biz_date, type1, info) VALUES (1, 11, ?, ?, ?, ?, '1', '1', "
                          "'2026-12-27 00:00:00', 'WM', 'TakeAway')",
                          {rt::Value(accnt), rt::Value(accnt.right(4)), rt::Value(pccode), rt::Value(sta)});
        for (const auto& [code, number, amount] : lines)
            server->db().exec("INSERT INTO pos_order (hotel_group_id, hotel_id, accnt, plu_code, descript, number, "
                              "price, amount, flag) VALUES (1, 11, ?, ?, '宫保鸡丁', ?, ?, ?, '0000000000')",
                              {rt::Value(accnt), rt::Value(code), rt::Value(number), rt::Value(amount),
                               rt::Value(amount)});
        server->clearRecords();
    }
    // The mall list as the rail entry 商场 shows it, loaded.
    views::TableSelectViewTakeAwayView* openList()
    {
        // the rail's last entries lie below its visible part: the entry is
        // chosen as a tap chooses it
        auto* home = dynamic_cast<views::TableSelectView*>(LoginView::homeView());
        const int at = int(views::TableSelectView::railLabels().indexOf("商场"));
        if (!home || at < 0)
            return nullptr;
        LoginView::show<views::TableSelectView>();
        home->operationList->setSelectedIndex(at);
        home->operationList->dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE));
        settle();
        ui->advance(350);
        settle();
        auto* list = dynamic_cast<views::TableSelectViewTakeAwayView*>(views::TableSelectView::viewNavigator()->currentView());
        // shown again, it shows the bills of now
        if (list) {
            list->initData();
            settle();
        }
        return list;
    }
    // 点菜 on the listed bill: the mall counter on it.
    views::FastFoodViewTakeAway* orderFromList(const QString& accnt)
    {
        auto* list = openList();
        if (!list)
            return nullptr;
        clickTile(list, accnt);
        pressBar(list, "点菜");
        ui->stepFrames(2);
        settle();
        mall = dynamic_cast<views::FastFoodViewTakeAway*>(LoginView::viewNavigator()->currentView());
        counter = mall;
        return mall;
    }
    // A tap on the bill's header strip, and the 500 ms of the slide.
    void tapStrip()
    {
        // the strip left of its rows
        const QPointF at = counter->header()->localToGlobal(QPointF(30, 50));
        ui->clickAt(at.x(), at.y());
        ui->advance(600);
        ui->stepFrames(2);
    }
    int selectedType() const { return counter->payTypeList()->selectedIndex(); }
    views::FastFoodVipAutoQueryBase* realCardPanel() const
    {
        return mall ? dynamic_cast<views::FastFoodVipAutoQueryBase*>(mall->cardPanel()) : nullptr;
    }
    // The card found in the panel by its number and taken.
    void chooseCard(const QString& card)
    {
        tapStrip();
        auto* p = realCardPanel();
        ASSERT_TRUE(p && mall->cardPanelOpen()) << "the real card panel";
        p->keywordInput()->setText(card);
        press(p->queryButton());
        ui->stepFrames(2);
        settle();
        ASSERT_TRUE(boxShown("是否替换为新卡结账?")) << boxesText();
        ASSERT_TRUE(answer("确定"));
        ui->advance(600);
        settle();
        ASSERT_EQ(mall->cardNoNow, card);
    }
    QString balance(const QString& card)
    {
        return db("SELECT printf('%.2f', amount) FROM member_card WHERE card_no = ?", {rt::Value(card)}).at(0).at(0);
    }
    void expectAddsUp(const QString& accnt, const QString& costs)
    {
        testsupport::expectBillAddsUp([this](const QString& sql, const std::vector<rt::Value>& p) { return db(sql, p); },
                                      accnt, costs);
    }

    views::FastFoodViewTakeAway* mall = nullptr;
};
