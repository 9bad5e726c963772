// The ticket query window opened by the checkout screen for the ticket
// payment code, against the test POS server and its ticket rows: the member
// searched, the tickets of three tabs, the ticket text handed back and posted,
// and answers that arrive out of order.
#include "PayrestFixture.h"

#include "component/AppPageList.h"
#include "component/CusDropDownList2.h"
#include "component/DropDownListPanel2.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "component/NoButton.h"
#include "component/TitleDropDownList2.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "ruvo/component/IItemRenderer.h"
#include "view/PopUpParts.h"
#include "view/checkoutview/ModePiaoQuanView.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"
#include "view/tableselectview/pages/TicketColumns.h"
#include "view/tableselectview/pages/TolvarTicketV2Wnd.h"

namespace {

using views::ModePiaoQuanView;
using views::TolvarTicketV2Wnd;

const QString kTicketCode = QStringLiteral("票券支付");

class TicketWindow : public PayrestFixture {
protected:
    // The window of the checkout of a new bill of 88.
    std::shared_ptr<TolvarTicketV2Wnd> openWindow(const QString& accnt = QStringLiteral("P2612273471"))
    {
        addBill(accnt, "88", "");
        m_page = openForCheckout(accnt);
        if (!m_page)
            return nullptr;
        chooseCode(m_page, "转账", kTicketCode);
        settle();
        return shownPopUp<TolvarTicketV2Wnd>();
    }
    void typeCard(TolvarTicketV2Wnd& w, const QString& card)
    {
        w.cardField()->textinput->setText(card);
        ui->stepFrames(1);
    }
    // 查询 pressed; `wait` false leaves the answers on their way.
    void search(TolvarTicketV2Wnd& w, bool wait = true)
    {
        ASSERT_TRUE(ui->click(w.searchButton()));
        ui->stepFrames(2);
        if (wait)
            settle();
    }
    void tab(TolvarTicketV2Wnd& w, const QString& label)
    {
        for (const auto& b : ui->findAll<views::TableSelectViewButtonBarButton>(w.tabs()))
            if (b->label() == label) {
                ASSERT_TRUE(ui->click(b.get()));
                ui->stepFrames(2);
                settle();
                return;
            }
        FAIL() << "no tab " << label.toStdString();
    }
    template <class Cell>
    std::vector<std::shared_ptr<Cell>> rows(widgets::AppPageList* list)
    {
        std::vector<std::shared_ptr<Cell>> out;
        for (const auto& c : ui->findAll<Cell>(list))
            if (testsupport::UiDriver::isShown(c.get()) && !c->texts().join("").isEmpty())
                out.push_back(c);
        std::sort(out.begin(), out.end(),
                  [](const auto& a, const auto& b) { return a->localToGlobal({0, 0}).y() < b->localToGlobal({0, 0}).y(); });
        return out;
    }
    template <class Cell>
    QStringList column(widgets::AppPageList* list, int at)
    {
        QStringList out;
        for (const auto& c : rows<Cell>(list))
            out << c->texts().value(at);
        return out;
    }
    template <class Cell>
    void choose(widgets::AppPageList* list, const QString& text, int at)
    {
        for (const auto& c : rows<Cell>(list))
            if (c->texts().value(at) == text) {
                ASSERT_TRUE(ui->click(c.get()));
                ui->stepFrames(2);
                return;
            }
        FAIL() << "no row " << text.toStdString();
    }
    QStringList products(TolvarTicketV2Wnd& w) { return column<views::ItemRendererForNewViewRightList>(w.productList(), 1); }
    QStringList schemes(TolvarTicketV2Wnd& w) { return column<views::ItemRendererForNewViewLeftList>(w.schemeList(), 0); }
    void chooseProduct(TolvarTicketV2Wnd& w, const QString& tp) { choose<views::ItemRendererForNewViewRightList>(w.productList(), tp, 1); }
    void pickType(TolvarTicketV2Wnd& w, const QString& label)
    {
        auto* field = w.typeField()->dropDownList.get();
        // the press lands on the field's text, inside the field
        const QPointF centre = testsupport::UiDriver::centreOf(field);
        ui->clickAt(centre.x(), centre.y());
        ui->stepFrames(2);
        ASSERT_TRUE(field->panel());
        auto node = ui->findByText(label, field->panel());
        ASSERT_TRUE(node) << label.toStdString();
        const QPointF at = testsupport::UiDriver::centreOf(node.get());
        ui->clickAt(at.x(), at.y());
        ui->stepFrames(2);
        if (field->panel() && testsupport::UiDriver::isShown(field->panel()))
            ASSERT_TRUE(ui->click(field->panel()->okButton()));
        ui->stepFrames(2);
        ASSERT_EQ(w.typeField()->text(), label);
    }
    void ok(TolvarTicketV2Wnd& w)
    {
        ASSERT_TRUE(ui->click(w.okButton()));
        ui->stepFrames(2);
    }
    // The ticket posted for the bill: the ticket text sent first.
    QStringList posted()
    {
        QStringList out;
        for (const auto& c : server->callsTo("updateCheckOutTolvarTicket"))
            out << c.arg(0).toString();
        return out;
    }
    views::OrderViewCheckOutView* m_page = nullptr;
};

} // namespace

