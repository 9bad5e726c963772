// The shift-close page of the home rail against the test POS server and the
// fake local print service: its selectors as loaded, the checks of 预览,
// the report rows the server computes, and what 打印 sends to the printer.
#include "view/ShiftCloseFixture.h"

namespace {

class ShiftClose : public ShiftCloseFixture {};

} // namespace

// The first visit chooses every outlet, the session's user and the shift at
// the session shift's position; "所有工号" leads the active users of the
// hotel and the group users with a role here, "所有班次" ends the shifts.
// A later visit asks for no list again, keeps every choice and empties the table.
TEST_F(ShiftClose, FirstVisitChoosesTheSessionsUserAndShiftAndALaterVisitKeepsTheChoices)
{
    // the calls of the page alone
    auto* p = openShiftClose([&] { server->clearRecords(); });
    ASSERT_TRUE(p);
    EXPECT_EQ(views::TableSelectView::viewNavigator()->currentView(), p);
    EXPECT_EQ(p->title(), "交班关账");
    EXPECT_EQ(chosen(p->outlets(), "code"), (QStringList{"100", "200"}));
    const QStringList users = entries(p->userField()->dataProvider());
    ASSERT_FALSE(users.isEmpty());
    EXPECT_EQ(users.first(), "所有工号");
    EXPECT_TRUE(users.contains("管理员"));
    EXPECT_TRUE(users.contains("王小二"));
    EXPECT_TRUE(users.contains("集团督导"));
    EXPECT_FALSE(users.contains("离职员工"));
    EXPECT_EQ(p->userField()->text(), "管理员");
    EXPECT_EQ(entries(p->shiftField()->dataProvider()), (QStringList{"早班", "中班", "晚班", "夜班", "所有班次"}));
    EXPECT_EQ(p->shiftField()->text(), "中班");
    EXPECT_EQ(p->dateField()->text(), "2026-12-27");
    EXPECT_EQ(p->reportList()->selectedIndex(), -1);
    EXPECT_TRUE(shownRows().isEmpty());
    // the user query as the page writes it, ids as bare numbers
    const auto sqls = server->callsTo("getDataBySql");
    ASSERT_FALSE(sqls.isEmpty());
    EXPECT_EQ(sqls.first().arg(0).toString(),
              " select code,name as descript from user where hotel_group_id = 1 and hotel_id = 11 and is_halt = 'F' "
              " union \tselect b.code,b.name as descript from user_auth_cfg_user_role a,USER b where a.hotel_group_id = 1"
              " and a.auth_hotel_id = 11 and b.hotel_group_id = a.hotel_group_id and a.user_id = b.id and b.is_halt = 'F'");
    EXPECT_EQ(server->callsTo("getPosPccode").size(), 1);
    EXPECT_EQ(server->callsTo("getCashierData").size(), 1);
    EXPECT_FALSE(ui->savePng("shift_close_first_visit").isEmpty());

    tap(p->outlets(), "大堂吧");
    typeDate("2026-12-26");
    tap(p->reportList(), "交班报表");
    typeDate("2026-12-27");
    pressButton("预览");
    EXPECT_FALSE(shownRows().isEmpty());

    server->clearRecords();
    ASSERT_TRUE(pressRail("账单"));
    ASSERT_TRUE(pressRail("交班关账"));
    ASSERT_EQ(shiftPage(), p);
    EXPECT_TRUE(shownRows().isEmpty());
    EXPECT_TRUE(server->callsTo("getPosPccode").isEmpty());
    EXPECT_TRUE(server->callsTo("getCashierData").isEmpty());
    EXPECT_TRUE(server->callsTo("getDataBySql").isEmpty());
    EXPECT_EQ(chosen(p->outlets(), "code"), (QStringList{"100"}));
    EXPECT_EQ(p->reportList()->selectedIndex(), 0);
    EXPECT_EQ(p->userField()->text(), "管理员");
    EXPECT_EQ(p->shiftField()->text(), "中班");
    EXPECT_EQ(p->dateField()->text(), "2026-12-27");
}

