// The page "PMS信息查询" of the settings module in the real main class
// against the test server: the six kinds with their lists and detail areas,
// the row lookups, the yearly sales of a card and the guest specials'
// opening.
#include "PmsQueryFixture.h"

#include "ruvo/manager/PopUpManager.h"
#include "view/pmsview/SettingViewPmsGuestSpecial.h"
#include "shell/ScreenRegistry.h"

namespace {

using views::ArSignQuearyRenderer;
using views::FoRelationQuearyRenderer;

// Adds nothing to the fixture but a suite name of its own. GoogleTest builds a new object for each
// test, so no test may count on rows, sent calls or a chosen kind left by another one.
class PmsQuery : public PmsQueryFixture {};

// The guest specials pop-up the page opened, when it is shown.
views::SettingViewPmsGuestSpecial* specialsShown(testsupport::UiDriver& ui)
{
    // The object found may have been closed already, so being found is not enough: isPopUp decides
    // whether it counts as shown.
    auto s = ui.find<views::SettingViewPmsGuestSpecial>();
    // The caller gets a bare pointer that owns nothing, so it may be used only while the pop-up
    // stays open.
    return s && s->isPopUp() ? s.get() : nullptr;
}

// Follows one folio from the search to the detail, then a linked folio, then both page bars. The
// order matters: the call counts near the end rely on the single row chosen before.
TEST_F(PmsQuery, TheFolioKindListsFoliosAndAChosenOneShowsItsLinkedFolios)
{
    auto* p = open();
    // An ASSERT ends the test here, since everything below dereferences the page.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->kind(), Page::Folio);
    EXPECT_TRUE(p->keyInput()->visible());
    EXPECT_FALSE(p->cardInput()->visible());
    EXPECT_TRUE(p->resultList()->visible());
    EXPECT_FALSE(p->resultGusList()->visible());
    EXPECT_FALSE(p->resultCardList()->visible());
    EXPECT_EQ(p->detail()->captions(), (QStringList{"账号:", "房号:", "账户名称:", "余额:", "信用:", "备注信息:", "结账提醒:"}));
    // every cell of the page is drawn, none with a record yet
    EXPECT_EQ(rowCells(p->resultList()).size(), 5u);
    // rows skips cells that hold no record, so the five cells drawn above still give an empty
    // result.
    EXPECT_TRUE(rows(p->resultList()).empty());

    searchFor(p, "F380");
    // The count is asserted before the call is read by index, so a search that sent nothing ends
    // the test instead of reading past the end.
    ASSERT_EQ(server->callsTo("getFoFkList").size(), 1);
    EXPECT_EQ(server->callsTo("getFoFkList")[0].arg(0).toString(), "F380");
    // The states travel as one ready-made string, with its brackets and quotes, so the whole text
    // is compared.
    EXPECT_EQ(server->callsTo("getFoFkList")[0].arg(1).toString(), "('F','G','H','D')");
    const auto r = rows(p->resultList());
    // Five is the number of cells in the list; the other folios found wait on the second page,
    // hence "1/2" below.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], (QStringList{"F38000", "3800", "林雪", "-2600.00", "I", "T", "2026-12-20 14:00:00", "2027-01-03 12:00:00"}));
    EXPECT_EQ(p->pageBar()->label()->text(), "1/2");
    // the detail keeps its empty fields until a row is chosen
    EXPECT_EQ(field(p, "账号:"), "");

    tapRow(p->resultList(), "F38000");
    EXPECT_EQ(field(p, "账号:"), "F38000");
    EXPECT_EQ(field(p, "房号:"), "3800");
    EXPECT_EQ(field(p, "账户名称:"), "林雪");
    EXPECT_EQ(field(p, "余额:"), "-2600.00");
    EXPECT_EQ(field(p, "信用:"), "8000.00");
    EXPECT_EQ(field(p, "备注信息:"), "行政楼层长住\n周五离店");
    EXPECT_EQ(field(p, "结账提醒:"), "结账前核对迷你吧");
    // Choosing a row sends the linked lookup once. This count of 1 is also the base for the check
    // after the linked folio is tapped.
    ASSERT_EQ(server->callsTo("getPosFoFkLinkByGuestIdDto").size(), 1);
    EXPECT_EQ(server->callsTo("getPosFoFkLinkByGuestIdDto")[0].arg(0).toString(), "F38000");
    auto* linked = p->detail()->relationList();
    const auto l = rows(linked);
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0], (QStringList{"同住", "3801", "林青霞", "100.00", "I"}));
    EXPECT_EQ(p->detail()->relationBar()->label()->text(), "1/2");
    // Marking goes by column: the relation in column 0 is bold and the room in column 1 is red,
    // while the name in column 2 is not red.
    auto* first = cells<FoRelationQuearyRenderer>(linked).front();
    EXPECT_TRUE(first->cells()[0]->bold());
    EXPECT_TRUE(first->redAt(1));
    EXPECT_FALSE(first->redAt(2));
    // The picture is taken before the next tap, which replaces the fields of the detail.
    EXPECT_FALSE(ui->savePng("pms_query_folio").isEmpty());

    // a linked folio rewrites the fields without a lookup of its own
    tapRow(linked, "林青霞", 2);
    EXPECT_EQ(field(p, "账号:"), "F38001");
    EXPECT_EQ(field(p, "房号:"), "3801");
    EXPECT_EQ(field(p, "余额:"), "100.00");
    EXPECT_EQ(field(p, "备注信息:"), "随行 1");
    // Still the one call of the folio row, so the tap on the linked row filled the fields from the
    // record it already had.
    EXPECT_EQ(server->callsTo("getPosFoFkLinkByGuestIdDto").size(), 1);
    // the linked list pages by eight on its own bar
    tap(p->detail()->relationBar()->nextArrow());
    // One row is left after a full page of eight, so the server gave nine linked folios.
    EXPECT_EQ(firsts(linked), QStringList{"付费人"});
    EXPECT_EQ(p->detail()->relationBar()->label()->text(), "2/2");
    // the folio list pages too
    tap(p->pageBar()->nextArrow());
    // A second page with five rows again makes ten folios for this key. It also shows that paging
    // one bar leaves the other list's paging alone.
    EXPECT_EQ(rows(p->resultList()).size(), 5u);
    EXPECT_EQ(p->pageBar()->label()->text(), "2/2");
}

