// The split-bill screen from the table map's 分单: moving lines by hand, the
// even split with its paged targets, the load checks, the save as the server
// carries it out, and presses that must send once.

#include "SplitBillFixture.h"

#include "dto/PosMasterDto.h"

namespace {
const QString kHint = QStringLiteral("提示");
const QString kWrongNumber = QStringLiteral("数量输入不正确,请修改或取消");
} // namespace

TEST_F(SplitBillFixture, LinesMovedByHandAreSavedAsThreeBills)
{
    auto* v = openSplit("A02");
    ASSERT_TRUE(v) << boxesText();
    const auto load = server->callsTo("getPosMasterDtoByAccnt");
    ASSERT_EQ(load.size(), 1);
    EXPECT_EQ(load[0].arg(0).toString(), "P2612270001");
    EXPECT_EQ(load[0].arg(1).toString(), "A02");
    EXPECT_EQ(load[0].arg(2).toString(), "I");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(shown(Columns::kSource).size(), 2);
    EXPECT_EQ(totals(Columns::kSource), "3.00/68.00");
    EXPECT_EQ(totals(Columns::kTarget1), "0/0");
    EXPECT_EQ(totals(Columns::kTarget2), "0/0");
    EXPECT_EQ(tableLabel(Columns::kSource), "A02-1");
    EXPECT_EQ(tableLabel(Columns::kTarget1), "A02-2");
    EXPECT_EQ(tableLabel(Columns::kTarget2), "A02-3");
    EXPECT_TRUE(buttonShown("确定"));
    EXPECT_FALSE(buttonShown("<<"));
    EXPECT_FALSE(buttonShown(">>"));

    // a tap on a target without a chosen line does nothing
    tapTarget(Columns::kTarget1);
    EXPECT_EQ(shown(Columns::kTarget1).size(), 0);
    // a line of quantity 1 moves whole, without the panel
    tapLine(0);
    tapTarget(Columns::kTarget1);
    EXPECT_FALSE(numberPanel());
    ASSERT_EQ(shown(Columns::kTarget1).size(), 1);
    EXPECT_TRUE(shown(Columns::kTarget1)[0].startsWith("宫保鸡丁"));
    EXPECT_EQ(totals(Columns::kSource), "2.00/30.00");
    EXPECT_EQ(totals(Columns::kTarget1), "1.00/38.00");
    EXPECT_EQ(v->list(Columns::kSource)->selectedIndex(), -1);

    // 2 beers: the panel asks, refuses more than the line holds, moves 1
    tapLine(0);
    tapTarget(Columns::kTarget2);
    auto panel = numberPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->title(), "请输入数量");
    EXPECT_EQ(panel->input()->label(), "数量:");
    EXPECT_EQ(panel->input()->text(), "2.00");
    ui->savePng("split-quantity-panel");
    enterNumber("3");
    EXPECT_EQ(boxes(), onlyBox("菜品数量不能大于原始数量", kHint));
    ASSERT_TRUE(answer());
    EXPECT_TRUE(numberPanel());
    enterNumber("1");
    EXPECT_FALSE(numberPanel());
    EXPECT_EQ(totals(Columns::kSource), "1.00/15.00");
    EXPECT_EQ(totals(Columns::kTarget2), "1.00/15.00");
    ui->savePng("split-by-hand");

    // the question; cancel sends nothing
    pressButton("确定");
    EXPECT_EQ(boxes(), std::vector{box("分单不可恢复,是否确认要进行分单!", kHint, {"确定", "取消"})});
    ASSERT_TRUE(answer("取消"));
    EXPECT_TRUE(server->callsTo("saveSplitPosMasterDto").empty());

    pressButton("确定");
    ASSERT_TRUE(answer("确定"));
    ASSERT_TRUE(answered("saveSplitPosMasterDto", 1));
    settle();
    const auto save = server->callsTo("saveSplitPosMasterDto")[0];
    EXPECT_EQ(save.arg(0).toString(), "notAverageSplit");
    EXPECT_EQ(save.arg(1).toString(), "P2612270001");
    EXPECT_EQ(save.arg(2).toString(), "A02");
    ASSERT_EQ(save.arg(3).asArray()->length(), 3u);

    // the server made three bills whose lines add up to the bill's
    const auto made = db("SELECT m.accnt, m.tableno, m.gsts, SUM(d.number), SUM(d.amount) FROM pos_master m JOIN pos_detail d "
                         "ON d.accnt = m.accnt WHERE m.tableno LIKE 'A02-%' GROUP BY m.accnt ORDER BY m.tableno");
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0][0], "P2612270001");
    EXPECT_EQ(made[0][1] + " " + made[0][2] + " " + made[0][4], "A02-1 4.00 15");
    EXPECT_EQ(made[1][1] + " " + made[1][2] + " " + made[1][4], "A02-2 1.00 38");
    EXPECT_EQ(made[2][1] + " " + made[2][2] + " " + made[2][4], "A02-3 1.00 15");
    EXPECT_EQ(boxes(), onlyBox("分单成功:" + made[0][0] + "," + made[1][0] + "," + made[2][0] + "\n同时注意分单后人数", kHint));
    ASSERT_TRUE(answer());

    // the split went out once: 确定 stays away until the next load
    EXPECT_FALSE(buttonShown("确定"));
    EXPECT_EQ(totals(Columns::kTarget1), "1.00/38.00");
    EXPECT_EQ(server->callsTo("saveSplitPosMasterDto").size(), 1);
    pressButton("取消");
    settle();
    EXPECT_EQ(server->callsTo("getPosMasterDtoByAccnt").size(), 2);
    EXPECT_EQ(totals(Columns::kTarget1), "0/0");
}

