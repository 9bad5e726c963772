#pragma once
// The split-bill screen opened from the table map's 分单 in the home frame
// against the test server (A02's bill part paid, so that the map offers 分单),
// with what its tests read and press.

#include "HomeFixture.h"

#include "component/TitleTextInput.h"
#include "component/AppSearchTextInput.h"
#include "component/YesButton.h"
#include "renderer/HaveOrderListRenderer.h"
#include "renderer/TableListRenderer.h"
#include "ruvo/component/Button.h"
#include "view/historyview/SplitBillView.h"
#include "view/historyview/SplitNumberSelectPanel.h"
#include "view/historyview/SplitAmountSelectPanel.h"
#include "view/orderview/OrderViewTableHeader.h"

class SplitBillFixture : public HomeFixture {
protected:
    using Columns = views::SplitBillColumns;

    void SetUp() override
    {
        HomeFixture::SetUp();
        ASSERT_TRUE(enterHome());
        settle();
        // A02's bill is part paid: the map offers 分单 for it
        payPart(QStringLiteral("P2612270001"), QStringLiteral("10.00"));
    }

    // A placed line of a bill on the server.
    void addLine(const QString& accnt, qint64 id, const QString& name, const QString& number, const QString& price,
                 const QString& amount, const QString& flag1 = QStringLiteral("0000000000"),
                 const QString& inumber = QStringLiteral("0"))
    {
        server->db().insertRow(QStringLiteral("pos_detail"),
                               {{QStringLiteral("id"), rt::Value(id)},
                                {QStringLiteral("hotel_group_id"), rt::Value(1)},
                                {QStringLiteral("hotel_id"), rt::Value(11)},
                                {QStringLiteral("accnt"), rt::Value(accnt)},
                                {QStringLiteral("code"), rt::Value(QStringLiteral("0101"))},
                                {QStringLiteral("descript"), rt::Value(name)},
                                {QStringLiteral("number"), rt::Value(number)},
                                {QStringLiteral("price"), rt::Value(price)},
                                {QStringLiteral("amount"), rt::Value(amount)},
                                {QStringLiteral("flag1"), rt::Value(flag1)},
                                {QStringLiteral("inumber"), rt::Value(inumber)},
                                {QStringLiteral("orderno"), rt::Value(QStringLiteral("1"))},
                                {QStringLiteral("unit"), rt::Value(QStringLiteral("份"))},
                                {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))}});
    }

    // A part payment of the bill as the checkout posts it: a cash line and
    // the paid total on the header. The map then offers 分单 for the bill.
    void payPart(const QString& accnt, const QString& credit)
    {
        const int number =
            server->db().scalar("SELECT COUNT(*) FROM pos_account WHERE accnt = ?", {rt::Value(accnt)}).toInt() + 1;
        server->db().insertRow(QStringLiteral("pos_account"),
                               {{QStringLiteral("hotel_group_id"), rt::Value(1)},
                                {QStringLiteral("hotel_id"), rt::Value(11)},
                                {QStringLiteral("accnt"), rt::Value(accnt)},
                                {QStringLiteral("number"), rt::Value(QString::number(number))},
                                {QStringLiteral("paycode"), rt::Value(QStringLiteral("9010"))},
                                {QStringLiteral("descript"), rt::Value(QStringLiteral("人民币现金"))},
                                {QStringLiteral("credit"), rt::Value(credit)},
                                {QStringLiteral("flag"), rt::Value(QStringLiteral("1"))},
                                {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))}});
        server->db().exec("UPDATE pos_master SET credit = (SELECT printf('%.2f', SUM(credit)) FROM pos_account WHERE "
                          "accnt = ?1 AND IFNULL(sta, 'I') <> 'X') WHERE accnt = ?1",
                          {rt::Value(accnt)});
    }

    // The table map, loaded again and searched for `key` with the home
    // frame's search box, as the cashier finds a table.
    void findOnMap(const QString& key)
    {
        LoginView::show(QStringLiteral("TableSelectView"));
        ui->stepFrames(2);
        ASSERT_TRUE(map());
        map()->rf();
        settle();
        auto* search = widgets::AppSearchTextInput::getInstance();
        search->setText(QString());
        ASSERT_TRUE(ui->click(search));
        ui->stepFrames(1);
        ui->type(key);
        settle();
    }
    // The tiles the map shows: "table state bill" each, first to last.
    QStringList mapTiles()
    {
        QStringList out;
        for (const auto& t : tiles<TableListRenderer>(map()->tableList.get()))
            if (!t->data().isNullOrUndefined())
                out << t->row().tableCode() + QLatin1Char(' ') + t->row().state() + QLatin1Char(' ') + t->row().accnt();
        return out;
    }
    // Presses a footer button of the map, through "更多..." when it waits behind it.
    void pressFooter(const QString& label)
    {
        ui->advance(600);
        auto* b = map()->footerButton(label);
        ASSERT_TRUE(b) << label.toStdString() << " not in " << map()->footerLabels().join(",").toStdString();
        if (!testsupport::UiDriver::isShown(b)) {
            auto more = ui->findByText(QStringLiteral("更多..."));
            ASSERT_TRUE(more);
            ASSERT_TRUE(ui->click(more));
            ui->stepFrames(2);
        }
        ASSERT_TRUE(ui->click(b)) << label.toStdString();
        settle();
    }
    // The tile of the table pressed on the map, then 分单 in the footer; the
    // screen once its bill has loaded. `beforeSplit` runs between the two
    // (another workstation changing the bill meanwhile).
    views::SplitBillView* openSplit(const QString& table, const std::function<void()>& beforeSplit = {})
    {
        findOnMap(table);
        for (const auto& t : tiles<TableListRenderer>(map()->tableList.get()))
            if (!t->data().isNullOrUndefined() && t->row().tableCode() == table) {
                ui->advance(600);
                EXPECT_TRUE(ui->click(t.get()));
                settle();
                break;
            }
        EXPECT_EQ(map()->selectedRow() ? map()->selectedRow()->tableCode() : QString(), table);
        if (beforeSplit)
            beforeSplit();
        pressFooter(QStringLiteral("分单"));
        maskDown();
        return split();
    }
    // The busy mask of the last call lifted.
    void maskDown()
    {
        EXPECT_TRUE(until([] {
            auto* mask = widgets::LoadingView::getInstance();
            return Service::num == 0 && (!mask || !mask->isShown());
        }));
    }
    views::SplitBillView* split() const
    {
        return dynamic_cast<views::SplitBillView*>(LoginView::viewNavigator()->currentView());
    }

    // The cells of a column's current page that show a line.
    std::vector<std::shared_ptr<widgets::HaveOrderListRenderer>> cells(int column)
    {
        std::vector<std::shared_ptr<widgets::HaveOrderListRenderer>> out;
        for (const auto& c : tiles<widgets::HaveOrderListRenderer>(split()->list(column)))
            if (!c->data().isNullOrUndefined())
                out.push_back(c);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
        return out;
    }
    // "name qty amount" of each line a column shows.
    QStringList shown(int column)
    {
        QStringList out;
        for (const auto& c : cells(column)) out << c->nameText() + QLatin1Char(' ') + c->quantityText() + QLatin1Char(' ') + c->amountText();
        return out;
    }
    QString totals(int column) const
    {
        return split()->totalNumberText(column) + QLatin1Char('/') + split()->totalAmountText(column);
    }
    // The table label of a column's strip; "" when the column shows no strip.
    QString tableLabel(int column) const
    {
        auto* s = split()->strip(column);
        return testsupport::UiDriver::isShown(s) ? s->tableText() : QString();
    }

    // Taps wait for the busy mask of the calls before them, as the operator does.
    void tapLine(int index)
    {
        maskDown();
        auto c = cells(Columns::kSource);
        ASSERT_LT(std::size_t(index), c.size());
        ASSERT_TRUE(ui->click(c[std::size_t(index)]));
        ui->stepFrames(2);
    }
    void tapTarget(int column)
    {
        maskDown();
        ASSERT_TRUE(ui->click(split()->list(column)));
        ui->stepFrames(2);
    }
    void pressButton(const char* label)
    {
        maskDown();
        // an operator's pace: two presses of one button within 500 ms are a double click
        ui->advance(600);
        auto* b = split()->button(QString::fromUtf8(label));
        ASSERT_TRUE(b) << label;
        ASSERT_TRUE(ui->click(b)) << label;
        ui->stepFrames(2);
    }
    bool buttonShown(const char* label) const
    {
        auto* b = split()->button(QString::fromUtf8(label));
        return b && testsupport::UiDriver::isShown(b);
    }
    // The number panel on the stage (nullptr when none).
    std::shared_ptr<views::SplitNumberSelectPanel> numberPanel() const
    {
        for (const auto& p : ui->findAll<views::SplitNumberSelectPanel>())
            if (testsupport::UiDriver::isShown(p.get()))
                return p;
        return nullptr;
    }
    // Types into the shown number panel and presses its 确定.
    void enterNumber(const QString& typed)
    {
        auto p = numberPanel();
        ASSERT_TRUE(p);
        maskDown();
        p->input()->setText(typed);
        ui->stepFrames(1);
        ASSERT_TRUE(ui->click(p->okButton()));
        ui->stepFrames(2);
    }
    // Presses 平分 and enters the count.
    void evenSplit(const QString& count)
    {
        pressButton("平分");
        enterNumber(count);
    }
};