// Only a key of length zero is refused. Two spaces are a key like any other and reach the server
// untrimmed.
TEST_F(PmsQuery, AnEmptyKeyAsksForOneAndABlankKeyIsSentAsTyped)
{
    auto* p = open();
    ASSERT_TRUE(p);
    searchFor(p, "");
    EXPECT_EQ(boxes(), onlyBox("请输入要查询的关键字！", "提示"));
    // The prompt takes the place of the request, so the server must have seen nothing yet.
    EXPECT_TRUE(server->callsTo("getFoFkList").isEmpty());
    // The box is closed before the next search; left open, it would turn up again in the check
    // that no box is shown.
    ASSERT_TRUE(answer());
    // the find icon searches as Enter does
    p->keyInput()->setText("  ");
    ui->stepFrame();
    // The event goes straight to the input, so this covers the page's handler for the icon and not
    // the hit area of the icon itself.
    p->keyInput()->dispatchEvent(*std::make_shared<rt::Event>(widgets::ModeSearchTextInput::ICON_CLICK));
    settle();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    // One call in all: the refused empty key did not add to the count.
    ASSERT_EQ(server->callsTo("getFoFkList").size(), 1);
    EXPECT_EQ(server->callsTo("getFoFkList")[0].arg(0).toString(), "  ");
}