// The window lists the two ticket services; a search shows the member and,
// on 产品查询, the schemes (the first chosen, narrowing the tickets); the
// chosen ticket fills the checkout's ticket form, whose posting carries the
// ticket text.
TEST_F(TicketWindow, AProductTicketFillsTheFormAndIsPosted)
{
    auto w = openWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->title(), "票券查询");
    EXPECT_EQ(server->callsTo("findSysOptionByCatalogItem1").size(), 1);
    EXPECT_EQ(w->typeField()->text(), "集团票券");
    QStringList types;
    for (const rt::Value& v : w->typeField()->dataProvider()->items())
        types << views::fieldText(v, "code");
    EXPECT_EQ(types, (QStringList{"集团票券", "本地票券"}));

    // an empty field searches nothing
    search(*w);
    EXPECT_EQ(boxes(), onlyBox("查询条件不能为空！", "系统提示"));
    ASSERT_TRUE(answer());
    EXPECT_TRUE(server->callsTo("getTickets_PQ1").isEmpty());

    // the card is found by another text; the field takes the card's number
    typeCard(*w, "8001");
    search(*w);
    EXPECT_EQ(w->memberName(), "张三");
    EXPECT_EQ(w->memberPhone(), "13800008001");
    EXPECT_EQ(w->cardField()->text(), "M8001");
    ASSERT_EQ(server->callsTo("getTickets_PQ1").size(), 1);
    EXPECT_EQ(server->callsTo("getTickets_PQ1")[0].arg(0).toString(), "集团票券");
    EXPECT_EQ(server->callsTo("getTickets_PQ1")[0].arg(1).toString(), "8001");
    EXPECT_TRUE(server->callsTo("getTickets_PQ1")[0].arg(2).isDate());
    // nothing answers to "8001" at the ticket service
    EXPECT_TRUE(products(*w).isEmpty());

    search(*w);
    EXPECT_EQ(schemes(*w), (QStringList{"午餐方案", "晚餐方案"}));
    EXPECT_EQ(w->schemeList()->selectedIndex(), 0);
    EXPECT_EQ(products(*w), (QStringList{"TP1", "TP3"}));
    const QStringList row = rows<views::ItemRendererForNewViewRightList>(w->productList())[1]->texts();
    EXPECT_EQ(row, (QStringList{"午餐封套", "TP3", "下午茶券", "下午茶", "88.00", "0.85", "本店"}));
    EXPECT_EQ(column<views::ItemRendererForNewViewLeftList>(w->schemeList(), 1), (QStringList{"176.00", "99.50"}));
    EXPECT_FALSE(ui->savePng("ticket_window_products").isEmpty());
    // another scheme narrows the tickets to its own
    choose<views::ItemRendererForNewViewLeftList>(w->schemeList(), "晚餐方案", 0);
    EXPECT_EQ(products(*w), (QStringList{"TP2"}));
    choose<views::ItemRendererForNewViewLeftList>(w->schemeList(), "午餐方案", 0);

    // a chosen scheme alone is no ticket
    ok(*w);
    EXPECT_EQ(boxes(), onlyBox("请选择要使用的票券！", "系统提示"));
    ASSERT_TRUE(answer());
    chooseProduct(*w, "TP3");
    ok(*w);
    EXPECT_FALSE(shownPopUp<TolvarTicketV2Wnd>());
    auto* form = shownForm<ModePiaoQuanView>(m_page);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->captionRow()->text(), kTicketCode);
    EXPECT_EQ(form->amountRow()->text(), "88.00");
    EXPECT_EQ(form->remarkRow()->text(), "下午茶券*M8001");
    pressPost(m_page);
    EXPECT_EQ(posted(), (QStringList{"0,F1,TP3,C3,,M8001,TK3,0.85,集团票券,"}));
    const auto lines = payments("P2612273471");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][2], "M-T");
    EXPECT_EQ(lines[0][3], "0,F1,TP3,C3,,M8001,TK3,0.85,集团票券,");
    EXPECT_EQ(lines[0][4], "M8001");
}

