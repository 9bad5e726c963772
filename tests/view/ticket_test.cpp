// Paying a bill with a ticket of the external ticket service, inside the
// checkout screen: the ticket window (played here as the ticket service's
// window behaves: it hands back the confirmed ticket's text and record and
// closes itself) fills the ticket form, and "入账" posts the ticket as the
// server then keeps it. A ticket is posted once.

#include "PayrestFixture.h"

#include "component/CusPanel.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "view/checkoutview/ITicketWindow.h"
#include "view/checkoutview/ModePiaoQuanView.h"

namespace {

using views::ModePiaoQuanView;

const QString kTicketCode = QStringLiteral("票券支付");
// a product ticket: "0", formula, ticket type, category, "", card, ticket code, rate, service
const QString kLunch = QStringLiteral("0,F21,T21,K21,,8001,TK21001,1,午餐服务,");
const QString kDinner = QStringLiteral("2,F22,T22,K22,Q22009,,TK22009,1,晚餐服务,");

// The ticket service's query window: the cashier's confirmation hands the
// checkout the ticket text and record, and the window closes itself.
class TicketWindow : public widgets::CusPanel, public views::ITicketWindow {
public:
    TicketWindow()
    {
        setTitle(QStringLiteral("票券查询"));
        setWidth(600);
        setHeight(400);
    }
    void setOkFunction(OkFunction f) override { m_ok = std::move(f); }
    void initPage() override { ++opened; }
    void confirm(const QString& ticketText, const QString& cardNo, const QString& ticketSn)
    {
        auto record = rt::Object::make();
        record->set("cardNo", rt::Value(cardNo));
        record->set("ticketSn", rt::Value(ticketSn));
        if (m_ok)
            m_ok(ticketText, record);
        ruvo::PopUpManager::removePopUp(this);
    }
    void cancel() { ruvo::PopUpManager::removePopUp(this); }
    static inline int opened = 0;

private:
    OkFunction m_ok;
};

class TicketTest : public PayrestFixture {
protected:
    void SetUp() override
    {
        PayrestFixture::SetUp();
        if (HasFatalFailure())
            return;
        TicketWindow::opened = 0;
        ScreenRegistry::addPopUp<TicketWindow>("TolvarTicketV2Wnd");
    }
    // Chooses the ticket code and confirms a ticket in its window.
    ModePiaoQuanView* useTicket(views::OrderViewCheckOutView* page, const QString& ticketText, const QString& cardNo,
                                const QString& ticketSn)
    {
        chooseCode(page, "转账", kTicketCode);
        auto w = shownPopUp<TicketWindow>();
        if (!w)
            return nullptr;
        w->confirm(ticketText, cardNo, ticketSn);
        ui->stepFrames(2);
        return shownForm<ModePiaoQuanView>(page);
    }
    // The ticket postings the server received, every argument but the bill header.
    std::vector<QStringList> postings() const
    {
        std::vector<QStringList> out;
        for (const auto& c : server->callsTo("updateCheckOutTolvarTicket")) {
            QStringList args;
            for (std::size_t i = 0; i < c.args.size(); ++i)
                if (i != 2)
                    args << text(c.arg(i));
            out.push_back(args);
        }
        return out;
    }
    QString ticketOf(const QString& accnt) const
    {
        const auto r = db("SELECT ticket_sn FROM pos_account WHERE accnt = ? ORDER BY id", {rt::Value(accnt)});
        return r.empty() ? QString() : r.back().at(0);
    }
};

TEST_F(TicketTest, AConfirmedTicketFillsTheFormAndIsPostedAsTheServerAppliesIt)
{
    struct Case {
        const char* accnt;
        const char* typed;   // "" leaves the amount due
        const char* note;    // "" leaves the note as filled
        const char* coi;
        const char* credit;
        const char* remark;
        const char* state;
    };
    const Case cases[] = {
        {"P2612272201", "", "", "0", "88.00", "午餐券*8001", "O"},
        {"P2612272202", "50", "午餐券*8001 加菜", "1", "50.00", "午餐券*8001 加菜", "I"},
    };
    bool pictured = false;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.accnt);
        addBill(k.accnt, "88", "");
        auto* page = openForCheckout(k.accnt);
        ASSERT_TRUE(page);
        auto* form = useTicket(page, kLunch, "8001", "午餐券");
        ASSERT_TRUE(form);
        EXPECT_FALSE(shownPopUp<TicketWindow>());
        EXPECT_EQ(form->captionRow()->text(), kTicketCode);
        EXPECT_EQ(form->amountRow()->text(), "88.00");
        EXPECT_EQ(form->remarkRow()->text(), "午餐券*8001");
        if (!pictured) {
            EXPECT_FALSE(ui->savePng("ticket_form").isEmpty());
            pictured = true;
        }
        if (*k.typed)
            form->amountRow()->textinput->setText(k.typed);
        if (*k.note)
            form->remarkRow()->textinput->setText(k.note);
        pressPost(page);
        EXPECT_TRUE(boxes().empty()) << boxesText();
        const QString amount = *k.typed ? QString(k.typed) : QString("88.00");
        EXPECT_EQ(postings(), (std::vector<QStringList>{
                                  {kLunch, k.coi, "A09", k.accnt, "9852", amount, "M-T", kLunch, "8001", k.remark, ""}}))
            << "the ticket text goes first and again as the reason text";
        EXPECT_EQ(payments(k.accnt),
                  (std::vector<QStringList>{{"9852", k.credit, "M-T", kLunch, "8001", k.remark, k.coi}}));
        EXPECT_EQ(ticketOf(k.accnt), kLunch);
        EXPECT_EQ(state(k.accnt), k.state);