TEST_F(PmsQuery, AnArAccountShowsItsFirstEightSigners)
{
    auto* p = open();
    ASSERT_TRUE(p);
    tapKind(p, "AR帐");
    // The account kinds share the detail area but not its captions: here the name stands before
    // the number, there is no room and no checkout reminder.
    EXPECT_EQ(p->detail()->captions(), (QStringList{"账户名称:", "账号:", "余额:", "信用:", "备注信息:"}));
    searchFor(p, "AR380");
    ASSERT_EQ(server->callsTo("getArFkList").size(), 1);
    const auto r = rows(p->resultList());
    ASSERT_EQ(r.size(), 1u);
    // AR accounts use the same list and columns as folios, so the room column is there but empty.
    EXPECT_EQ(r[0], (QStringList{"AR38001", "", "星河商贸有限公司", "12000.00", "I", "T", "2026-01-01", "2026-12-31"}));
    tapRow(p->resultList(), "AR38001");
    EXPECT_EQ(field(p, "账户名称:"), "星河商贸有限公司");
    EXPECT_EQ(field(p, "账号:"), "AR38001");
    EXPECT_EQ(field(p, "余额:"), "12000.00");
    EXPECT_EQ(field(p, "信用:"), "50000.00");
    EXPECT_EQ(field(p, "备注信息:"), "签单须出示工牌");
    ASSERT_EQ(server->callsTo("getArGuestList").size(), 1);
    EXPECT_EQ(server->callsTo("getArGuestList")[0].arg(0).toString(), "AR38001");
    EXPECT_EQ(server->callsTo("getArGuestList")[0].arg(1).toString(), "GUEST_AR");
    // nine signers on the server, the first eight shown, no page bar
    const auto s = rows(p->detail()->signList());
    // The size is asserted because s[7] is read below, which needs all eight rows.
    ASSERT_EQ(s.size(), 8u);
    EXPECT_EQ(s[0], (QStringList{"钱经理", "T", "T", "F", "F"}));
    EXPECT_EQ(s[7].value(0), "冯采购");
    EXPECT_FALSE(p->detail()->relationBar()->visible());
    EXPECT_FALSE(ui->savePng("pms_query_ar").isEmpty());

    // an account without signers empties the list
    auto other = rt::Object::make();
    // The record gets only a number and a name. What it lacks, such as the remark, must come out
    // empty and not as the value of AR38001.
    other->set("accnt", rt::Value(QStringLiteral("AR38999")));
    other->set("name", rt::Value(QStringLiteral("无签单人单位")));
    // Scripted before the search, because the search is what asks for this answer.
    server->scriptAnswer("getArFkList", rt::Value::array({rt::Value(other)}));
    searchFor(p, "AR");
    tapRow(p->resultList(), "AR38999");
    // The list held eight signers a moment ago, so empty here means that they were removed.
    EXPECT_TRUE(rows(p->detail()->signList()).empty());
    // the fields the row has no value for are cleared
    EXPECT_EQ(field(p, "备注信息:"), "");
}

TEST_F(PmsQuery, GuestProfilesShowSexBirthAndClearWhatARowLacks)
{
    auto* p = open();
    ASSERT_TRUE(p);
    tapKind(p, "客史档案");
    // Guest profiles have a list of their own with seven columns; the folio list gives way to it.
    EXPECT_TRUE(p->resultGusList()->visible());
    EXPECT_FALSE(p->resultList()->visible());
    EXPECT_TRUE(p->detail()->moreButton()->visible());
    searchFor(p, "G000");
    ASSERT_EQ(server->callsTo("getGuestFkList").size(), 1);
    const auto r = rows(p->resultGusList());
    ASSERT_EQ(r.size(), 3u);
    // A code and its description are joined as "[code]description": SM01 and 周经理 become
    // "[SM01]周经理". A missing value gives an empty cell, without empty brackets.
    EXPECT_EQ(r[0], (QStringList{"G0001", "张三", "先生", "I", "VIP001", "", "[SM01]周经理"}));
    // a discount mode with its description; an empty card number shows nothing
    EXPECT_EQ(r[1], (QStringList{"G0002", "张三丰", "先生", "I", "", "[M1]会员八折", ""}));

    // One guest and the text expected in four fields after its row is tapped; an empty string
    // stands for a cleared field.
    struct Case {
        const char* accnt;
        const char* sex;
        const char* birth;
        const char* company;
        const char* prefer;
    };
    // The order is part of the test. G0002 follows a guest with a birth date and a company, and
    // G0003 follows one with a preference, so a field that was not cleared would show the earlier
    // guest's value.
    const Case cases[] = {
        {"G0001", "男性", "1990-05-01", "华联集团", "不吃葱"},
        // no birth date and no company: the fields of the row before are cleared
        {"G0002", "女性", "", "", "素食"},
        {"G0003", "未知", "", "", ""},
    };
    for (const Case& c : cases) {
        tapRow(p->resultGusList(), c.accnt);
        EXPECT_EQ(field(p, "性别:"), QString::fromUtf8(c.sex)) << c.accnt;
        EXPECT_EQ(field(p, "生日:"), QString::fromUtf8(c.birth)) << c.accnt;
        EXPECT_EQ(field(p, "单位:"), QString::fromUtf8(c.company)) << c.accnt;
        EXPECT_EQ(field(p, "餐饮喜好:"), QString::fromUtf8(c.prefer)) << c.accnt;
        // Wrapped in a QByteArray so that the characters are compared; == on two const char
        // pointers would compare addresses.
        if (QByteArray(c.accnt) == "G0001") {
            EXPECT_FALSE(ui->savePng("pms_query_guest").isEmpty());
        }
    }
    // The loop ends on G0003, so these two fields belong to that guest.
    EXPECT_EQ(field(p, "联系方式:"), "13911110003");
    EXPECT_EQ(field(p, "城市:"), "北京");
}