// Each missing choice stops 预览 with its message under "提示" and sends nothing.
TEST_F(ShiftClose, PreviewNamesTheFirstMissingChoiceAndSendsNothing)
{
    auto* p = openShiftClose();
    ASSERT_TRUE(p);
    // no report chosen yet
    pressButton("预览");
    EXPECT_EQ(boxes(), onlyBox("请选择报表类型！", "提示"));
    ASSERT_TRUE(answer());
    tap(p->reportList(), "销售明细表");
    typeDate("");
    pressButton("预览");
    EXPECT_EQ(boxes(), onlyBox("请选择营业日期！", "提示"));
    ASSERT_TRUE(answer());
    typeDate("2026-12-27");
    tap(p->outlets(), "中餐厅");
    tap(p->outlets(), "大堂吧");
    pressButton("预览");
    EXPECT_EQ(boxes(), onlyBox("请选择营业点！", "提示"));
    ASSERT_TRUE(answer());
    EXPECT_TRUE(server->callsTo("getShiftCloseList").isEmpty());
    // pressing the chosen report again clears the choice
    tap(p->outlets(), "大堂吧");
    tap(p->reportList(), "销售明细表");
    EXPECT_EQ(p->reportList()->selectedIndex(), -1);
    pressButton("预览");
    EXPECT_EQ(boxes(), onlyBox("请选择报表类型！", "提示"));
    ASSERT_TRUE(answer());
    EXPECT_TRUE(server->callsTo("getShiftCloseList").isEmpty());
}

// The dates a cashier may type: a calendar day "YYYY-MM-DD" goes to the
// server as typed; anything else is refused with a message before 预览 or
// 打印 sends anything.
TEST_F(ShiftClose, OnlyACalendarDateIsSent)
{
    auto* p = openShiftClose();
    ASSERT_TRUE(p);
    tap(p->reportList(), "收款明细表");
    const struct {
        const char* typed;
        bool sent;
    } cases[] = {
        {"2026-12-27", true},  {"2024-02-29", true},  {"2026-02-29", false}, {"2026-13-45", false},
        {"2026-12-32", false}, {"2026-00-10", false}, {"-2026-12-27", false}, {"2026-1-5", false},
        {"2026/12/27", false}, {"２０２６-12-27", false}, {"abc", false},    {"2026-12-27'", false},
        {"20261227", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.typed + "]");
        typeDate(QString::fromUtf8(c.typed));
        const int previews = server->callsTo("getShiftCloseList").size();
        const int prints = int(service.printed().size());
        pressButton("预览");
        if (c.sent) {
            ASSERT_EQ(server->callsTo("getShiftCloseList").size(), previews + 1);
            EXPECT_EQ(lastShiftCall().value(5), QString::fromUtf8(c.typed));
            ui->answerAll("确定");
            continue;
        }
        EXPECT_EQ(boxes(), onlyBox("请输入正确的营业日期(YYYY-MM-DD)！", "提示"));
        ASSERT_TRUE(answer());
        pressButton("打印");
        EXPECT_EQ(boxes(), onlyBox("请输入正确的营业日期(YYYY-MM-DD)！", "提示"));
        ASSERT_TRUE(answer());
        settle();
        EXPECT_EQ(server->callsTo("getShiftCloseList").size(), previews);
        EXPECT_EQ(int(service.printed().size()), prints);
    }
}