// Lines moved by hand, whole and by the quantity panel, change the columns
// alone: nothing reaches the server until 确定, and the strips keep their tables.
TEST_F(SplitBillFixture, MovesByHandSendNothing)
{
    auto* v = openSplit("A02");
    ASSERT_TRUE(v) << boxesText();
    settle();
    const auto before = server->calls().size();
    tapLine(0);
    tapTarget(Columns::kTarget1);
    tapLine(0);
    tapTarget(Columns::kTarget2);
    enterNumber("1");
    settle();
    EXPECT_EQ(totals(Columns::kSource), "1.00/15.00");
    EXPECT_EQ(totals(Columns::kTarget1), "1.00/38.00");
    EXPECT_EQ(totals(Columns::kTarget2), "1.00/15.00");
    QStringList sent;
    for (auto i = before; i < server->calls().size(); ++i) sent << server->calls()[i].operation;
    EXPECT_EQ(sent.join(QLatin1Char(',')), "");
    EXPECT_EQ(tableLabel(Columns::kSource), "A02-1");
    EXPECT_EQ(tableLabel(Columns::kTarget1), "A02-2");
    EXPECT_EQ(tableLabel(Columns::kTarget2), "A02-3");
}

TEST_F(SplitBillFixture, EvenSplitCountsAreCheckedAndTheTargetsPageThroughTheBills)
{
    addLine("P2612270001", 33201, "鲈鱼", "1", "10.00", "10.00");
    auto* v = openSplit("A02");
    ASSERT_TRUE(v);
    pressButton("平分");
    auto panel = numberPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->title(), "请输入平分的单数");
    EXPECT_EQ(panel->input()->label(), "单数:");
    EXPECT_EQ(panel->input()->text(), "");
    ui->savePng("split-count-panel");
    struct Refused {
        const char* typed;
        QString text;
    };
    // a count whose whole part is 0 would make no bill
    for (const Refused& r : {Refused{"", kWrongNumber}, Refused{"0", kWrongNumber}, Refused{"abc", kWrongNumber},
                             Refused{"0.5", kWrongNumber}, Refused{"-2", kWrongNumber},
                             Refused{"11", QStringLiteral("平均分单数量不建议超过10单!")}}) {
        enterNumber(QString::fromUtf8(r.typed));
        EXPECT_EQ(boxes(), onlyBox(r.text, kHint)) << r.typed;
        ASSERT_TRUE(answer());
        EXPECT_TRUE(numberPanel()) << r.typed;
        EXPECT_EQ(totals(Columns::kTarget1), "0/0") << r.typed;
    }
    enterNumber("5");
    EXPECT_FALSE(numberPanel());
    EXPECT_TRUE(buttonShown("<<"));
    EXPECT_TRUE(buttonShown(">>"));
    // 1 × 10.00 over five: 0.20 and 2.00 each; 2 × 15.00: 0.40 and 6.00
    EXPECT_EQ(tableLabel(Columns::kSource), "A02-1");
    EXPECT_EQ(tableLabel(Columns::kTarget1), "A02-2");
    EXPECT_EQ(tableLabel(Columns::kTarget2), "A02-3");
    EXPECT_EQ(totals(Columns::kTarget1), "0.80/15.60");
    EXPECT_EQ(totals(Columns::kSource), "0.80/15.60");
    ui->savePng("split-even-5");

    // the window: 3-4, 4-5, 5 and nothing, then no further
    const char* windows[][2] = {{"A02-3", "A02-4"}, {"A02-4", "A02-5"}, {"A02-5", ""}, {"A02-5", ""}};
    for (const auto& w : windows) {
        pressButton(">>");
        EXPECT_TRUE(boxes().empty()) << boxesText();
        EXPECT_EQ(tableLabel(Columns::kTarget1), w[0]);
        EXPECT_EQ(tableLabel(Columns::kTarget2), QString::fromUtf8(w[1]).isEmpty() ? "" : w[1]);
    }
    EXPECT_EQ(totals(Columns::kTarget2), "0.00/0.00");
    ui->savePng("split-even-5-paged");
    for (int i = 0; i < 3; ++i) pressButton("<<");
    EXPECT_EQ(tableLabel(Columns::kTarget1), "A02-2");
    pressButton("<<");
    EXPECT_EQ(boxes(), onlyBox("当前页已经为最后一页！", kHint));
    ASSERT_TRUE(answer());
    // taps on the targets move nothing after an even split
    tapLine(0);
    tapTarget(Columns::kTarget1);
    EXPECT_FALSE(numberPanel());
    EXPECT_EQ(totals(Columns::kTarget1), "0.80/15.60");

    // the five bills as split; the server finds they add up and makes them
    pressButton("确定");
    ASSERT_TRUE(answer("确定"));
    ASSERT_TRUE(answered("saveSplitPosMasterDto", 1));
    settle();
    const auto save = server->callsTo("saveSplitPosMasterDto")[0];
    EXPECT_EQ(save.arg(0).toString(), "isAverageSplit");
    EXPECT_EQ(save.arg(3).asArray()->length(), 5u);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(boxes()[0].text.startsWith("分单成功:")) << boxesText();
    ASSERT_TRUE(answer());
    EXPECT_EQ(db("SELECT printf('%.2f', SUM(d.number)), printf('%.2f', SUM(d.amount)) FROM pos_detail d JOIN pos_master m ON m.accnt = d.accnt WHERE "
                 "m.tableno LIKE 'A02-%'")[0],
              (QStringList{"4.00", "78.00"}));
    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_master WHERE tableno LIKE 'A02-%'")[0][0], "5");
}