// The button needs a chosen row, not just a filled list, so it is pressed in three states: no
// rows, rows without a choice, and a chosen row.
TEST_F(PmsQuery, MoreOpensTheChosenGuestsSpecialsAndAsksForAChoiceOtherwise)
{
    auto* p = open();
    ASSERT_TRUE(p);
    tapKind(p, "客史档案");
    // no rows
    tap(p->detail()->moreButton());
    EXPECT_EQ(boxes(), onlyBox("请选择一条记录!", "信息提醒"));
    // Each box is answered before the next press, because onlyBox expects a single box to be open.
    ASSERT_TRUE(answer());
    // rows, none chosen
    searchFor(p, "G000");
    tap(p->detail()->moreButton());
    EXPECT_EQ(boxes(), onlyBox("请选择一条记录!", "信息提醒"));
    ASSERT_TRUE(answer());

    // the chosen guest's specials, asked for the POS
    tapRow(p->resultGusList(), "G0001");
    tap(p->detail()->moreButton());
    settle();
    auto* s = specialsShown(*ui);
    // When the pop-up is missing, the failure prints the open boxes, which shows whether the page
    // asked for a choice instead.
    ASSERT_TRUE(s) << boxesText();
    EXPECT_EQ(s->guestId, "G0001");
    EXPECT_EQ(s->guestName, "张三");
    ASSERT_TRUE(s->gustInfo);
    EXPECT_EQ(s->gustInfo->get("occupation").toString(), "工程师");
    // The pop-up receives the raw code "1", while the detail area shows the same guest's sex as
    // 男性.
    EXPECT_EQ(s->gustInfo->get("sex").toString(), "1");
    ASSERT_EQ(server->callsTo("getGuestSpecials").size(), 1);
    EXPECT_EQ(server->callsTo("getGuestSpecials")[0].arg(0).toString(), "G0001");
    EXPECT_EQ(server->callsTo("getGuestSpecials")[0].arg(1).toString(), "POS");
    ASSERT_TRUE(s->specials());
    EXPECT_GT(s->specials()->length(), 0u);
    EXPECT_FALSE(ui->savePng("pms_query_guest_specials").isEmpty());
    // modal and centred in the window
    EXPECT_NEAR(ui->centreOf(s).x(), ui->centreOf(module()).x(), 1);
    EXPECT_NEAR(ui->centreOf(s).y(), ui->centreOf(module()).y(), 1);
    // A click near the window's corner falls outside the centred pop-up and must not close it.
    ui->clickAt(5, 5);
    ui->stepFrames(2);
    EXPECT_EQ(specialsShown(*ui), s);
    // Closed by hand, since nothing else in the test does so; s must not be used after this line.
    ruvo::PopUpManager::removePopUp(s);
}

TEST_F(PmsQuery, CompaniesShowTheirModeAndSalesman)
{
    auto* p = open();
    ASSERT_TRUE(p);
    tapKind(p, "协议单位");
    // Companies share the guests' result list but have four fields of their own and no button for
    // specials.
    EXPECT_EQ(p->detail()->captions(), (QStringList{"账户名称:", "折扣模式:", "销售员:", "备注信息:"}));
    EXPECT_FALSE(p->detail()->moreButton()->visible());
    searchFor(p, "C000");
    ASSERT_EQ(server->callsTo("getCompanyFkList").size(), 1);
    ASSERT_EQ(firsts(p->resultGusList()), (QStringList{"C0001", "C0002"}));
    tapRow(p->resultGusList(), "C0001");
    EXPECT_EQ(field(p, "账户名称:"), "华联集团");
    EXPECT_EQ(field(p, "折扣模式:"), "[M2]协议九折");
    EXPECT_EQ(field(p, "销售员:"), "[SM02]吴经理");
    EXPECT_EQ(field(p, "备注信息:"), "月结客户");
    EXPECT_FALSE(ui->savePng("pms_query_company").isEmpty());
    tapRow(p->resultGusList(), "C0002");
    // C0002 has neither a mode nor a salesman, so the texts of C0001 must be gone and no empty
    // brackets may stand in their place.
    EXPECT_EQ(field(p, "折扣模式:"), "");
    EXPECT_EQ(field(p, "销售员:"), "");
}