// 收款明细表 for all users and all shifts of both outlets: the server is
// asked with the codes each followed by ",", and lists the day's settled
// payments by outlet and poster; 打印 prints report 820 with the names the
// pickers show.
TEST_F(ShiftClose, PaymentsReportOfAllUsersAndShiftsPreviewsAndPrints)
{
    auto* p = openShiftClose();
    ASSERT_TRUE(p);
    tap(p->reportList(), "收款明细表");
    // all users: the first entry of the user picker
    auto* users = p->userField()->dropDownList.get();
    press(users);
    ui->stepFrames(2);
    ASSERT_TRUE(users->panel());
    EXPECT_FALSE(ui->savePng("shift_close_user_picker").isEmpty());
    auto* all = cellWith("所有工号", users->panel());
    ASSERT_TRUE(all);
    press(all);
    ui->stepFrames(1);
    if (users->panel() && testsupport::UiDriver::isShown(users->panel()))
        press(users->panel()->okButton());
    ui->stepFrames(2);
    EXPECT_FALSE(ui->savePng("shift_close_user_chosen").isEmpty());
    EXPECT_EQ(p->userField()->text(), "所有工号");
    pickShift("所有班次");
    EXPECT_EQ(p->shiftField()->text(), "所有班次");

    pressButton("预览");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(lastShiftCall(), (QStringList{"1", "11", "100,200,", "all", "9", "2026-12-27", "1"}));
    // the settled payment lines of the day's bills, summed per outlet, poster
    // and payment (P2612273403 of outlet 200 was paid by WANG and ADMIN)
    EXPECT_EQ(shownRows(), (QStringList{"100|ADMIN|人民币|158.50", "100|WANG|国内银行卡|88.25", "200|WANG|微信支付|20.00",
                                        "200|ADMIN|人民币|16.00"}));
    EXPECT_FALSE(ui->savePng("shift_close_payments").isEmpty());

    pressButton("打印");
    ASSERT_TRUE(until([&] { return service.printed().size() == 1; }));
    EXPECT_EQ(service.printed()[0].code, "820");
    EXPECT_EQ(service.printed()[0].copies, "1");
    const QJsonObject params = QJsonDocument::fromJson(service.printed()[0].params.toUtf8()).object();
    EXPECT_EQ(params.value("pccode").toString(), "100,200");
    EXPECT_EQ(params.value("pccodeName").toString(), "中餐厅,大堂吧");
    EXPECT_EQ(params.value("empid").toString(), "all");
    EXPECT_EQ(params.value("userName").toString(), "所有工号");
    EXPECT_EQ(params.value("shift").toString(), "9");
    EXPECT_EQ(params.value("shiftdes").toString(), "所有班次");
    EXPECT_EQ(params.value("biz_date").toString(), "2026-12-27");
    EXPECT_TRUE(boxes().empty()) << boxesText();
}

