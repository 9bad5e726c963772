// The split of a part-paid bill as restaurants have them, pressed from the
// table map's 分单: lines with a discount, a service charge and a tax, under a
// bill rate and a discount mode or flagged line by line. Whatever the split,
// the bills the server keeps add up to the bill in every money field to the
// cent, the payment stays once on the bill that keeps the number, and the map
// shows every bill on its table.

#include "SplitBillFixture.h"

#include "entity/BillRules.h"

#include <functional>

namespace {

const QString kHint = QStringLiteral("提示");

struct MoneyLine {
    const char* name;
    const char* number;
    const char* price;
    const char* amount;
    const char* dsc;
    const char* srv;
    const char* tax;
    const char* flag1;
    const char* inumber = "0";
};

// A discounted, service-charged and taxed dish; a beer of the same kind.
const MoneyLine kChicken{"宫保鸡丁", "1", "38.00", "38.00", "3.80", "3.80", "1.00", "0000000000"};
const MoneyLine kBeers{"青岛啤酒", "3", "15.00", "45.00", "4.50", "2.25", "1.00", "0000000000"};
const MoneyLine kFlaggedChicken{"宫保鸡丁", "1", "38.00", "38.00", "3.80", "3.80", "1.00", "1000010000"};
const MoneyLine kFlaggedFish{"鲈鱼", "1", "10.00", "10.00", "1.00", "1.00", "0.10", "1000010000"};

class SplitMoney : public SplitBillFixture {
protected:
    // A bill on a free table with its lines (line rates 0.10 for the flagged
    // discount and service), under a bill rate and discount mode when given.
    void billOn(const QString& accnt, const QString& table, const std::vector<MoneyLine>& lines, const QString& mode = {},
                const QString& rate = {})
    {
        server->db().insertRow(QStringLiteral("pos_master"),
                               {{QStringLiteral("hotel_group_id"), rt::Value(1)},
                                {QStringLiteral("hotel_id"), rt::Value(11)},
                                {QStringLiteral("accnt"), rt::Value(accnt)},
                                {QStringLiteral("tableno"), rt::Value(table)},
                                {QStringLiteral("pccode"), rt::Value(QStringLiteral("100"))},
                                {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))},
                                {QStringLiteral("shift"), rt::Value(QStringLiteral("1"))},
                                {QStringLiteral("gsts"), rt::Value(QStringLiteral("4"))},
                                {QStringLiteral("mode"), rt::Value(mode)},
                                {QStringLiteral("dsc"), rt::Value(rate)},
                                {QStringLiteral("biz_date"), rt::Value(QStringLiteral("2026-12-27 00:00:00"))}});
        qint64 id = 47000 + server->db().scalar("SELECT COUNT(*) FROM pos_detail").toInt();
        for (const MoneyLine& l : lines)
            server->db().insertRow(QStringLiteral("pos_detail"),
                                   {{QStringLiteral("id"), rt::Value(++id)},
                                    {QStringLiteral("hotel_group_id"), rt::Value(1)},
                                    {QStringLiteral("hotel_id"), rt::Value(11)},
                                    {QStringLiteral("accnt"), rt::Value(accnt)},
                                    {QStringLiteral("code"), rt::Value(QStringLiteral("0101"))},
                                    {QStringLiteral("descript"), rt::Value(QString::fromUtf8(l.name))},
                                    {QStringLiteral("number"), rt::Value(QString::fromLatin1(l.number))},
                                    {QStringLiteral("price"), rt::Value(QString::fromLatin1(l.price))},
                                    {QStringLiteral("amount"), rt::Value(QString::fromLatin1(l.amount))},
                                    {QStringLiteral("dsc"), rt::Value(QString::fromLatin1(l.dsc))},
                                    {QStringLiteral("srv"), rt::Value(QString::fromLatin1(l.srv))},
                                    {QStringLiteral("tax"), rt::Value(QString::fromLatin1(l.tax))},
                                    {QStringLiteral("amount5"), rt::Value(QStringLiteral("0.10"))},
                                    {QStringLiteral("srv0"), rt::Value(QStringLiteral("0.10"))},
                                    {QStringLiteral("flag1"), rt::Value(QString::fromLatin1(l.flag1))},
                                    {QStringLiteral("inumber"), rt::Value(QString::fromLatin1(l.inumber))},
                                    {QStringLiteral("orderno"), rt::Value(QStringLiteral("1"))},
                                    {QStringLiteral("unit"), rt::Value(QStringLiteral("份"))},
                                    {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))}});
    }
    // Quantity, amount, discount, service charge and tax of the lines of
    // the bills on these tables, each summed over all of them.
    QStringList lineSums(const QString& tables)
    {
        return db("SELECT printf('%.2f', SUM(d.number)), printf('%.2f', SUM(d.amount)), printf('%.2f', SUM(d.dsc)), "
                  "printf('%.2f', SUM(d.srv)), printf('%.2f', SUM(d.tax)) FROM pos_detail d JOIN pos_master m ON "
                  "m.accnt = d.accnt WHERE m.tableno LIKE ? AND m.sta = 'I'",
                  {rt::Value(tables)})[0];
    }
    // Each bill on these tables as the server keeps it: "table
    // amount/discount/service/tax paid", the header's totals.
    QStringList bills(const QString& tables)
    {
        QStringList out;
        for (const auto& r : db("SELECT tableno, printf('%.2f', amount), printf('%.2f', dscamount), printf('%.2f', srvamount), "
                                "printf('%.2f', taxamount), printf('%.2f', IFNULL(credit, 0)) FROM pos_master WHERE "
                                "tableno LIKE ? AND sta = 'I' ORDER BY tableno",
                                {rt::Value(tables)}))
            out << r[0] + " " + r[1] + "/" + r[2] + "/" + r[3] + "/" + r[4] + " " + r[5];
        return out;
    }
};

} // namespace