// Covers the yearly group from the choice of a card to the year check and on to a card that has no
// such group. The steps build on each other: the table of years works on the card chosen before
// it.
TEST_F(PmsQuery, AQcCardShowsItsYearlySalesAndTheYearIsChecked)
{
    auto* p = open();
    ASSERT_TRUE(p);
    tapKind(p, "会员");
    EXPECT_TRUE(p->cardInput()->visible());
    EXPECT_FALSE(p->keyInput()->visible());
    EXPECT_TRUE(p->resultCardList()->visible());
    EXPECT_FALSE(p->detail()->yearShown());
    // The year is filled in before a card is chosen, and choosing the card sends this same year.
    EXPECT_EQ(p->detail()->yearInput()->text(), "2026");
    searchFor(p, "3801");
    ASSERT_EQ(server->callsTo("getCardFkList").size(), 1);
    EXPECT_EQ(server->callsTo("getCardFkList")[0].arg(0).toString(), "3801");
    const auto r = rows(p->resultCardList());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (QStringList{"M3801", "星河金卡", "QC3801", "I", "2600.00", "1800.00", "[M1]", "[SM01]周经理"}));

    tapRow(p->resultCardList(), "M3801");
    // The choice overwrites what was typed: the search was for "3801", the input now holds the
    // full card number.
    EXPECT_EQ(p->cardInput()->text(), "QC3801");
    EXPECT_EQ(field(p, "卡号:"), "QC3801");
    EXPECT_EQ(field(p, "账户名称:"), "星河金卡");
    EXPECT_EQ(field(p, "折扣模式:"), "[M1]");
    EXPECT_EQ(field(p, "会员计划:"), "[QCCARD]企业会员计划");
    EXPECT_EQ(field(p, "会员等级:"), "[GOLD]金卡");
    EXPECT_EQ(field(p, "餐饮喜好:"), "喜靠窗位");
    ASSERT_EQ(server->callsTo("getCardYearSaleInfo").size(), 1);
    // The lookup is sent with "3801", not with the number QC3801 that the page shows.
    EXPECT_EQ(server->callsTo("getCardYearSaleInfo")[0].arg(0).toString(), "3801");
    EXPECT_EQ(server->callsTo("getCardYearSaleInfo")[0].arg(1).toString(), "2026");
    EXPECT_TRUE(p->detail()->yearShown());
    EXPECT_EQ(field(p, "账户总额:"), "20000.00");
    EXPECT_EQ(field(p, "年度餐饮消费:"), "6800.50");
    // The three figures belong together: 20000.00 less 6800.50 spent leaves 13199.50.
    EXPECT_EQ(field(p, "年度剩余可消费:"), "13199.50");
    EXPECT_FALSE(ui->savePng("pms_query_card_year").isEmpty());

    // One year typed by the operator. An empty box text means that no box may open, and total is
    // what the account total shows afterwards.
    struct Case {
        const char* year;
        const char* box;
        const char* sent;   // nullptr: nothing sent
        const char* total;
    };
    // Order matters, because a refused or empty year must leave the figures in place. With 2026 as
    // the business year, 2027 is refused but 2025 is sent; an empty year does nothing, without a
    // box. The year without sales comes last because it replaces the total.
    const Case cases[] = {
        {"abc", "请输入正确年份!", nullptr, "20000.00"},
        {"2027", "查询年份不能晚于当前营业年份!", nullptr, "20000.00"},
        {"", "", nullptr, "20000.00"},
        {"2025", "", "2025", "20000.00"},
        // a year without sales: "0" in the three fields, the group stays
        {"2024", "", "2024", "0"},
    };
    for (const Case& c : cases) {
        // Counted anew in each round, so only the difference is checked: 1 before and 2 after for
        // 2025, then 2 and 3 for 2024.
        const auto before = server->callsTo("getCardYearSaleInfo").size();
        p->detail()->yearInput()->setText(QString::fromUtf8(c.year));
        ui->stepFrame();
        tap(p->detail()->yearButton());
        // An empty text with an empty title is how onlyBox is asked for no box at all.
        EXPECT_EQ(boxes(), onlyBox(QString::fromUtf8(c.box), *c.box ? QStringLiteral("输入提示") : QString()))
            << c.year;
        if (*c.box) {
            ASSERT_TRUE(answer()) << c.year;
        }
        const auto calls = server->callsTo("getCardYearSaleInfo");
        ASSERT_EQ(calls.size(), before + (c.sent ? 1 : 0)) << c.year;
        if (c.sent) {
            EXPECT_EQ(calls.back().arg(1).toString(), QString::fromUtf8(c.sent)) << c.year;
        }
        EXPECT_EQ(field(p, "账户总额:"), QString::fromUtf8(c.total)) << c.year;
        EXPECT_TRUE(p->detail()->yearShown()) << c.year;
    }
    // Still the result of 2024, the last year in the table.
    EXPECT_EQ(field(p, "年度餐饮消费:"), "0");

    // a card of another type hides the group
    searchFor(p, "VC3803");
    tapRow(p->resultCardList(), "M3803");
    EXPECT_FALSE(p->detail()->yearShown());
    EXPECT_EQ(field(p, "会员计划:"), "[VCARD]储值计划");
    EXPECT_EQ(field(p, "折扣模式:"), "");
    // Three calls over the whole test: 2026 on choosing the card, then 2025 and 2024 by the
    // button. The card M3803 added none.
    EXPECT_EQ(server->callsTo("getCardYearSaleInfo").size(), 3);
    // Enter searches by the number the chosen card put into the input
    ui->click(p->cardInput()->textinput.get());
    ui->key(13, 13);
    settle();
    EXPECT_EQ(server->callsTo("getCardFkList").back().arg(0).toString(), "VC3803");
}

