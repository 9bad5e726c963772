// The scan-pay form in the checkout screen's form navigator: the guest's
// pay code read by the scanner gun and posted as the card number, or the
// payment QR code the server makes for the amount due, shown from the
// picture file; the pay code never outlives its mode and never reaches the
// trace.

#include "PaymentFormFixture.h"

#include "posserver/destinations/Destinations.h"

#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextInput.h"
#include "runtime/core/Trace.h"
#include "runtime/display/BitmapData.h"
#include "runtime/files/Files.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Image.h"
#include "view/checkoutview/ModeScanView.h"

namespace {

// The amounts noted here must match the seeded bills, because the tests pass them to form() as
// text and expect them back in the QR requests.
const QString kAccnt = QStringLiteral("P2612270001");    // 68.00 due
const QString kAccnt2 = QStringLiteral("P2612270003");   // 108.00 due
// Distinctive enough to search for: the first test looks for this exact string in each captured
// trace line.
const QString kPayCode = QStringLiteral("286912345678901234");

class ScanPayFormTest : public PaymentFormFixture {
protected:
    // Ties code 9200 to the WeChat option and 9400 to the Alipay one; 9000 is tied to neither,
    // which the last test relies on. With online false the form has no mode bar, so chooseMode()
    // can only be used after wallets(true).
    void wallets(bool online)
    {
        setOption("12001", "scanpay", "wx_pay_code", "9200");
        setOption("12002", "scanpay", "alipay_pay_code", "9400");
        if (online)
            setOption("12003", "pos", "scanOnlinePay", "T");
    }
    // Prepared as the checkout screen prepares it, initPage by name last.
    views::ModeScanView* form(const QString& amount = QStringLiteral("68.00"),
                              const std::shared_ptr<model::PosMaster>& pm = bill(kAccnt, "A02"),
                              const std::shared_ptr<model::CodeTransaction>& ta = code("9200", "微信支付"))
    {
        // May come back null. The helper returns a value and so cannot use ASSERT, which leaves
        // the null check to the caller.
        auto* f = prepare<views::ModeScanView>(amount, pm, ta);
        if (f) {
            EXPECT_TRUE(static_cast<IOpenerFields*>(f)->runOpenerOperation("initPage"));
            settle();
        }
        return f;
    }
    // The keys go to whatever holds the focus, so the code row must be focused and a frame stepped
    // before this is called.
    void scan(const QString& payCode)
    {
        ui->type(payCode);
        ui->stepFrames(2);
    }
    void chooseMode(views::ModeScanView* f, const QString& label)
    {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(f->modeBar());
        for (const auto& b : ui->findAll<ruvo::ButtonGroupButton>(f->modeBar()))
            if (b->label() == label) {
                ASSERT_TRUE(ui->click(b));
                settle();
                return;
            }
        FAIL() << "no mode " << label.toStdString();
    }
    // (amount, channel, type) of every QR request.
    std::vector<QStringList> qrRequests() const
    {
        std::vector<QStringList> out;
        // Four strings per call: the bill's account taken from argument 0, then arguments 1 to 3,
        // for example P2612270001, 68.00, WEIXIN, 1.
        for (const auto& c : server->callsTo("createQrCode"))
            out.push_back({c.arg(0).get("accnt").toString(), c.arg(1).toString(), c.arg(2).toString(),
                           c.arg(3).toString()});
        return out;
    }
    // Comparing decoded images tests the pixels rather than the PNG bytes. Undecodable data gives
    // a null image, hence the isNull() check on the expected picture.
    static QImage picture(const QByteArray& png)
    {
        auto b = rt::BitmapData::decode(png);
        return b ? b->image() : QImage();
    }
    // A null image means the form shows no picture, which is what a settled bill must give.
    static QImage shown(views::ModeScanView* f)
    {
        auto b = f->qrImage()->bitmapdata();
        return b ? b->image() : QImage();
    }
};

TEST_F(ScanPayFormTest, TheScannedPayCodeGoesWithThePostingAsTypedAndNeverToTheTrace)
{
    wallets(false);
    rt::TraceCapture trace;
    auto* f = form();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->modeBar());
    EXPECT_EQ(f->captionRow()->text(), "微信支付");
    EXPECT_EQ(f->amountRow()->text(), "68.00");

    // OK with an empty code row must post nothing; the single posting expected further down
    // confirms it.
    ok();
    EXPECT_EQ(boxes(), onlyBox("请扫码！", "提示"));
    answer();
    // initPage left the focus in the code row, where the scanner gun types
    f->authRow()->setFocus();
    ui->stepFrames(1);
    scan(kPayCode);
    EXPECT_EQ(f->authRow()->text(), kPayCode);
    EXPECT_FALSE(ui->savePng("scan_form_code_entry").isEmpty());
    ok();
    settle();
    // The last string is the scanned code. In QR mode the same row reads 1, 50 and two empty
    // strings.
    EXPECT_EQ(postings(), (std::vector<QStringList>{{"0", "68.00", "", kPayCode}}));
    EXPECT_EQ(payments(kAccnt), (std::vector<QStringList>{{"9200", "68.00"}}));
    EXPECT_EQ(billNos, QStringList({"B2612270001"}));
    // The capture began before the form was opened, so these lines cover typing the code as well
    // as posting it.
    for (const QString& line : trace.lines())
        EXPECT_FALSE(line.contains(kPayCode)) << line.toStdString();

