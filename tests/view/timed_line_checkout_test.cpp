// A bill whose timed dish is still running, as the demo's C01 holds it: the
// order screen refuses checkout, the line panel's "计时" shows the time so far
// with "结束计时", and once the timing ended the bill goes to checkout.
#include "LineOpsFixture.h"

#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/orderview/TimingFoodControlView.h"

#include "util/DateUtils.h"

#include <QTimeZone>

namespace {

using testsupport::Box;

Box box(const QString& title, const QString& text, const QStringList& buttons) { return {title, text, buttons, nullptr}; }

class TimedLineCheckout : public LineOpsFixture {
protected:
    // The box tea on the bill, timed since 13:20 of the business day at the
    // hotel: flag marks the dish timed, the third place of flag1 "1" running,
    // and the start note the timing control reads.
    void plantRunningTea()
    {
        addLine(20001, true, {{"code", "0801"}, {"descript", "包厢茶位"}, {"unit", "位"}, {"number", "1"},
                              {"price", "20.00"}, {"amount", "20.00"}, {"flag", "0000100000"}, {"flag1", "0010000000"}});
        server->db().insertRow("pos_timing_plu_note", {{"hotel_group_id", rt::Value(1)},
                                                       {"hotel_id", rt::Value(11)},
                                                       {"accnt", rt::Value(kBill)},
                                                       {"detail_id", rt::Value(QString("20001"))},
                                                       {"code", rt::Value(QString("0801"))},
                                                       {"descript", rt::Value(QString("包厢茶位"))},
                                                       {"inumber", rt::Value(QString("1"))},
                                                       {"sta", rt::Value(QString("I"))},
                                                       {"type", rt::Value(QString("0"))},
                                                       {"logdate", rt::Value(QString("2026-12-27 13:20:00"))}});
    }
    static QString moment(const QDateTime& t)
    {
        const QDateTime l = t.toLocalTime();
        return l.date().toString("yyyy-MM-dd") + " " + QString::number(l.time().hour()) + ":" +
               QString::number(l.time().minute());
    }
};

} // namespace

TEST_F(TimedLineCheckout, ARunningTimerShowsItsEndAndTheBillSettlesOnceEnded)
{
    plantRunningTea();
    auto* v = bill();
    ASSERT_TRUE(v);
    // running: checkout is refused
    clickButton(v, "结账");
    settle();
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "存在未结束计时的计时菜，不能结账！", {"确定"})}));
    ui->answerAll("确定");
    settle();

    ASSERT_TRUE(tapLine(20001));
    ASSERT_TRUE(press("计时"));
    auto timing = ui->find<views::TimingFoodControlView>();
    ASSERT_TRUE(timing);
    EXPECT_EQ(timing->sta, "1");
    EXPECT_EQ(timing->codeText(), "0801");
    EXPECT_EQ(timing->nameText(), "包厢茶位");
    EXPECT_EQ(timing->numberText(), "1.00");
    const QDateTime began(seedBizDate().date(), QTime(13, 20), QTimeZone(8 * 3600));
    EXPECT_EQ(timing->beginText(), moment(began));
    EXPECT_EQ(timing->endText(), moment(DateUtils::now()));
    EXPECT_TRUE(timing->beginRed());
    EXPECT_FALSE(timing->minutesText().isEmpty());
    EXPECT_FALSE(timing->amountText().isEmpty());
    EXPECT_TRUE(testsupport::UiDriver::isShown(timing->stopButton()));
    EXPECT_FALSE(testsupport::UiDriver::isShown(timing->startButton()));
    EXPECT_FALSE(ui->savePng("timed_line_running").isEmpty());

    ASSERT_TRUE(ui->click(timing->stopButton()));
    settle();
    ASSERT_EQ(server->callsTo("updatePosDetailForTimingNotByType").size(), 1);
    EXPECT_EQ(db("SELECT flag1 FROM pos_detail WHERE id = 20001"), (std::vector<QStringList>{{"0090000000"}}));
    EXPECT_FALSE(timing->isPopUp());
    // the line panel that opened the timing stays up over the reloaded bill,
    // its line no longer chosen; a second end is refused by the server
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(v->lineList()->selectedIndex(), -1);
    EXPECT_EQ(db("SELECT count(*) FROM pos_timing_plu_note WHERE detail_id = '20001' AND type = '9'"),
              (std::vector<QStringList>{{"1"}}));
    EXPECT_FALSE(ui->savePng("timed_line_ended").isEmpty());

    // ended: the bill goes to checkout
    ui->answerAll("确定");
    settle();
    clickButton(v, "结账");
    settle();
    EXPECT_EQ(ui->boxes(), std::vector<Box>{}) << boxesText();
    auto checkout = ui->find<views::OrderViewCheckOutView>();
    ASSERT_TRUE(checkout);
    EXPECT_TRUE(testsupport::UiDriver::isShown(checkout.get()));
}