TEST_F(PmsQuery, AnEmptyYearlyAnswerWritesZerosWithoutShowingTheGroup)
{
    auto* p = open();
    ASSERT_TRUE(p);
    tapKind(p, "会员");
    searchFor(p, "QC3801");
    // Scripted between the search and the tap, because it is the tap on the row that asks for the
    // yearly sales.
    server->scriptAnswer("getCardYearSaleInfo", rt::Value::null());
    tapRow(p->resultCardList(), "M3801");
    // The group was hidden before and stays hidden. This differs from a year without sales asked
    // for a card whose group is already open, where the group stays.
    EXPECT_FALSE(p->detail()->yearShown());
    EXPECT_EQ(field(p, "账户总额:"), "0");
    EXPECT_EQ(field(p, "年度剩余可消费:"), "0");
}

TEST_F(PmsQuery, TheOuterCardKindFollowsTheMemberInterfaceOption)
{
    auto* p = open();
    ASSERT_TRUE(p);
    tapKind(p, "外部会员");
    searchFor(p, "QC38");
    ASSERT_EQ(server->callsTo("getCardFkList").size(), 1);
    // Without the option, outer cards come from the same lookup as members.
    EXPECT_TRUE(server->callsTo("getCardPyrnList").isEmpty());
    EXPECT_EQ(firsts(p->resultCardList()), (QStringList{"M3801", "M3802"}));
    // The option is changed with the page open and the kind untouched, so it has to be read at
    // each search and not when the kind is chosen.
    setOption("member", "interface_mod", "PYRN");
    searchFor(p, "QC38");
    ASSERT_EQ(server->callsTo("getCardPyrnList").size(), 1);
    const auto call = server->callsTo("getCardPyrnList")[0];
    EXPECT_EQ(call.arg(0).toString(), "QC38");
    EXPECT_EQ(call.arg(1).toString(), "");
    EXPECT_EQ(call.arg(2).toString(), "F");
    // The count has not moved: the other lookup replaces this one and is not sent beside it.
    EXPECT_EQ(server->callsTo("getCardFkList").size(), 1);
    // The last argument is the column whose text is matched, counted from 0; column 2 holds the
    // card number.
    tapRow(p->resultCardList(), "QC3802", 2);
    EXPECT_EQ(field(p, "卡号:"), "QC3802");
    EXPECT_FALSE(ui->savePng("pms_query_outer_card").isEmpty());
}