// The other tabs are queried once for a searched text (compared in upper
// case) and give their own ticket texts; 取消 hands nothing back.
TEST_F(TicketWindow, PointsAndCouponTabsAreQueriedOnceAndGiveTheirTexts)
{
    auto w = openWindow();
    ASSERT_TRUE(w);
    typeCard(*w, "M8001");
    search(*w);
    server->clearRecords();
    tab(*w, "积分查询");
    ASSERT_EQ(server->callsTo("getTickets_JF").size(), 1);
    EXPECT_TRUE(server->callsTo("findPersonWithCardByCardNo").isEmpty());
    EXPECT_EQ(column<views::ItemRendererForNewViewRightList2>(w->pointsList(), 0), (QStringList{"M8001"}));
    EXPECT_EQ(rows<views::ItemRendererForNewViewRightList2>(w->pointsList())[0]->texts(),
              (QStringList{"M8001", "B8001", "100.00", "20.50"}));
    EXPECT_FALSE(ui->savePng("ticket_window_points").isEmpty());
    tab(*w, "抵扣券查询");
    EXPECT_EQ(server->callsTo("getTickets_DKQ").size(), 1);
    EXPECT_FALSE(ui->savePng("ticket_window_coupons").isEmpty());
    // the same text in lower case is the same search: nothing is sent
    typeCard(*w, "m8001");
    server->clearRecords();
    tab(*w, "产品查询");
    tab(*w, "积分查询");
    EXPECT_TRUE(server->calls().isEmpty());
    choose<views::ItemRendererForNewViewRightList2>(w->pointsList(), "M8001", 0);
    ok(*w);
    auto* form = shownForm<ModePiaoQuanView>(m_page);
    ASSERT_TRUE(form);
    // the card the account was listed for, not the field's other spelling
    EXPECT_EQ(form->remarkRow()->text(), "M8001*M8001");
    pressPost(m_page);
    EXPECT_EQ(posted(), (QStringList{"1,,,,,M8001,7,1,集团票券,"}));

    // a deduction coupon, in a window of its own; 取消 first
    auto again = openWindow("P2612273472");
    ASSERT_TRUE(again);
    typeCard(*again, "M8001");
    tab(*again, "抵扣券查询");
    EXPECT_TRUE(server->callsTo("getTickets_DKQ").isEmpty()) << "no search made yet: a tab switch sends nothing";
    search(*again);
    choose<views::ItemRendererForNewViewRightList3>(again->couponList(), "TP9", 1);
    ASSERT_TRUE(ui->click(again->cancelButton()));
    ui->stepFrames(2);
    EXPECT_FALSE(shownPopUp<TolvarTicketV2Wnd>());
    chooseCode(m_page, "转账", kTicketCode);
    again = shownPopUp<TolvarTicketV2Wnd>();
    ASSERT_TRUE(again);
    typeCard(*again, "M8001");
    tab(*again, "抵扣券查询");
    search(*again);
    choose<views::ItemRendererForNewViewRightList3>(again->couponList(), "TP9", 1);
    ok(*again);
    pressPost(m_page);
    EXPECT_EQ(posted().last(), "2,F9,TP9,C9,Q9001,,TK9,1,集团票券,");
}