// The session's user and shift narrow the figures as the server computes
// them; the outlets go in the order they were chosen. Rows stay only under
// the choices they were answered for: a day without bills answers nothing
// ("未查询到相关数据！") and empties the table, and so does another report,
// date, user or shift chosen on the page, before any new 预览.
TEST_F(ShiftClose, FiltersNarrowTheFiguresAndAnEmptyAnswerOrAnotherChoiceEmptiesTheTable)
{
    auto* p = openShiftClose();
    ASSERT_TRUE(p);
    tap(p->reportList(), "交班报表");
    tap(p->outlets(), "中餐厅");
    tap(p->outlets(), "中餐厅");
    pressButton("预览");
    // ADMIN's bills of shift 2 (中班): P2612273405 and P2612273406 of outlet 100
    EXPECT_EQ(lastShiftCall(), (QStringList{"1", "11", "200,100,", "ADMIN", "2", "2026-12-27", "0"}));
    const QStringList shiftRows{"100|2|账单数|2", "100|2|消费金额|58.00", "100|2|付款金额|58.00"};
    EXPECT_EQ(shownRows(), shiftRows);

    typeDate("2026-12-20");
    pressButton("预览");
    EXPECT_EQ(lastShiftCall().value(5), "2026-12-20");
    EXPECT_EQ(boxes(), onlyBox("未查询到相关数据！", "提示"));
    ASSERT_TRUE(answer());
    EXPECT_TRUE(shownRows().isEmpty());
    EXPECT_FALSE(ui->savePng("shift_close_empty_answer").isEmpty());
    typeDate("2026-12-27");

    // each change of choice made on the page, after a preview of the shift report
    const auto pickDay = [&](const QDate& wanted) {
        press(p->dateField()->textinput.get());
        ui->stepFrames(2);
        auto* calendar = p->dateField()->calendar();
        ASSERT_TRUE(calendar);
        for (const auto& c : ui->findAll<ruvo::DateItemRenderer>(calendar)) {
            auto d = c->data().as<ruvo::DateItemData>();
            if (d && !d->isName && d->date.isValid() && d->date.date() == wanted) {
                press(c.get());
                ui->stepFrames(2);
                return;
            }
        }
        FAIL() << "no day in the calendar";
    };
    const auto pickUser = [&](const QString& name) {
        auto* users = p->userField()->dropDownList.get();
        press(users);
        ui->stepFrames(2);
        ASSERT_TRUE(users->panel());
        auto* cell = cellWith(name, users->panel());
        ASSERT_TRUE(cell);
        press(cell);
        ui->stepFrames(1);
        if (users->panel() && testsupport::UiDriver::isShown(users->panel()))
            press(users->panel()->okButton());
        ui->stepFrames(2);
    };
    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<void()> undo;
    };
    const Change changes[] = {
        {"report", [&] { tap(p->reportList(), "收款明细表"); }, [&] { tap(p->reportList(), "交班报表"); }},
        {"the chosen report pressed again", [&] { tap(p->reportList(), "交班报表"); },
         [&] { tap(p->reportList(), "交班报表"); }},
        {"shift", [&] { pickShift("所有班次"); }, [&] { pickShift("中班"); }},
        {"user", [&] { pickUser("所有工号"); }, [&] { pickUser("管理员"); }},
        {"day picked", [&] { pickDay(QDate(2026, 12, 26)); }, [&] { typeDate("2026-12-27"); }},
        {"day typed", [&] {
             press(p->dateField()->textinput.get());
             ui->stepFrames(2);
             if (auto* calendar = p->dateField()->calendar())
                 ruvo::PopUpManager::removePopUp(calendar);
             ui->stepFrames(1);
             ui->type("1");
             ui->stepFrames(1);
         },
         [&] { typeDate("2026-12-27"); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        pressButton("预览");
        ASSERT_EQ(shownRows(), shiftRows);
        server->clearRecords();
        c.make();
        settle();
        EXPECT_TRUE(shownRows().isEmpty());
        EXPECT_TRUE(server->callsTo("getShiftCloseList").isEmpty());
        ui->answerAll("确定");
        c.undo();
        settle();
    }
}

// An answer that comes after the choices changed belongs to the choices it
// was asked for: it is dropped, and the rows of another report never stand
// under the report now chosen.
TEST_F(ShiftClose, AnAnswerForEarlierChoicesIsDropped)
{
    auto* p = openShiftClose();
    ASSERT_TRUE(p);
    tap(p->reportList(), "交班报表");
    server->scriptDelay("getShiftCloseList", 400);
    ASSERT_TRUE(ui->click(p->previewButton()));
    ui->stepFrames(1);
    // the busy mask holds the pointer: the operator's next choice is made directly
    p->reportList()->setSelectedIndex(1);
    p->reportList()->dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE));
    settle();
    ASSERT_EQ(server->callsTo("getShiftCloseList").size(), 1);
    EXPECT_TRUE(shownRows().isEmpty());
    EXPECT_TRUE(boxes().empty()) << boxesText();
}

// 打印 needs no preview: without a report it prints 810; without a user it
// sends and shows nothing.
TEST_F(ShiftClose, PrintWithoutAReportPrintsTheShiftReportAndWithoutAUserNothing)
{
    auto* p = openShiftClose();
    ASSERT_TRUE(p);
    pressButton("打印");
    ASSERT_TRUE(until([&] { return service.printed().size() == 1; }));
    EXPECT_EQ(service.printed()[0].code, "810");
    const QJsonObject params = QJsonDocument::fromJson(service.printed()[0].params.toUtf8()).object();
    EXPECT_EQ(params.value("empid").toString(), "ADMIN");
    EXPECT_EQ(params.value("userName").toString(), "管理员");
    EXPECT_EQ(params.value("shift").toString(), "2");
    EXPECT_EQ(params.value("shiftdes").toString(), "中班");
    EXPECT_TRUE(server->callsTo("getShiftCloseList").isEmpty());
}