TEST_F(SplitBillFixture, CountsOfOneAndThreeAndAHalf)
{
    auto* v = openSplit("A02");
    ASSERT_TRUE(v);
    // one bill: shown alone, nothing to confirm
    evenSplit("1");
    EXPECT_EQ(tableLabel(Columns::kSource), "A02-1");
    EXPECT_EQ(totals(Columns::kSource), "3.00/68.00");
    EXPECT_EQ(shown(Columns::kTarget1).size(), 0);
    EXPECT_FALSE(buttonShown(">>"));
    pressButton("确定");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    // 3.5: three bills, and the paging buttons for good
    evenSplit("3.5");
    EXPECT_EQ(tableLabel(Columns::kTarget2), "A02-3");
    EXPECT_TRUE(buttonShown(">>"));
    pressButton("取消");
    settle();
    EXPECT_TRUE(buttonShown(">>"));
    EXPECT_EQ(totals(Columns::kTarget1), "0/0");
    // three bills do not page
    evenSplit("3");
    pressButton(">>");
    EXPECT_EQ(tableLabel(Columns::kTarget1), "A02-3");
    ASSERT_TRUE(boxes().empty());
}

TEST_F(SplitBillFixture, BillsThatMayNotBeSplitShowWhyAndOfferNoConfirmation)
{
    // both part paid; C01's unsent dish is ordered at another workstation
    // while the map shows the table, whose 分单 the unsent dish would hide
    payPart(QStringLiteral("P2612270003"), QStringLiteral("20.00"));
    payPart(QStringLiteral("P2612270006"), QStringLiteral("5.00"));
    server->db().exec("UPDATE pos_order SET accnt = 'later' WHERE accnt = 'P2612270006'");
    const auto orderedMeanwhile = [&] { server->db().exec("UPDATE pos_order SET accnt = 'P2612270006' WHERE accnt = 'later'"); };
    struct Case {
        const char* table;
        QStringList texts;
        std::function<void()> meanwhile;
    };
    const std::vector<Case> cases = {
        {"C01", {QStringLiteral("有未下单菜项，不能分单！")}, orderedMeanwhile},
        {"B02", {QStringLiteral("该单存在联单,不能分单,请先撤联！")}, {}},
    };
    for (const auto& c : cases) {
        auto* v = openSplit(QString::fromLatin1(c.table), c.meanwhile);
        ASSERT_TRUE(v) << c.table;
        EXPECT_EQ(boxTexts(), c.texts) << c.table;
        EXPECT_FALSE(buttonShown("确定")) << c.table;
        ui->savePng(QStringLiteral("split-refused-") + QString::fromLatin1(c.table));
        ui->answerAll("确定");
        ui->stepFrames(2);
        // the columns still work: an even split is shown, nothing can be saved
        evenSplit("2");
        EXPECT_EQ(tableLabel(Columns::kTarget1), QString::fromLatin1(c.table) + "-2");
        EXPECT_FALSE(buttonShown("确定"));
    }
    EXPECT_TRUE(server->callsTo("saveSplitPosMasterDto").empty());

    // an answer without a bill: empty columns, nothing to confirm, no failure
    server->scriptAnswer("getPosMasterDtoByAccnt", rt::Value::null());
    auto* v = openSplit("A02");
    ASSERT_TRUE(v);
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(shown(Columns::kSource).size(), 0);
    EXPECT_FALSE(buttonShown("确定"));
    evenSplit("2");
    EXPECT_EQ(shown(Columns::kSource).size(), 0);
    EXPECT_EQ(totals(Columns::kSource), "0/0");
}