// Field 9 names the service the chosen row's list was queried with: a
// service chosen afterwards, without a new query, does not rename the ticket.
TEST_F(TicketWindow, TheTicketNamesTheServiceItsRowsCameFrom)
{
    auto w = openWindow();
    ASSERT_TRUE(w);
    typeCard(*w, "M8001");
    search(*w);
    pickType(*w, "本地票券");
    // the rows shown stay those of the group's service
    EXPECT_EQ(products(*w), (QStringList{"TP1", "TP3"}));
    chooseProduct(*w, "TP1");
    ok(*w);
    pressPost(m_page);
    EXPECT_EQ(posted(), (QStringList{"0,F1,TP1,C1,,M8001,TK1,1.00,集团票券,"}));
}

// A ticket whose values hold a "," would shift the nine fields: it is
// refused and nothing is handed back.
TEST_F(TicketWindow, AValueWithACommaIsRefused)
{
    auto w = openWindow();
    ASSERT_TRUE(w);
    typeCard(*w, "M8002");
    search(*w);
    // no schemes: every ticket stays listed
    EXPECT_TRUE(schemes(*w).isEmpty());
    EXPECT_EQ(products(*w), (QStringList{"TP5", "TP6"}));
    chooseProduct(*w, "TP6");
    ok(*w);
    EXPECT_EQ(boxes(), onlyBox("票券信息不能包含逗号！", "系统提示"));
    ASSERT_TRUE(answer());
    EXPECT_TRUE(shownPopUp<TolvarTicketV2Wnd>());
    EXPECT_FALSE(shownForm<ModePiaoQuanView>(m_page));
    chooseProduct(*w, "TP5");
    ok(*w);
    pressPost(m_page);
    EXPECT_EQ(posted(), (QStringList{"0,,TP5,C5,,M8002,TK5,1.00,集团票券,"}));
}

// New rows are not the rows the operator chose from: a list whose rows are
// replaced by a new query or another scheme loses its choice.
TEST_F(TicketWindow, ReplacedRowsLoseTheChoice)
{
    auto w = openWindow();
    ASSERT_TRUE(w);
    typeCard(*w, "M8001");
    search(*w);
    chooseProduct(*w, "TP3");
    choose<views::ItemRendererForNewViewLeftList>(w->schemeList(), "晚餐方案", 0);
    EXPECT_EQ(w->productList()->selectedIndex(), -1);
    chooseProduct(*w, "TP2");
    typeCard(*w, "M8002");
    search(*w);
    EXPECT_EQ(products(*w), (QStringList{"TP5", "TP6"}));
    EXPECT_EQ(w->productList()->selectedIndex(), -1);
    ok(*w);
    EXPECT_EQ(boxes(), onlyBox("请选择要使用的票券！", "系统提示"));
    ASSERT_TRUE(answer());
    EXPECT_TRUE(posted().isEmpty());
}