    // the next show starts without the code
    form("0.00");
    EXPECT_EQ(f->authRow()->text(), "");
    for (const QString typed : {"", "1.2.3", "12,5"}) {
        f->amountRow()->textinput->setText(typed);
        ok();
        EXPECT_EQ(boxes(), onlyBox("请输入合法的金额！", "提示")) << typed.toStdString();
        answer();
    }
    // Still the one posting from before: none of the three bad amounts reached the server.
    EXPECT_EQ(server->callsTo("updateCheckOut").size(), 1);
}

TEST_F(ScanPayFormTest, TheQrCodeIsMadeForTheAmountDueAndThePostingTakesNoScannedCode)
{
    wallets(true);
    auto* f = form();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->modeBar());
    f->authRow()->setFocus();
    ui->stepFrames(1);
    scan(kPayCode);
    // Differs from the 68.00 due on purpose: the QR request must ask for 68.00, while the posting
    // further down carries the typed 50.
    f->amountRow()->textinput->setText("50");
    ui->stepFrames(1);

    chooseMode(f, views::ModeScanView::QR_MODE);
    EXPECT_TRUE(f->qrMode());
    EXPECT_EQ(f->authRow()->text(), "");
    EXPECT_FALSE(f->amountRow()->editable());
    EXPECT_EQ(f->amountRow()->text(), "50");
    EXPECT_EQ(qrRequests(), (std::vector<QStringList>{{kAccnt, "68.00", "WEIXIN", "1"}}));
    // The expected picture is built from account, amount and channel, so a match shows that all
    // three arrived correctly.
    const QImage first = picture(fake::destinations::paymentQrPicture(kAccnt, "68.00", "WEIXIN"));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(shown(f), first);
    EXPECT_EQ(picture(*rt::files::readAll(views::ModeScanView::qrPicturePath())), first);
    EXPECT_TRUE(views::ModeScanView::qrPicturePath().startsWith(storage));
    EXPECT_FALSE(ui->savePng("scan_form_qr").isEmpty());

    ok();
    settle();
    EXPECT_EQ(postings(), (std::vector<QStringList>{{"1", "50", "", ""}}));

    // the form stays in QR mode: the next bill's code, not the last one
    auto* again = form("108.00", bill(kAccnt2, "B02"), code("9400", "支付宝"));
    // The same form object is reused between shows, which is why its mode survives and why the old
    // picture has to be replaced.
    ASSERT_EQ(again, f);
    EXPECT_TRUE(f->qrMode());
    EXPECT_EQ(qrRequests().back(), QStringList({kAccnt2, "108.00", "ALIPAY", "1"}));
    const QImage second = picture(fake::destinations::paymentQrPicture(kAccnt2, "108.00", "ALIPAY"));
    EXPECT_NE(second, first);
    EXPECT_EQ(shown(f), second);

    // a settled bill gets no code
    form("0.00", bill(kAccnt2, "B02", "O"), code("9400", "支付宝"));
    // One request for each of the two unpaid bills; the settled one added none.
    EXPECT_EQ(qrRequests().size(), 2u);
    EXPECT_TRUE(shown(f).isNull());

    // back to the scanner: an empty code row, the amount editable again
    chooseMode(f, views::ModeScanView::SCANNER_MODE);
    EXPECT_FALSE(f->qrMode());
    EXPECT_TRUE(f->amountRow()->editable());
    EXPECT_EQ(f->authRow()->text(), "");
}

TEST_F(ScanPayFormTest, QrAnswersWithoutAPictureAreShownAndLeaveTheImage)
{
    wallets(true);
    struct Case {
        const char* what;
        QString codeOf, answer;   // answer "": the server's own
        QString shown;
        int requests;
    };
    const Case cases[] = {
        {"gateway not reached", "9200", "-1", "远程连接获取二维码失败!", 1},
        {"no order", "9400", "0", "获取订单信息失败!", 1},
        {"not a wallet code", "9000", "", "扫码支付付款码出错!", 0},
    };
    auto* f = form();
    ASSERT_TRUE(f);
    chooseMode(f, views::ModeScanView::QR_MODE);
    // A real picture has to be on show first, otherwise the comparison after each failure would
    // prove nothing.
    const QImage before = shown(f);
    ASSERT_FALSE(before.isNull());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the requests of the previous case and of opening the form, so the count below
        // belongs to this case alone.
        server->clearRecords();
        if (!c.answer.isEmpty())
            server->scriptAnswer("createQrCode", rt::Value(c.answer));
        // Only the code is swapped and the request made directly. Preparing the form again could
        // change the picture by itself.
        f->setTa(code(c.codeOf, "支付"));
        f->createQrCode("68.00");
        settle();
        EXPECT_EQ(boxes(), onlyBox(c.shown, "提示"));
        answer();
        EXPECT_EQ(int(qrRequests().size()), c.requests);
        EXPECT_EQ(shown(f), before);
    }
}

} // namespace
