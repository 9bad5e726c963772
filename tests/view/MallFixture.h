#pragma once
// The mall module in the real main window against the test POS server: mall
// bills of menu type "WM" in the server's tables, the mall list under the
// rail entry 商场 with its tiles and its button bar, and a stand-in for the
// quick cashier's member-card panel that passes a chosen card on as the
// panel does ("queryCardChangeEvent", then "ui_close").

#include "view/FastFoodFixture.h"

#include "event/QueryViewEvent.h"
#include "ruvo/component/List.h"
#include "shell/IOpenerFields.h"
#include "view/fastfoodtakeaway/FastFoodViewTakeAway.h"
#include "view/fastfoodtakeaway/TableSelectViewFilterViewTakeAway.h"
#include "view/fastfoodtakeaway/TableSelectViewTakeAwayView.h"
#include "view/fastfoodtakeaway/TakeAwayView.h"

class CardPanelStandIn : public ruvo::UIComponent, public IOpenerFields {
public:
    bool setOpenerField(const QString& name, const rt::Value& value) override
    {
        resets << name + "=" + value.toString();
        return name == "cardNoNow" || name == "cardNoOld";
    }
    bool runOpenerOperation(const QString&) override { return false; }
    // The operator chooses a card in the panel.
    void choose(const QString& cardNo, const QString& descript, const QString& posMode, const QString& amount,
                const QString& saldid = QString(), const QString& salesdescript = QString())
    {
        auto e = std::make_shared<model::QueryViewEvent>(views::FastFoodViewTakeAway::CARD_CHANGE_EVENT);
        e->accnt = cardNo;
        e->descript = descript;
        e->posMode = posMode;
        e->amount = amount;
        e->saldid = saldid;
        e->salesdescript = salesdescript;
        dispatchEvent(e);
        dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CLOSE));
    }
    QStringList resets;
};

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
    void clickTile(views::TableSelectViewTakeAwayView* list, const QString& accnt)
    {
        for (const auto& c : *list->tableList->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(c.get());
                r && r->data().asArray() && r->data().asArray()->at(10).toString() == accnt) {
                ASSERT_TRUE(ui->click(c));
                ui->stepFrames(2);
                return;
            }
        FAIL() << "no tile " << accnt.toStdString();
    }
    void pressBar(views::TableSelectViewTakeAwayView* list, const QString& label)
    {
        auto* b = list->button(label);
        ASSERT_TRUE(b) << label.toStdString();
        press(b);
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
    void withCardPanel() { ScreenRegistry::add<CardPanelStandIn>(views::FastFoodViewTakeAway::CARD_PANEL); }
    CardPanelStandIn* cardPanel() const { return mall ? dynamic_cast<CardPanelStandIn*>(mall->cardPanel()) : nullptr; }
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

    views::FastFoodViewTakeAway* mall = nullptr;
};