// Answers delivered out of order: the first search's member lookup and
// product tickets arrive after the second search's. The lists, the member
// and the ticket text are the second search's alone, and the schemes are
// asked for with the text and service of the tickets they belong to.
TEST_F(TicketWindow, AnswersOvertakenByALaterSearchAreDropped)
{
    auto w = openWindow();
    ASSERT_TRUE(w);
    typeCard(*w, "M8001");
    server->scriptDelay("findPersonWithCardByCardNo", 600);
    search(*w, false);
    // the second search goes while the first one's answers are on their way
    // (the busy mask holds the pointer, so it is started directly)
    typeCard(*w, "M8002");
    w->search();
    ui->stepFrames(2);
    settle();
    ASSERT_TRUE(until([&] { return server->callsTo("getTickets_PQ1").size() == 2 && Service::num == 0; }));
    settle();
    EXPECT_EQ(w->memberName(), "李四");
    EXPECT_EQ(w->cardField()->text(), "M8002");
    EXPECT_EQ(products(*w), (QStringList{"TP5", "TP6"}));
    // only the second search's tickets asked for their schemes
    const auto pq2 = server->callsTo("getTickets_PQ2");
    ASSERT_EQ(pq2.size(), 1);
    EXPECT_EQ(pq2[0].arg(1).toString(), "M8002");
    chooseProduct(*w, "TP5");
    ok(*w);
    pressPost(m_page);
    EXPECT_EQ(posted(), (QStringList{"0,,TP5,C5,,M8002,TK5,1.00,集团票券,"}));
}

// The scheme query goes with the card text and service of the tickets it
// narrows, even when the member's card number reached the field in between:
// "8001" finds the member of card M8001, whose answer comes before the
// tickets' answer.
TEST_F(TicketWindow, SchemesAreAskedWithTheTicketsTextAndService)
{
    auto w = openWindow();
    ASSERT_TRUE(w);
    typeCard(*w, "8001");
    server->scriptDelay("getTickets_PQ1", 500);
    search(*w);
    ASSERT_TRUE(until([&] { return server->callsTo("getTickets_PQ2").size() == 1 && Service::num == 0; }));
    settle();
    EXPECT_EQ(w->cardField()->text(), "M8001");
    const auto pq1 = server->callsTo("getTickets_PQ1");
    const auto pq2 = server->callsTo("getTickets_PQ2");
    ASSERT_EQ(pq1.size(), 1);
    ASSERT_EQ(pq2.size(), 1);
    EXPECT_EQ(pq2[0].arg(0).toString(), "集团票券");
    EXPECT_EQ(pq2[0].arg(1).toString(), "8001");
    EXPECT_EQ(pq2[0].arg(1).toString(), pq1[0].arg(1).toString());
    // nothing answers to "8001": no schemes, no tickets
    EXPECT_TRUE(schemes(*w).isEmpty());
    EXPECT_TRUE(products(*w).isEmpty());
}

// A ticket is posted with the card it was listed for: a card typed over the
// field without 查询 is refused at 确定, and the ticket of the card queried
// then carries that card in its text and on the payment line.
TEST_F(TicketWindow, ATicketGoesWithTheCardItWasListedFor)
{
    auto w = openWindow();
    ASSERT_TRUE(w);
    typeCard(*w, "M8001");
    search(*w);
    EXPECT_EQ(products(*w), (QStringList{"TP1", "TP3"}));
    typeCard(*w, "M8002");
    chooseProduct(*w, "TP3");
    server->clearRecords();
    ok(*w);
    EXPECT_EQ(boxes(), onlyBox("请重新查询", "系统提示"));
    ASSERT_TRUE(answer());
    EXPECT_TRUE(shownPopUp<TolvarTicketV2Wnd>());
    EXPECT_FALSE(shownForm<ModePiaoQuanView>(m_page));
    EXPECT_TRUE(server->calls().isEmpty());

    search(*w);
    EXPECT_EQ(products(*w), (QStringList{"TP5", "TP6"}));
    chooseProduct(*w, "TP5");
    ok(*w);
    auto* form = shownForm<ModePiaoQuanView>(m_page);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->remarkRow()->text().section('*', 1), "M8002");
    pressPost(m_page);
    EXPECT_EQ(posted(), (QStringList{"0,,TP5,C5,,M8002,TK5,1.00,集团票券,"}));
    const auto lines = payments("P2612273471");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][4], "M8002");
}
