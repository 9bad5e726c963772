// The invoice pop-up from 一键开票 of the closed-bill screen, against the
// test server: the items and totals of a settled bill, choosing items and
// editing their amounts, issuing and what the server keeps, the answers of
// the issue and the addresses opened, the rules for a reused pop-up, the
// right and the supervisor's authorisation, and the buyer search.

#include "InvoiceFixture.h"

#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "view/dialogs/AuthorizationWnd.h"

namespace {
const QString kHint = QStringLiteral("提示");
const QString kPrefix = QStringLiteral("http://127.0.0.1:");
} // namespace

class FerrowInvoice : public InvoiceFixture {};

// The items as the server computes them with the totals; rows chosen above
// fill the lower list in the order chosen; the typed amount is capped at
// what is left; the issue is kept by the server and its page opened; the
// items come again with the new invoiced amounts and nothing chosen.
TEST_F(FerrowInvoice, ChoosesItemsAndIssues)
{
    auto* v = openInvoice();
    ASSERT_TRUE(v);
    EXPECT_EQ(server->callsTo("getMakeInvoiceList").back().arg(2).toString(), "his");
    EXPECT_EQ(v->totalsTexts(), (QStringList{"消费合计：180.50", "已开发票：20.00", "剩余可开：160.50"}));
    EXPECT_EQ(upperRows(), (std::vector<QStringList>{{"0", "餐饮服务", "100.00", "20.00", "80.00"},
                                                      {"1", "酒水", "50.50", "0.00", "50.50"},
                                                      {"2", "其他", "30.00", "0.00", "30.00"}}));
    EXPECT_EQ(v->material(), "纸票");
    tapUpper(2);
    tapUpper(0);
    EXPECT_EQ(lowerRows(), (std::vector<QStringList>{{"其他", "1.00", ""}, {"餐饮服务", "2.00", ""}}));
    EXPECT_EQ(v->summaryText(), "其他:   餐饮服务:   ");
    typeLower(1, "90");
    EXPECT_EQ(lowerRows()[1], (QStringList{"餐饮服务", "2.00", "80.00"}));
    typeLower(1, "", false);
    EXPECT_EQ(lowerRows()[1][1], "1");
    typeLower(1, "0", false);
    EXPECT_EQ(lowerRows()[1][1], "1");
    typeLower(0, "12.5");
    // 其他 taken out and chosen again keeps what was typed for it
    tapUpper(2);
    EXPECT_EQ(lowerRows(), (std::vector<QStringList>{{"餐饮服务", "1", "80.00"}}));
    tapUpper(2);
    EXPECT_EQ(lowerRows(), (std::vector<QStringList>{{"餐饮服务", "1", "80.00"}, {"其他", "1.00", "12.5"}}));
    typeBuyer(v->companyName(), "  杭州西湖餐饮有限公司 ");
    // the three taps into 餐饮服务's inputs chose it below; a tap on the row undoes it
    tapLower(0);
    EXPECT_FALSE(ui->savePng("ferrow_invoice").isEmpty());

    server->clearRecords();
    pressInvoice("开    票");
    ASSERT_EQ(server->callsTo("savePosInvoceInterfaceWebByItem").size(), 1);
    const auto call = server->callsTo("savePosInvoceInterfaceWebByItem")[0];
    EXPECT_EQ(call.arg(0).toString(), "1");
    EXPECT_EQ(call.arg(1).toString(), "11");
    const rt::Value header = call.arg(2);
    EXPECT_EQ(header.get("posAccnt").toString(), kBill);
    EXPECT_EQ(header.get("accnt").toString(), "0");
    EXPECT_EQ(header.get("isEle").toString(), "F");
    EXPECT_EQ(header.get("invoiceType").toString(), "2");
    EXPECT_EQ(header.get("sourceFlag").toString(), "POS");
    EXPECT_EQ(header.get("company").toString(), "杭州西湖餐饮有限公司");
    EXPECT_EQ(header.get("taxpayerId").toString(), "");
    EXPECT_EQ(invoicesOf(kBill), (QStringList{"杭州西湖餐饮有限公司|F|餐饮服务:80.00,其他:12.50"}));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith(kPrefix + QString::number(server->port()) + "/inv/")) << opened[0].toStdString();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    // the items again: nothing chosen, the amounts left as the server now has them
    EXPECT_EQ(v->totalsTexts(), (QStringList{"消费合计：180.50", "已开发票：112.50", "剩余可开：68.00"}));
    EXPECT_TRUE(lowerRows().empty());
    EXPECT_EQ(v->summaryText(), "");
    pressInvoice("开    票");
    EXPECT_EQ(boxes(), onlyBox("请选择有效记录进行操作", kHint)) << boxesText();
    EXPECT_EQ(server->callsTo("savePosInvoceInterfaceWebByItem").size(), 1);
}