// Choosing another kind clears lists, fields and inputs. Tapping the chosen kind again only takes
// the choice away, and then neither Enter nor the icon may search.
TEST_F(PmsQuery, ChangingTheKindEmptiesEveryListAndAClickOnTheChosenKindLeavesNone)
{
    auto* p = open();
    ASSERT_TRUE(p);
    tapKind(p, "会员");
    searchFor(p, "QC38");
    // Makes sure there is something to empty; otherwise the check after the change would pass on a
    // list that never had rows.
    ASSERT_EQ(rows(p->resultCardList()).size(), 2u);
    // "外部会员" shares the card list, which is emptied
    tapKind(p, "外部会员");
    EXPECT_TRUE(rows(p->resultCardList()).empty());
    EXPECT_EQ(p->cardInput()->text(), "");
    tapKind(p, "宾客帐");
    EXPECT_TRUE(p->keyInput()->visible());
    EXPECT_FALSE(p->cardInput()->visible());
    EXPECT_EQ(p->keyInput()->text(), "");
    searchFor(p, "F380");
    tapRow(p->resultList(), "F38000");
    ASSERT_EQ(rows(p->detail()->relationList()).size(), 8u);

    // the chosen kind tapped again: no kind, everything stays
    tapKind(p, "宾客帐");
    // -1 stands for no kind.
    EXPECT_EQ(p->kind(), -1);
    EXPECT_EQ(rows(p->resultList()).size(), 5u);
    EXPECT_EQ(field(p, "账号:"), "F38000");
    // Counts calls of every name, so a request of whatever kind during the next steps would be
    // noticed.
    const auto sent = server->calls().size();
    ui->click(p->keyInput()->textinput.get());
    ui->key(13, 13);
    settle();
    p->keyInput()->dispatchEvent(*std::make_shared<rt::Event>(widgets::ModeSearchTextInput::ICON_CLICK));
    settle();
    EXPECT_EQ(server->calls().size(), sent);
    EXPECT_TRUE(boxes().empty()) << boxesText();

    // coming back to a kind shows it empty
    tapKind(p, "AR帐");
    EXPECT_TRUE(rows(p->resultList()).empty());
    // Folios and AR accounts both have this caption, so the field exists under either kind, and
    // F38000 must be gone from it.
    EXPECT_EQ(field(p, "账号:"), "");
    EXPECT_FALSE(p->detail()->relationList()->visible());
    EXPECT_TRUE(p->detail()->signList()->visible());
}

// A new answer leaves nothing chosen: the row at the old position is not the
// one the operator chose, so neither "更多..." nor "查询" acts on it.
TEST_F(PmsQuery, ANewAnswerClearsTheChosenRow)
{
    auto* p = open();
    ASSERT_TRUE(p);
    tapKind(p, "客史档案");
    searchFor(p, "G000");
    tapRow(p->resultGusList(), "G0001");
    searchFor(p, "G0002");
    // The shorter answer puts G0002 where G0001 stood. An index kept from before would point at
    // the wrong guest, so it goes back to -1.
    EXPECT_EQ(p->resultGusList()->selectedIndex(), -1);
    tap(p->detail()->moreButton());
    EXPECT_FALSE(specialsShown(*ui));
    EXPECT_EQ(boxes(), onlyBox("请选择一条记录!", "信息提醒"));
    ASSERT_TRUE(answer());

    tapKind(p, "会员");
    searchFor(p, "VC3803");
    tapRow(p->resultCardList(), "M3803");
    searchFor(p, "QC3801");
    EXPECT_EQ(p->resultCardList()->selectedIndex(), -1);
    p->detail()->yearInput()->setText("2026");
    ui->stepFrame();
    // The page's method is called directly, not through the year button. The year is valid, so
    // only the missing choice can stop the request.
    p->getCardYearSaleInfo("2026");
    settle();
    // Empty for the whole test: M3803 sent no yearly lookup when it was chosen, and the new answer
    // left no card to ask for.
    EXPECT_TRUE(server->callsTo("getCardYearSaleInfo").isEmpty());
    EXPECT_FALSE(p->detail()->yearShown());
}