TEST_F(SplitMoney, EveryWayOfSplittingKeepsTheBillsMoneyAndItsPaymentOnce)
{
    struct Case {
        const char* name;
        const char* table;
        std::vector<MoneyLine> lines;
        QString mode, rate;
        // what the cashier does on the split screen
        std::function<void()> split;
        QStringList bills;   // as the server keeps them, by table
    };
    const Case cases[] = {
        {"by hand, a whole line",
         "A06",
         {kChicken, kBeers},
         {},
         {},
         [this] {
             tapLine(0);
             tapTarget(Columns::kTarget1);
         },
         {"A06-1 45.00/4.50/2.25/1.00 10.00", "A06-2 38.00/3.80/3.80/1.00 0.00"}},
        {"by hand, part of a line",
         "A07",
         {kChicken, kBeers},
         {},
         {},
         [this] {
             tapLine(1);
             tapTarget(Columns::kTarget2);
             enterNumber("1");
         },
         {"A07-1 68.00/6.80/5.30/1.67 10.00", "A07-3 15.00/1.50/0.75/0.33 0.00"}},
        {"even into 2, bill rate and discount mode",
         "A08",
         {kChicken, kBeers},
         "01",
         "0.10",
         [this] { evenSplit("2"); },
         {"A08-1 41.50/4.15/3.02/1.00 10.00", "A08-2 41.50/4.15/3.03/1.00 0.00"}},
        {"even into 3, flagged lines",
         "A09",
         {kFlaggedChicken, kFlaggedFish},
         {},
         {},
         [this] { evenSplit("3"); },
         {"A09-1 16.00/1.60/1.60/0.38 10.00", "A09-2 16.00/1.60/1.60/0.36 0.00", "A09-3 16.00/1.60/1.60/0.36 0.00"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString table = QString::fromLatin1(c.table);
        const QString accnt = QStringLiteral("P261227880%1").arg(++n);
        billOn(accnt, table, c.lines, c.mode, c.rate);
        payPart(accnt, QStringLiteral("10.00"));
        const QStringList before = lineSums(table);
        server->clearRecords();

        auto* v = openSplit(table);
        ASSERT_TRUE(v) << boxesText();
        EXPECT_TRUE(boxes().empty()) << boxesText();
        c.split();
        pressButton("确定");
        ASSERT_TRUE(answer("确定"));
        ASSERT_TRUE(answered("saveSplitPosMasterDto", 1));
        settle();
        ASSERT_EQ(boxes().size(), 1u) << boxesText();
        EXPECT_TRUE(boxes()[0].text.startsWith("分单成功:")) << boxesText();
        ASSERT_TRUE(answer());

        // every money field of the lines adds up to the bill's, to the cent
        EXPECT_EQ(lineSums(table + "-%"), before);
        // each bill's totals from its own lines; the payment on the first alone
        EXPECT_EQ(bills(table + "-%"), c.bills);
        // what the guest owes, kept on each header, adds up to the bill's
        const rt::Decimal owed =
            model::bill::dec(before[1]) + model::bill::dec(before[3]) - model::bill::dec(before[2]);
        EXPECT_EQ(db("SELECT printf('%.2f', SUM(charge)) FROM pos_master WHERE tableno LIKE ? AND sta = 'I'",
                     {rt::Value(table + "-%")})[0][0],
                  owed.toFixed(2));
        EXPECT_EQ(db("SELECT accnt, printf('%.2f', credit) FROM pos_account WHERE accnt IN (SELECT accnt FROM pos_master "
                     "WHERE tableno LIKE ?)",
                     {rt::Value(table + "-%")}),
                  (std::vector<QStringList>{{accnt, "10.00"}}));
        EXPECT_EQ(db("SELECT tableno FROM pos_master WHERE accnt = ?", {rt::Value(accnt)})[0][0], table + "-1");
        // the bill sent with the payment is the one keeping the number; the
        // others went without payments or a paid total
        const auto sent = server->callsTo("saveSplitPosMasterDto")[0].arg(3).asArray();
        for (std::size_t b = 1; b < sent->length(); ++b) {
            const rt::Value payments = sent->at(b).get("list3");
            EXPECT_TRUE(payments.isNullOrUndefined() || payments.asArray()->length() == 0) << b;
            EXPECT_EQ(model::bill::dec(sent->at(b).get("posMaster").get("credit").toString()).toFixed(2), "0.00") << b;
        }

        // the map shows every bill on its table, the table split free
        findOnMap(table);
        QStringList want{table + " 0 "};
        for (const auto& r : db("SELECT tableno, accnt FROM pos_master WHERE tableno LIKE ? AND sta = 'I' ORDER BY tableno",
                                {rt::Value(table + "-%")}))
            want << r[0] + " 2 " + r[1];
        EXPECT_EQ(mapTiles(), want);
        ui->savePng(QStringLiteral("split-money-map-") + table);
    }
}

// A part moved by hand takes the line's amount in proportion, whatever the
// price says (a set-menu part priced 0), and a quantity finer than the cent
// is refused in the panel before anything reaches the server.
TEST_F(SplitMoney, APartMovedByHandTakesItsShareOfTheLinesAmount)
{
    const MoneyLine part{"套餐甜品", "2", "0", "7.00", "0.70", "0", "0.35", "0000000001", "2"};
    billOn("P2612278811", "A10", {kBeers, part});
    payPart("P2612278811", "5.00");
    auto* v = openSplit("A10");
    ASSERT_TRUE(v) << boxesText();
    tapLine(0);
    tapTarget(Columns::kTarget1);
    enterNumber("0.005");
    EXPECT_EQ(boxes(), onlyBox("数量输入不正确,请修改或取消", kHint));
    ASSERT_TRUE(answer());
    enterNumber("2");
    EXPECT_EQ(totals(Columns::kTarget1), "2.00/30.00");
    tapLine(1);
    tapTarget(Columns::kTarget2);
    enterNumber("1");
    EXPECT_EQ(totals(Columns::kSource), "2.00/18.50");
    EXPECT_EQ(totals(Columns::kTarget2), "1.00/3.50");
    ui->savePng("split-money-by-hand");
    pressButton("确定");
    ASSERT_TRUE(answer("确定"));
    ASSERT_TRUE(answered("saveSplitPosMasterDto", 1));
    settle();
    ASSERT_TRUE(answer());
    EXPECT_EQ(bills("A10-%"), (QStringList{"A10-1 18.50/1.85/0.75/0.50 5.00", "A10-2 30.00/3.00/1.50/0.67 0.00",
                                           "A10-3 3.50/0.35/0.00/0.18 0.00"}));
    EXPECT_EQ(lineSums("A10-%"), (QStringList{"5.00", "52.00", "5.20", "2.25", "1.35"}));
}