// With rows chosen in the lower list only those are sent, in the order
// chosen; the lower choice follows its rows when the upper choice changes.
TEST_F(FerrowInvoice, TheLowerChoiceFollowsItsRows)
{
    auto* v = openInvoice();
    ASSERT_TRUE(v);
    tapUpper(0);
    tapUpper(1);
    tapUpper(2);
    typeLower(0, "10");
    typeLower(1, "5");
    typeLower(2, "3");
    // the taps into the inputs chose the three rows; two taps undo two of them
    tapLower(0);
    tapLower(1);
    // 餐饮服务 taken out above: 其他, chosen below, is now the second row
    tapUpper(0);
    EXPECT_EQ(lowerRows(), (std::vector<QStringList>{{"酒水", "1.00", "5"}, {"其他", "1.00", "3"}}));
    pressInvoice("开    票");
    EXPECT_EQ(invoicesOf(kBill), (QStringList{"|F|其他:3.00"}));
}

// An amount that is not a decimal above zero is refused before anything is sent.
TEST_F(FerrowInvoice, AmountsThatAreNoAmountAreRefused)
{
    auto* v = openInvoice();
    ASSERT_TRUE(v);
    tapUpper(1);
    for (const QString typed : {QString(), QStringLiteral("0"), QStringLiteral("1.2.3"), QStringLiteral("."), QStringLiteral("0.00")}) {
        SCOPED_TRACE(typed.toStdString());
        typeLower(0, typed);
        server->clearRecords();
        pressInvoice("开    票");
        EXPECT_EQ(boxes(), onlyBox("开票金额或数量不正确,请修改", kHint)) << boxesText();
        answer();
        EXPECT_TRUE(server->callsTo("savePosInvoceInterfaceWebByItem").isEmpty());
    }
    typeLower(0, "50.5");
    pressInvoice("开    票");
    EXPECT_EQ(invoicesOf(kBill), (QStringList{"|F|酒水:50.50"}));
}

// The medium: a tap on the chosen one leaves none, and nothing is sent;
// 电票 sends the same request marked electronic.
TEST_F(FerrowInvoice, TheMedium)
{
    auto* v = openInvoice();
    ASSERT_TRUE(v);
    tapUpper(2);
    typeLower(0, "30");
    press(v->materialButton("纸票"));
    EXPECT_EQ(v->material(), "");
    pressInvoice("开    票");
    EXPECT_EQ(boxes(), onlyBox("请选择发票材质", kHint)) << boxesText();
    answer();
    EXPECT_TRUE(server->callsTo("savePosInvoceInterfaceWebByItem").isEmpty());
    press(v->materialButton("电票"));
    pressInvoice("开    票");
    EXPECT_EQ(invoicesOf(kBill), (QStringList{"|T|其他:30.00"}));
}

// The pop-up serves the next bill empty: nothing chosen for one bill goes
// out under another's number.
TEST_F(FerrowInvoice, TheNextBillStartsEmpty)
{
    auto* v = openInvoice();
    ASSERT_TRUE(v);
    tapUpper(0);
    tapUpper(1);
    typeLower(0, "10");
    // closed as a tap outside closes it, as it is
    ruvo::PopUpManager::removePopUp(v);
    ui->stepFrames(2);
    ASSERT_FALSE(invoice());
    v = openInvoice(QStringLiteral("P2612243301"));
    ASSERT_TRUE(v);
    EXPECT_EQ(upperRows(), (std::vector<QStringList>{{"0", "餐饮服务", "149.40", "0.00", "149.40"}}));
    EXPECT_TRUE(lowerRows().empty());
    EXPECT_EQ(v->summaryText(), "");
    server->clearRecords();
    pressInvoice("开    票");
    EXPECT_EQ(boxes(), onlyBox("请选择有效记录进行操作", kHint)) << boxesText();
    EXPECT_TRUE(server->callsTo("savePosInvoceInterfaceWebByItem").isEmpty());
    ASSERT_TRUE(answer());

    // a bill that is not settled loads no items: nothing of the bill before stays
    tapUpper(0);
    typeLower(0, "10");
    ruvo::PopUpManager::removePopUp(v);
    ui->stepFrames(2);
    server->db().exec("UPDATE pos_master_history SET sta = 'X' WHERE accnt = 'P2612243304'");
    v = openInvoice(QStringLiteral("P2612243304"));
    ASSERT_TRUE(v);
    EXPECT_TRUE(server->callsTo("getMakeInvoiceList").isEmpty());
    EXPECT_TRUE(upperRows().empty());
    EXPECT_TRUE(lowerRows().empty());
    EXPECT_EQ(v->totalsTexts(), (QStringList{"消费合计:0", "已开发票:0", "剩余可开:0"}));
    EXPECT_EQ(v->summaryText(), "");
    pressInvoice("开    票");
    EXPECT_EQ(boxes(), onlyBox("请选择有效记录进行操作", kHint)) << boxesText();
    EXPECT_TRUE(server->callsTo("savePosInvoceInterfaceWebByItem").isEmpty());
}