// A session user the user rows lack leaves no user chosen: 预览 asks for
// one, 打印 sends nothing.
TEST_F(ShiftClose, ASessionUserMissingFromTheRowsChoosesNoUser)
{
    server->db().exec("UPDATE user SET is_halt = 'T' WHERE code = 'ADMIN'");
    auto* p = openShiftClose();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->userField()->text(), "");
    tap(p->reportList(), "交班报表");
    pressButton("预览");
    EXPECT_EQ(boxes(), onlyBox("请选择员工工号！", "提示"));
    ASSERT_TRUE(answer());
    pressButton("打印");
    ui->advance(500);
    settle();
    EXPECT_TRUE(service.printed().isEmpty());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_TRUE(server->callsTo("getShiftCloseList").isEmpty());
}

// The session's shift chooses the answered row at its position, whatever its
// code; a code that is no number, or a position past the answered rows
// (where "所有班次" or nothing stands), chooses nothing, so 预览 asks for a shift.
struct SessionShift {
    const char* cashier;
    const char* shown;
    const char* code;
};
class ShiftCloseSessionShift : public ShiftClose, public ::testing::WithParamInterface<SessionShift> {};

TEST_P(ShiftCloseSessionShift, ChoosesByPositionAndOnlyAnAnsweredRow)
{
    const SessionShift c = GetParam();
    // the shifts answered with codes that are not their positions
    server->db().exec("UPDATE code_base SET code = 'S' || code WHERE parent_code = 'pos_shift'");
    auto* p = openShiftClose([&] { UserManager::container().setCashier(c.cashier); });
    ASSERT_TRUE(p);
    EXPECT_EQ(p->shiftField()->text(), c.shown);
    tap(p->reportList(), "交班报表");
    server->clearRecords();
    pressButton("预览");
    if (*c.shown) {
        // no bills of the renamed shifts: the server answers no rows
        EXPECT_EQ(boxes(), onlyBox("未查询到相关数据！", "提示"));
        ASSERT_EQ(server->callsTo("getShiftCloseList").size(), 1);
        EXPECT_EQ(lastShiftCall().value(4), c.code);
    } else {
        EXPECT_EQ(boxes(), onlyBox("请选择班别！", "提示"));
        ASSERT_TRUE(answer());
        EXPECT_TRUE(server->callsTo("getShiftCloseList").isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShiftCloseSessionShift,
                         ::testing::Values(SessionShift{"1", "早班", "S1"}, SessionShift{"2", "中班", "S2"},
                                           SessionShift{"4", "夜班", "S4"}, SessionShift{"5", "", ""},
                                           SessionShift{"6", "", ""}, SessionShift{"0", "", ""},
                                           SessionShift{"中", "", ""}, SessionShift{"", "", ""}));

// With pos/pos_mrt_report "T" 预览 fetches the report's definition and no rows.
TEST_F(ShiftClose, ReportsFromDefinitionsFetchTheDefinitionOnly)
{
    auto* p = openShiftClose();
    ASSERT_TRUE(p);
    setOption("pos", "pos_mrt_report", "T");
    tap(p->reportList(), "折扣统计报表");
    pressButton("预览");
    ASSERT_EQ(server->callsTo("getBillDefineByCode").size(), 1);
    EXPECT_EQ(server->callsTo("getBillDefineByCode")[0].arg(0).toString(), "830");
    tap(p->reportList(), "账单打印记录");
    pressButton("预览");
    ASSERT_EQ(server->callsTo("getBillDefineByCode").size(), 2);
    EXPECT_EQ(server->callsTo("getBillDefineByCode")[1].arg(0).toString(), "");
    EXPECT_TRUE(server->callsTo("getShiftCloseList").isEmpty());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_TRUE(shownRows().isEmpty());
}

// Without the right both buttons show the refusal under "提示信息:" and send nothing.
TEST_F(ShiftClose, ARefusedRightSendsNothing)
{
    auto* p = openShiftClose();
    ASSERT_TRUE(p);
    tap(p->reportList(), "交班报表");
    testsupport::loginAs("WANG");
    for (const char* label : {"预览", "打印"}) {
        SCOPED_TRACE(label);
        server->clearRecords();
        pressButton(label);
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "提示信息:");
        EXPECT_FALSE(shown[0].text.isEmpty());
        ASSERT_TRUE(answer());
        settle();
        EXPECT_TRUE(server->callsTo("getShiftCloseList").isEmpty());
    }
    EXPECT_TRUE(service.printed().isEmpty());
}

// 打印 of the shift report against the print service answering, refusing
// and staying silent, and in the print-server mode with the server's PDF
// made or faulting: each press sends one print request, the PDF is kept
// under printTemp, and the page takes the next press.
TEST_F(ShiftClose, PrintReachesThePrinterOncePerPressWhateverThePrinterDoes)
{
    auto* p = openShiftClose();
    ASSERT_TRUE(p);
    tap(p->reportList(), "收款明细表");
    const auto printFrames = [&] {
        int n = 0;
        for (const auto& f : service.frames())
            if (f.body.startsWith("107"))
                ++n;
        return n;
    };
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int frames;
    } cases[] = {
        {"answering", [] {}, 2},
        {"silent", [&] { service.silence("107"); service.silence("107"); }, 2},
        {"refusing", [&] { service.setRefusing(true); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        service.clearRecord();
        c.arrange();
        for (int press = 0; press < 2; ++press) {
            pressButton("打印");
            ui->advance(IntSocketUtil::kPaceMs);
            settle();
        }
        until([&] { return printFrames() >= c.frames; }, 3000);
        EXPECT_EQ(printFrames(), c.frames);
        EXPECT_FALSE(widgets::LoadingView::getInstance() && widgets::LoadingView::getInstance()->isShown());
        ui->answerAll("确定");
        service.setRefusing(false);
        service.clearScripts();
    }

    // the print-server mode: the server renders the report as a PDF
    EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_PRINT_SERVER, "JUSK");
    rt::Folders::setDocumentsDir(dir.path() + "/documents");
    QList<QStringList> requests;
    PrintUtil::sink = [&](const QStringList& r) { requests << r; };
    service.clearRecord();
    pressButton("打印");
    ASSERT_TRUE(until([&] { return requests.size() == 1; }));
    EXPECT_EQ(requests[0].value(1), BillUtil::pdfPath("820"));
    const auto pdf = rt::files::readAll(BillUtil::pdfPath("820"));
    ASSERT_TRUE(pdf.has_value());
    EXPECT_TRUE(pdf->startsWith("%PDF"));
    ASSERT_EQ(server->callsTo("getPdfFormat").size(), 1);
    EXPECT_EQ(server->callsTo("getPdfFormat")[0].arg(1).toString(), "820");
    server->scriptFault("getPdfFormat", "Server.Processing", "报表生成失败");
    pressButton("打印");
    settle();
    EXPECT_EQ(server->callsTo("getPdfFormat").size(), 2);
    EXPECT_EQ(requests.size(), 1);
    const auto shown = boxes();
    ui->answerAll("确定");
    settle();
    // and the next press prints again
    pressButton("打印");
    ASSERT_TRUE(until([&] { return requests.size() == 2; }));
    EXPECT_EQ(service.frames().size(), 0) << "the print-server mode does not use the local service";
    PrintUtil::sink = {};
    for (const auto& b : shown)
        std::cerr << "box after a faulting PDF: " << b << "\n";
}

// The payments report of one user takes the payments that user posted, on
// whoever's bill: ADMIN took 16.00 in cash on the bill WANG settled.
TEST_F(ShiftClose, AUsersPaymentsReportTakesThePaymentsThatUserPosted)
{
    auto* p = openShiftClose();
    ASSERT_TRUE(p);
    tap(p->reportList(), "收款明细表");
    pickShift("所有班次");
    pressButton("预览");
    EXPECT_EQ(lastShiftCall(), (QStringList{"1", "11", "100,200,", "ADMIN", "9", "2026-12-27", "1"}));
    EXPECT_EQ(shownRows(), (QStringList{"100|ADMIN|人民币|158.50", "200|ADMIN|人民币|16.00"}));
    const auto posted = db("SELECT printf('%.2f', SUM(a.credit)) FROM pos_account a JOIN pos_master m ON m.accnt = a.accnt "
                           "WHERE a.create_user = 'ADMIN' AND IFNULL(a.sta, 'I') <> 'X' AND m.sta <> 'X' "
                           "AND substr(m.biz_date, 1, 10) = '2026-12-27'");
    EXPECT_EQ(posted.at(0).at(0), "174.50");
}

// Every report's totals add up to the lines and payments the server holds
// for the day: a bill with a discounted line carrying service charge, a gift
// and a cancelled payment, paid in cash and by card by two users, beside a
// voided bill and the day's other bills.
TEST_F(ShiftClose, EveryReportAddsUpToTheLinesAndPaymentsTheServerHolds)
{
    auto& d = server->db();
    const auto master = [&](int id, const char* accnt, const char* sta) {
        d.insertRow("pos_master", {{"id", rt::Value(id)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                   {"accnt", rt::Value(QString(accnt))}, {"tableno", rt::Value(QStringLiteral("A05"))},
                                   {"pccode", rt::Value(QStringLiteral("100"))}, {"sta", rt::Value(QString(sta))},
                                   {"shift", rt::Value(QStringLiteral("2"))}, {"modify_user", rt::Value(QStringLiteral("ADMIN"))},
                                   {"dsc", rt::Value(QStringLiteral("0.10"))},
                                   {"biz_date", rt::Value(QStringLiteral("2026-12-27 00:00:00"))}});
    };
    const auto line = [&](int id, const char* accnt, const char* dish, const char* amount, const char* srv,
                          const char* dsc, const char* sta) {
        d.insertRow("pos_detail", {{"id", rt::Value(id)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                   {"accnt", rt::Value(QString(accnt))}, {"descript", rt::Value(QString(dish))},
                                   {"amount", rt::Value(QString(amount))}, {"srv", rt::Value(QString(srv))},
                                   {"dsc", rt::Value(QString(dsc))}, {"sta", rt::Value(QString(sta))}, {"type", rt::Value(QStringLiteral("1"))}});
    };
    const auto pay = [&](int id, const char* accnt, const char* code, const char* name, const char* credit,
                         const char* user, const char* sta) {
        d.insertRow("pos_account", {{"id", rt::Value(id)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                    {"accnt", rt::Value(QString(accnt))}, {"number", rt::Value(QStringLiteral("2"))},
                                    {"paycode", rt::Value(QString(code))}, {"descript", rt::Value(QString(name))},
                                    {"credit", rt::Value(QString(credit))}, {"sta", rt::Value(QString(sta))},
                                    {"create_user", rt::Value(QString(user))}, {"shift", rt::Value(QStringLiteral("2"))}});
    };
    master(3481, "P2612273481", "O");
    line(3481, "P2612273481", "宫保鸡丁", "76.00", "7.60", "7.60", "I");
    line(3482, "P2612273481", "赠送果盘", "28.00", "0", "28.00", "I");
    line(3483, "P2612273481", "退掉的菜", "40.00", "0", "0", "X");
    pay(3481, "P2612273481", "9000", "人民币", "50.00", "ADMIN", "O");
    pay(3482, "P2612273481", "9110", "国内银行卡", "26.00", "WANG", "O");
    pay(3483, "P2612273481", "9000", "人民币", "10.00", "ADMIN", "X");
    master(3482, "P2612273482", "X");
    line(3484, "P2612273482", "宫保鸡丁", "30.00", "0", "0", "I");

    auto* p = openShiftClose();
    ASSERT_TRUE(p);
    const rt::Decimal discount = expectEveryReportAddsUp();
    // the discount of this test's bill (7.60 on the dish, 28.00 the gift) is among them
    EXPECT_GE(discount, rt::Decimal::parse("35.60"));
    EXPECT_FALSE(ui->savePng("shift_close_report_totals").isEmpty());
}