        // the ticket is used: a further 入账 on the form posts nothing
        form->doOk();
        ui->stepFrames(2);
        EXPECT_EQ(boxes(), onlyBox(ModePiaoQuanView::NO_TICKET, "提示"));
        answer();
        settle();
        EXPECT_EQ(postings().size(), 1u);
        EXPECT_EQ(payments(k.accnt).size(), 1u);
        server->clearRecords();
    }
}

TEST_F(TicketTest, TheAmountIsCheckedAsTheCashFormChecksIt)
{
    addBill("P2612272211", "88", "");
    auto* page = openForCheckout("P2612272211");
    ASSERT_TRUE(page);
    auto* form = useTicket(page, kLunch, "8001", "午餐券");
    ASSERT_TRUE(form);
    for (const QString typed : {"", "abc", "1,000", " 5", "1.2.3"}) {
        SCOPED_TRACE(typed.toStdString());
        form->amountRow()->textinput->setText(typed);
        pressPost(page);
        EXPECT_EQ(boxes(), onlyBox(ModePiaoQuanView::ILLEGAL_AMOUNT, "提示"));
        answer();
    }
    EXPECT_TRUE(postings().empty());
    // the ticket is still there for a legal amount
    form->amountRow()->textinput->setText("88.");
    pressPost(page);
    EXPECT_EQ(payments("P2612272211"),
              (std::vector<QStringList>{{"9852", "88.00", "M-T", kLunch, "8001", "午餐券*8001", "0"}}));
}

TEST_F(TicketTest, ASecondTicketReplacesTheFirstAndCancellingTheWindowKeepsTheForm)
{
    addBill("P2612272221", "120", "");
    auto* page = openForCheckout("P2612272221");
    ASSERT_TRUE(page);
    auto* form = useTicket(page, kLunch, "8001", "午餐券");
    ASSERT_TRUE(form);
    form->amountRow()->textinput->setText("30");
    // the window cancelled: nothing changes
    chooseCode(page, "转账", kTicketCode);
    auto w = shownPopUp<TicketWindow>();
    ASSERT_TRUE(w);
    EXPECT_EQ(TicketWindow::opened, 2);
    w->cancel();
    ui->stepFrames(2);
    EXPECT_EQ(shownForm<ModePiaoQuanView>(page), form);
    EXPECT_EQ(form->amountRow()->text(), "30");
    EXPECT_EQ(form->remarkRow()->text(), "午餐券*8001");
    // another ticket replaces text, record, amount and note
    ASSERT_EQ(useTicket(page, kDinner, "9002", "满100减20券"), form);
    EXPECT_EQ(form->amountRow()->text(), "120.00");
    EXPECT_EQ(form->remarkRow()->text(), "满100减20券*9002");
    pressPost(page);
    EXPECT_EQ(postings(), (std::vector<QStringList>{{kDinner, "0", "A09", "P2612272221", "9852", "120.00", "M-T",
                                                      kDinner, "9002", "满100减20券*9002", ""}}));
}

TEST_F(TicketTest, AServerFaultKeepsTheTicketForARetry)
{
    addBill("P2612272231", "88", "");
    auto* page = openForCheckout("P2612272231");
    ASSERT_TRUE(page);
    auto* form = useTicket(page, kLunch, "8001", "午餐券");
    ASSERT_TRUE(form);
    server->scriptFault("updateCheckOutTolvarTicket", "Server.Processing", "票券服务不可用");
    pressPost(page);
    EXPECT_TRUE(dismissFault()) << "the general fault routing tells the cashier";
    EXPECT_TRUE(payments("P2612272231").empty());
    EXPECT_EQ(form->remarkRow()->text(), "午餐券*8001");
    pressPost(page);
    EXPECT_EQ(payments("P2612272231").size(), 1u);
    EXPECT_EQ(ticketOf("P2612272231"), kLunch);
}

} // namespace