// What each answer of the issue does: the address the system's program got,
// the text shown, the invoices the server kept.
TEST_F(FerrowInvoice, IssueAnswers)
{
    struct Case {
        const char* name;
        rt::Value answer;   // undefined: the server's own answer
        bool fault;
        QString opened;     // "" none; "*" the server's page
        QString box;
        int kept;
    };
    const Case cases[] = {
        {"empty", rt::Value(QString()), false, "", "获取数据失败!", 0},
        {"one piece", rt::Value("1"), false, "", "获取数据失败!", 0},
        {"three pieces", rt::Value("1,2,3"), false, "", "获取数据失败!", 0},
        // two pieces: an issued invoice whose page is not opened
        {"a local file", rt::Value("1,file:///etc/hosts"), false, "", "发票已开具", 0},
        {"a script", rt::Value("1,javascript:x"), false, "", "发票已开具", 0},
        {"no host", rt::Value("1,http://"), false, "", "发票已开具", 0},
        {"absent", rt::Value::null(), false, "", "获取数据失败!", 0},
        {"a web page", rt::Value("1,https://h/p"), false, "https://h/p", "", 0},
        {"a fault", rt::Value(), true, "", "-", 0},
        {"the server", rt::Value(), false, "*", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->db().exec("DELETE FROM ferrow_invoice WHERE id > 33271");
        auto* v = openInvoice();
        ASSERT_TRUE(v);
        tapUpper(1);
        typeLower(0, "10");
        opened.clear();
        if (c.fault) server->scriptFault("savePosInvoceInterfaceWebByItem", "Server.Processing", "开票服务不可用");
        else if (!c.answer.isUndefined()) server->scriptAnswer("savePosInvoceInterfaceWebByItem", c.answer);
        pressInvoice("开    票");
        if (c.opened == "*") {
            ASSERT_EQ(opened.size(), 1);
            EXPECT_TRUE(opened[0].startsWith(kPrefix));
        } else {
            EXPECT_EQ(opened, c.opened.isEmpty() ? QStringList{} : QStringList{c.opened});
        }
        if (c.box == "-") EXPECT_FALSE(boxShown("获取数据失败!")) << boxesText();
        else EXPECT_EQ(boxes(), onlyBox(c.box, kHint)) << boxesText();
        while (!boxes().empty()) answer();
        EXPECT_EQ(invoicesOf(kBill).size(), c.kept);
        pressInvoice("退出");
    }
}

// An invoice the server has issued is counted whether its page opens or
// not: where no program opens web pages, or the address is refused, the
// items come again (已开发票 counts it, nothing is left chosen) and the
// cashier reads that it was issued and, apart, that its page did not open;
// a second 开票 issues nothing more.
TEST_F(FerrowInvoice, AnIssuedInvoiceWhosePageDoesNotOpenIsIssuedOnce)
{
    struct Case {
        const char* name;
        rt::Value answer;   // undefined: the server's own answer
        QString address;    // "*": the server's page
    };
    const Case cases[] = {
        {"no program opens web pages", rt::Value(), "*"},
        {"a refused address", rt::Value("33299,file:///etc/hosts"), "file:///etc/hosts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->db().exec("DELETE FROM ferrow_invoice_item WHERE invoice_id > 33271");
        server->db().exec("DELETE FROM ferrow_invoice WHERE id > 33271");
        auto* v = openInvoice();
        ASSERT_TRUE(v);
        tapUpper(1);
        typeLower(0, "10");
        rt::process::setOpener([this](const QString& url) {
            opened << url;
            return false;
        });
        opened.clear();
        if (!c.answer.isUndefined()) server->scriptAnswer("savePosInvoceInterfaceWebByItem", c.answer);
        const auto loads = server->callsTo("getMakeInvoiceList").size();
        pressInvoice("开    票");
        EXPECT_EQ(server->callsTo("getMakeInvoiceList").size(), loads + 1);
        EXPECT_TRUE(lowerRows().empty());
        const QString address = c.address == "*" ? kPrefix + QString::number(server->port()) + "/inv/" : c.address;
        EXPECT_EQ(boxes(), onlyBox("发票已开具", kHint)) << boxesText();
        ASSERT_TRUE(answer());
        ASSERT_EQ(boxes().size(), 1u) << boxesText();
        EXPECT_TRUE(boxes()[0].text.startsWith("发票页面无法打开:" + address)) << boxesText();
        ui->savePng(QStringLiteral("ferrow_invoice_page_not_opened"));
        ASSERT_TRUE(answer());
        if (c.address == "*") {
            EXPECT_EQ(v->totalsTexts(), (QStringList{"消费合计：180.50", "已开发票：30.00", "剩余可开：150.50"}));
            EXPECT_EQ(invoicesOf(kBill), (QStringList{"|F|酒水:10.00"}));
        }
        pressInvoice("开    票");
        EXPECT_EQ(boxes(), onlyBox("请选择有效记录进行操作", kHint)) << boxesText();
        ASSERT_TRUE(answer());
        EXPECT_EQ(server->callsTo("savePosInvoceInterfaceWebByItem").size(), c.address == "*" ? 1 : 2);
        EXPECT_EQ(invoicesOf(kBill).size(), c.address == "*" ? 1 : 0);
        pressInvoice("退出");
    }
}

// Two presses of 开票 before the answer send one issue, the second one
// also when it reaches the button past the busy mask.
TEST_F(FerrowInvoice, ADoublePressIssuesOnce)
{
    auto* v = openInvoice();
    ASSERT_TRUE(v);
    tapUpper(2);
    typeLower(0, "30");
    server->clearRecords();
    server->scriptDelay("savePosInvoceInterfaceWebByItem", 300);
    ui->advance(600);
    auto* b = v->button("开    票");
    ASSERT_TRUE(ui->click(b));
    ui->click(b);
    ui->stepFrames(1);
    b->dispatchEvent(std::make_shared<rt::MouseEvent>(rt::MouseEvent::CLICK));
    settle();
    EXPECT_EQ(server->callsTo("savePosInvoceInterfaceWebByItem").size(), 1);
    EXPECT_EQ(invoicesOf(kBill).size(), 1);
    EXPECT_EQ(opened.size(), 1);
}

// 一键开票 without the right: a supervisor's authorisation opens the pop-up;
// a right not so flagged shows the rights check's text.
TEST_F(FerrowInvoice, TheRightOrASupervisor)
{
    ASSERT_TRUE(openDetail(kBill));
    withoutGrant("pos!posCashier!addInvoice");
    flagRight("pos!posCashier!addInvoice", "1");
    pressButton("一键开票");
    EXPECT_FALSE(invoice());
    auto wnd = ui->find<views::AuthorizationWnd>();
    ASSERT_TRUE(wnd && testsupport::UiDriver::isShown(wnd.get()));
    EXPECT_EQ(wnd->authCode, "pos!posCashier!addInvoice");
    typeBuyer(wnd->codeRow(), "boss");
    typeBuyer(wnd->passwordRow(), "Boss#2026");
    server->clearRecords();
    press(wnd->okButton());
    settle();
    auto* v = invoice();
    ASSERT_TRUE(v) << boxesText();
    ASSERT_EQ(server->callsTo("getMakeInvoiceList").size(), 1);
    EXPECT_EQ(server->callsTo("getMakeInvoiceList")[0].arg(2).toString(), "his");
    EXPECT_EQ(upperRows().size(), 3u);
}

TEST_F(FerrowInvoice, ARightNotLentIsRefused)
{
    ASSERT_TRUE(openDetail(kBill));
    withoutGrant("pos!posCashier!addInvoice");
    flagRight("pos!posCashier!addInvoice", "0");
    pressButton("一键开票");
    EXPECT_FALSE(invoice());
    EXPECT_FALSE(ui->find<views::AuthorizationWnd>());
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << boxesText();
    EXPECT_EQ(shown[0].title, "提示信息:");
}

// The buyer search: leaving the taxpayer id looks it up when the name is
// empty; one title fills the four inputs, two open the search pop-up.
TEST_F(FerrowInvoice, TheTaxpayerIdLooksTheBuyerUp)
{
    auto* v = openInvoice();
    ASSERT_TRUE(v);
    auto leaveTaxpayerId = [&](const QString& id) {
        typeBuyer(v->taxpayerId(), id);
        ASSERT_TRUE(ui->click(v->address()->textinput.get()));
        settle();
    };
    // the name holds a blank: no lookup
    typeBuyer(v->companyName(), " ");
    server->clearRecords();
    leaveTaxpayerId("91330100MA2B3C4D5E");
    EXPECT_TRUE(server->callsTo("postInvoiceDataByCondition").isEmpty());
    typeBuyer(v->companyName(), "");
    leaveTaxpayerId("   ");
    EXPECT_TRUE(server->callsTo("postInvoiceDataByCondition").isEmpty());

    leaveTaxpayerId("91330100MA2B3C4D5E");
    ASSERT_EQ(server->callsTo("postInvoiceDataByCondition").size(), 1);
    EXPECT_EQ(argsOf(server->callsTo("postInvoiceDataByCondition")[0]), (QStringList{"tax", "91330100MA2B3C4D5E"}));
    EXPECT_EQ(v->companyName()->text(), "杭州西湖餐饮有限公司");
    EXPECT_EQ(v->taxpayerId()->text(), "91330100MA2B3C4D5E");
    EXPECT_EQ(v->address()->text(), "杭州市西湖区文三路1号 0571-88000001");
    EXPECT_EQ(v->bank()->text(), "工商银行文三路支行 1202020109000000001");
    EXPECT_FALSE(searchPopUp());

    pressInvoice("清除");
    leaveTaxpayerId("91330100MA2B3C4D");
    auto pop = searchPopUp();
    ASSERT_TRUE(pop);
    auto rows = tiles<widgets::ferrowCompanyListRender>(pop->titleList());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0]->texts().mid(0, 3), (QStringList{"0", "杭州西湖餐饮有限公司", "91330100MA2B3C4D5E"}));
    EXPECT_EQ(rows[1]->texts().mid(0, 2), (QStringList{"1", "杭州西湖旅游集团"}));
    EXPECT_EQ(rows[5]->texts(), (QStringList{"5", "", "", "", ""}));
    EXPECT_FALSE(ui->savePng("ferrow_company_search").isEmpty());
    ASSERT_TRUE(ui->click(rows[1].get()));
    settle();
    EXPECT_FALSE(searchPopUp());
    EXPECT_EQ(v->companyName()->text(), "杭州西湖旅游集团");
    EXPECT_EQ(v->bank()->text(), "建设银行北山支行 33001617000000000002");
}