TEST_F(PmsQuery, SearchFaultsKeepTheListAndALinkedFolioFaultShowsNothing)
{
    auto* p = open();
    ASSERT_TRUE(p);
    searchFor(p, "F380");
    ASSERT_EQ(rows(p->resultList()).size(), 5u);
    tapRow(p->resultList(), "F38000");
    // The eight rows are a precondition, as the next step has to show that they disappear.
    ASSERT_EQ(rows(p->detail()->relationList()).size(), 8u);
    // the linked lookup fails: no box, and none of the rows linked to the
    // folio chosen before stands beside this one
    server->scriptFault("getPosFoFkLinkByGuestIdDto", "Server.Processing", "关联账户查询失败");
    tapRow(p->resultList(), "F38001");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_TRUE(rows(p->detail()->relationList()).empty());
    // The fields come from the row itself, so they change even though the lookup that goes with it
    // failed.
    EXPECT_EQ(field(p, "账号:"), "F38001");
    // an answer without a list leaves the rows as they were
    server->scriptAnswer("getFoFkList", rt::Value::null());
    searchFor(p, "F38");
    // A null answer is not taken for an empty list: the five rows of the earlier search remain.
    EXPECT_EQ(rows(p->resultList()).size(), 5u);
}

// A new row's side lookup that fails leaves its side area empty, never the
// figures of the row chosen before: a card's yearly sales, an AR account's
// signers.
TEST_F(PmsQuery, AFailedSideLookupShowsNoOtherRowsFigures)
{
    auto* p = open();
    ASSERT_TRUE(p);
    tapKind(p, "会员");
    searchFor(p, "QC380");
    tapRow(p->resultCardList(), "M3801");
    // The figures must be there first, or finding them empty later would prove nothing.
    ASSERT_EQ(field(p, "年度剩余可消费:"), "13199.50");
    server->scriptFault("getCardYearSaleInfo", "Server.Processing", "年度消费查询失败");
    tapRow(p->resultCardList(), "M3802");
    // Closes whatever boxes the fault may have opened; whether it opens one is not checked here.
    ui->answerAll("确定");
    EXPECT_EQ(field(p, "卡号:"), "QC3802");
    // Empty, not "0": zeros are written for an answer without sales, while a failed lookup gives
    // no figure at all.
    EXPECT_EQ(field(p, "账户总额:"), "");
    EXPECT_EQ(field(p, "年度餐饮消费:"), "");
    EXPECT_EQ(field(p, "年度剩余可消费:"), "");

    tapKind(p, "AR帐");
    auto other = rt::Object::make();
    other->set("accnt", rt::Value(QStringLiteral("AR38999")));
    other->set("name", rt::Value(QStringLiteral("无签单人单位")));
    searchFor(p, "AR380");
    tapRow(p->resultList(), "AR38001");
    ASSERT_EQ(rows(p->detail()->signList()).size(), 8u);
    // Takes the real record of AR38001 out of the list, so that the scripted answer can offer it
    // beside the made-up account with its values complete.
    rt::Value first;
    // Cells without a record are passed over, since the list draws more cells than it has
    // accounts.
    for (auto* r : rowCells(p->resultList()))
        if (r->data().isObject() && r->texts().value(0) == "AR38001")
            first = r->data();
    ASSERT_TRUE(first.isObject());
    // Both accounts have to stand in one list, so that the second is chosen right after the first
    // without a search in between.
    server->scriptAnswer("getArFkList", rt::Value::array({first, rt::Value(other)}));
    searchFor(p, "AR");
    tapRow(p->resultList(), "AR38001");
    // The new search cleared the choice, so the signers are loaded once more before the failing
    // lookup replaces them.
    ASSERT_EQ(rows(p->detail()->signList()).size(), 8u);
    server->scriptFault("getArGuestList", "Server.Processing", "签单人查询失败");
    tapRow(p->resultList(), "AR38999");
    ui->answerAll("确定");
    EXPECT_EQ(field(p, "账号:"), "AR38999");
    EXPECT_TRUE(rows(p->detail()->signList()).empty());
}

} // namespace