TEST_F(SplitBillFixture, DoublePressesSendOnce)
{
    auto* v = openSplit("A02");
    ASSERT_TRUE(v);
    // presses far enough apart to be two clicks, not one double click
    const auto pressAgain = [&](const char* label) {
        ui->advance(600);
        ui->click(v->button(QString::fromUtf8(label)));
        ui->stepFrames(2);
    };
    // 平分 twice: one panel, the modal panel takes the second press
    pressButton("平分");
    pressAgain("平分");
    EXPECT_EQ(ui->findAll<views::SplitNumberSelectPanel>().size(), 1u);
    enterNumber("2");
    // 确定 twice: one question
    server->scriptDelay("saveSplitPosMasterDto", 300);
    pressButton("确定");
    pressAgain("确定");
    EXPECT_EQ(boxes().size(), 1u) << boxesText();
    // OK, then 确定 again while the save is out and after its answer: one save
    ASSERT_TRUE(ui->answer("确定"));
    ui->stepFrames(1);
    pressAgain("确定");
    ui->answerAll("确定");
    ASSERT_TRUE(answered("saveSplitPosMasterDto", 1));
    settle();
    ui->answerAll("确定");
    pressAgain("确定");
    ui->answerAll("确定");
    settle();
    EXPECT_EQ(server->callsTo("saveSplitPosMasterDto").size(), 1);
}

TEST_F(SplitBillFixture, TheAmountPanelChecksAndChangesNothing)
{
    addLine("P2612270001", 33202, "龙井", "1", "32.00", "32.00");
    auto* v = openSplit("A02");
    ASSERT_TRUE(v);
    pressButton("按金额分");
    auto panels = ui->findAll<views::SplitAmountSelectPanel>();
    ASSERT_EQ(panels.size(), 1u);
    auto p = panels[0];
    EXPECT_EQ(p->title(), "请输入需要分出的金额");
    EXPECT_EQ(p->totleAmount, "100.00");
    ui->savePng("split-amount-panel");
    for (const auto& [typed, text] : std::vector<std::pair<QString, QString>>{
             {"0", kWrongNumber}, {"", kWrongNumber}, {"100", "输入的金额不要大于等于原始金额!"}, {"120", "输入的金额不要大于等于原始金额!"}}) {
        p->input()->setText(typed);
        ui->stepFrames(1);
        ASSERT_TRUE(ui->click(p->okButton()));
        ui->stepFrames(2);
        EXPECT_EQ(boxes(), onlyBox(text, kHint)) << typed.toStdString();
        ASSERT_TRUE(answer());
    }
    p->input()->setText("99.99");
    ui->stepFrames(1);
    ASSERT_TRUE(ui->click(p->okButton()));
    ui->stepFrames(2);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(testsupport::UiDriver::isShown(p.get()));
    EXPECT_EQ(totals(Columns::kSource), "4.00/100.00");
    EXPECT_EQ(totals(Columns::kTarget1), "0/0");
}