// 公司信息 opens an empty search; 查询 sends a tax number as "tax" and
// anything else as "companyName"; a title without a telephone fills the
// address alone.
TEST_F(FerrowInvoice, TheSearchPopUp)
{
    server->db().exec("INSERT INTO ferrow_invoice_title (id, customer_name, customer_taxpayer_id, customer_address, "
                      "customer_phone, customer_bank, customer_bank_account) VALUES (33009, '无电话公司', 'NOPHONE01', "
                      "'某路9号', '', '某银行', '')");
    auto* v = openInvoice();
    ASSERT_TRUE(v);
    pressInvoice("公司信息");
    auto pop = searchPopUp();
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->titleList()->dataLength(), 0);
    struct Case {
        QString typed, type;
    };
    for (const auto& c : {Case{"1234ABCD", "tax"}, Case{"宁波港口", "companyName"}, Case{"ABC 123", "companyName"},
                          Case{"ABC-123", "companyName"}}) {
        server->clearRecords();
        typeBuyer(pop->searchInput(), c.typed);
        press(pop->searchButton());
        ASSERT_EQ(server->callsTo("postInvoiceDataByCondition").size(), 1) << c.typed.toStdString();
        EXPECT_EQ(argsOf(server->callsTo("postInvoiceDataByCondition")[0]), (QStringList{c.type, c.typed}));
    }
    EXPECT_EQ(pop->titleList()->dataLength(), 0);
    typeBuyer(pop->searchInput(), "无电话");
    press(pop->searchButton());
    ASSERT_EQ(pop->titleList()->dataLength(), 1);
    auto rows = tiles<widgets::ferrowCompanyListRender>(pop->titleList());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    EXPECT_EQ(rows[0]->texts().mid(3, 2), (QStringList{"某路9号 ", "某银行 "}));
    ASSERT_TRUE(ui->click(rows[0].get()));
    settle();
    EXPECT_EQ(v->address()->text(), "某路9号");
    EXPECT_EQ(v->bank()->text(), "某银行");
    EXPECT_EQ(v->taxpayerId()->text(), "NOPHONE01");
    // an empty search sends nothing
    pressInvoice("公司信息");
    pop = searchPopUp();
    ASSERT_TRUE(pop);
    server->clearRecords();
    press(pop->searchButton());
    EXPECT_TRUE(server->callsTo("postInvoiceDataByCondition").isEmpty());
}
