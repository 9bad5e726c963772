/*
 * Edits the head data of one bill and can save or cancel the bill. setPosMaster() keeps the shared
 * bill object and asks for a refresh, which fills the fields and pickers; the pickers' rows arrive
 * later from queries, and the wanted codes are kept until then. save() checks the input, writes it
 * into the same bill object and either sends it or first asks for an authorisation when the
 * discount exceeds the role's limit. revoke() leads through a question and a reason pop-up to
 * revokeSure(). Success is announced with MASTER_CHANGED followed by CLOSE.
 */
#include "view/orderview/OrderViewTableInfoView.h"

#include "component/CusAlert.h"
#include "component/CusDropDownList2.h"
#include "component/CusLabel.h"
#include "component/CusTextInput.h"
#include "component/DropDownData.h"
#include "component/DropDownListPanel2.h"
#include "component/YesButton.h"
#include "entity/PosMaster.h"
#include "entity/PosRes.h"
#include "entity/PosRoleDiscounts.h"
#include "event/DetailOpraEventThree.h"
#include "event/QueryViewEvent.h"
#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"
#include "service/PosCodeFacade.h"
#include "service/PosMasterFacade.h"
#include "service/PosResFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/IOpenerFields.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "util/SQLHelper.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/StaticVar.h"
#include "view/PopUpParts.h"
#include "view/orderview/RightCheck.h"
#include "view/tableopenview/PosReceiptListView.h"
#include "view/tableopenview/QueryView.h"
#include "view/tableopenview/RemarkTextView.h"
#include "view/tableopenview/TableOpenBaseInfoView.h"

#include <stdexcept>

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kWarning = QStringLiteral("警告");
// These two names must match the ones the pop-ups are registered under, because the editor makes
// them through ScreenRegistry and does not know their classes.
const QString kReasonView = QStringLiteral("OrderViewTableInfoReasonView");
const QString kAuthorisation = QStringLiteral("FunctionPasswordView");

constexpr double kTileH = 34;
constexpr double kGap = 5;
constexpr double kCaptionW = 84;
constexpr double kPad = 10;
constexpr double kButtonW = 110, kButtonH = 44;
constexpr unsigned kRed = 0xFF0000;

void alert(const QString& text, const QString& title = kTitle) { widgets::CusAlert::show(text, title); }


// This one test decides in refresh() what may be edited and in writeFields() and save() what is
// written, so the shown state and the saved fields follow the same rule.
bool openState(const model::PosMaster& pm) { return pm.ratesEditable(); }
// With this switch on, a changed discount is measured against the role's limit in save(), and the
// pickers for mode and reason cannot be opened by hand.
bool roleDiscounts() { return StaticVar::roleDiscounts == QLatin1String("T"); }

// A count or rate as the operator reads it: 4.00 shows 4, 0.15 stays.
QString plain(const QString& v)
{
    const rt::Decimal d = rt::Decimal::parse(v);
    if (v.trimmed().isEmpty() || d.isNaN())
        return v;
    QString t = d.toString();
    // Zeros are cut only behind a decimal point, otherwise 40 would turn into 4. "0.150" becomes
    // "0.15", and "4.00" loses its zeros and then the bare point.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t;
}

// A typed number that must be 0 or more: empty passes (the old value stays).
bool countOk(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return true;
    const rt::Decimal d = rt::Decimal::parse(typed);
    return !d.isNaN() && !d.isNegative();
}

// Runs a statement builder and turns a value refused by SqlText into an empty statement.
// loadPick() and sendPerPerson() skip empty statements, so a bad value stops that one call and not
// the editor.
template <class F> QString built(F f)
{
    try {
        return f();
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString userSql()
{
    return built([] {
        // The name is returned as descript because that is the label field of the pickers. The
        // NULL test is needed since in SQL a NULL compared with 'T' is not true, and such users
        // would drop out of the list.
        return QStringLiteral("SELECT code, name AS descript FROM `user` WHERE hotel_group_id = %1 AND hotel_id = %2 "
                              "AND (is_halt IS NULL OR is_halt <> 'T')")
            .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()));
    });
}

// The codes "0" and "1" are the same ones refresh() selects by and writeFields() puts in the first
// place of the bill's extra text.
std::shared_ptr<rt::Array> chefRows()
{
    auto rows = rt::Array::make();
    for (const auto& [code, text] : {std::pair{"0", "不需要排菜"}, std::pair{"1", "需要厨师长排菜"}}) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("code"), rt::Value(QString::fromLatin1(code)));
        o->set(QStringLiteral("descript"), rt::Value(QString::fromUtf8(text)));
        rows->push(rt::Value(o));
    }
    return rows;
}

QString resultText(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

} // namespace

OrderViewTableInfoView::OrderViewTableInfoView()
{
    setWidth(724);
    setHeight(700);
}

OrderViewTableInfoView::~OrderViewTableInfoView() = default;

// Sets the quantity of the bill's per-person lines to the guest count and recomputes their amount:
// a line priced 2 with 6 guests becomes number 6, amount 12. SUBSTR counts from 1, so the mark is
// the twelfth character of flag; in pos_detail the code CWF qualifies as well. Any table name
// other than pos_detail leads to pos_order, so the argument itself never enters the statement.
QString OrderViewTableInfoView::perPersonSql(const QString& table, const QString& accnt, const QString& guests)
{
    return built([&] {
        const QString which = table == QLatin1String("pos_detail")
                                  ? QStringLiteral("(code = 'CWF' OR SUBSTR(flag, 12, 1) = '1')")
                                  : QStringLiteral("SUBSTR(flag, 12, 1) = '1'");
        const QString n = SqlText::literal(guests);
        return QStringLiteral("UPDATE %1 SET number = %2, amount = price * %2 WHERE hotel_group_id = %3 AND "
                              "hotel_id = %4 AND accnt = %5 AND %6")
            .arg(table == QLatin1String("pos_detail") ? QStringLiteral("pos_detail") : QStringLiteral("pos_order"), n,
                 SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()),
                 SqlText::literal(accnt), which);
    });
}

// ---- building ----

OrderViewTableInfoView::Tile OrderViewTableInfoView::tile(int group, const QString& label)
{
    // The caption is already on the view when the tile is returned, but the tile is not yet in
    // m_tiles; addText() and addPick() store it once its control is set.
    Tile t;
    t.label = label;
    t.group = group;
    t.caption = rt::make<widgets::CusLabel>();
    t.caption->setText(label);
    t.caption->setFontSize(14);
    t.caption->setTextAlign(QStringLiteral("right"));
    addChild(t.caption);
    return t;
}

std::shared_ptr<widgets::CusTextInput> OrderViewTableInfoView::addText(int group, const QString& label, bool editable,
                                                                       bool red)
{
    Tile t = tile(group, label);
    t.input = rt::make<widgets::CusTextInput>();
    t.input->setFontSize(14);
    t.input->setEditable(editable);
    if (red)
        t.input->setColor(kRed);
    addChild(t.input);
    // The list takes a copy, so the control has to be in the tile before this point; layout and
    // the lookup by label would otherwise find a tile without one.
    m_tiles.push_back(t);
    return t.input;
}

std::shared_ptr<widgets::CusDropDownList2> OrderViewTableInfoView::addPick(int group, const QString& label,
                                                                          const QString& title, bool multiple)
{
    Tile t = tile(group, label);
    t.pick = rt::make<widgets::CusDropDownList2>();
    t.pick->setLabelField(QStringLiteral("descript"));
    t.pick->setTitle(title);
    t.pick->setAllowMultipleSelection(multiple);
    t.pick->setUseSoftKeyBoard(false);
    t.pick->setEditable(false);
    t.pick->setFontSize(14);
    addChild(t.pick);
    m_tiles.push_back(t);
    // Beside its tile each picker has a record with its query, the codes wanted in it and the
    // number of its last query. loadPick() and choose() work on this record.
    Pick p;
    p.list = t.pick;
    m_picks.push_back(p);
    return t.pick;
}

void OrderViewTableInfoView::createChildren()
{
    ruvo::UIComponent::createChildren();
    // The order of these calls is the order on the screen, since the layout fills each group's
    // rows from left to right. The group number also sets the columns: nine tiles in group 1 make
    // three rows of three.
    m_table = addText(1, QStringLiteral("主桌/辅桌号:"), false, true);
    m_gsts = addText(1, QStringLiteral("人数:"), true);
    m_children = addText(1, QStringLiteral("儿童数:"), true);
    m_resno = addText(1, QStringLiteral("预订号:"), false, true);
    m_pcrec = addText(1, QStringLiteral("联单号:"), false);
    m_type1 = addPick(1, QStringLiteral("餐单类别:"), QStringLiteral("餐单类别"));
    m_mode = addPick(1, QStringLiteral("优惠模式:"), QStringLiteral("优惠模式"));
    m_shift = addText(1, QStringLiteral("班次:"), false);
    m_sale = addPick(1, QStringLiteral("销售员:"), QStringLiteral("销售员"));

    m_rate = addText(2, QStringLiteral("折扣:"), true, true);
    m_reason = addPick(2, QStringLiteral("优惠理由:"), QStringLiteral("优惠理由"));
    m_srv = addText(2, QStringLiteral("服务费率:"), true);
    m_market = addPick(2, QStringLiteral("市场:"), QStringLiteral("市场"));
    m_source = addPick(2, QStringLiteral("来源:"), QStringLiteral("来源"));
    m_type3 = addPick(2, QStringLiteral("统计码:"), QStringLiteral("统计码"));
    m_waiters = addPick(2, QStringLiteral("服务员:"), QStringLiteral("服务员"), true);
    m_receiptNo = addText(2, QStringLiteral("发票号:"), true);
    m_receiptAmount = addText(2, QStringLiteral("发票金额:"), true);
    m_chef = addPick(2, QStringLiteral("是否排菜:"), QString());
    m_phone = addText(2, QStringLiteral("手机号:"), true);
    m_createUser = addText(2, QStringLiteral("开单员:"), false);

    m_accntinfo = addText(3, QStringLiteral("主单信息:"), true);
    m_accntinfo->setUseSoftKeyBoard(false);
    m_info = addText(3, QStringLiteral("备注信息"), true);
    m_guest = addText(3, QStringLiteral("宾客:"), true);
    m_guest->setUseSoftKeyBoard(false);
    m_company = addText(3, QStringLiteral("协议单位:"), true);
    m_company->setUseSoftKeyBoard(false);
    m_member = addText(3, QStringLiteral("会员:"), true);
    m_member->setUseSoftKeyBoard(false);

    for (auto* in : {m_gsts.get(), m_children.get(), m_rate.get(), m_srv.get(), m_receiptNo.get(),
                     m_receiptAmount.get(), m_phone.get()})
        in->setUseSoftKeyBoard(true);

    // the queries are built once; the statistics codes follow the bill's outlet
    pickOf(m_type1.get()).sql = TableOpenBaseInfoView::codeSql(QStringLiteral("pos_menu_type1"), false);
    pickOf(m_mode.get()).sql = TableOpenBaseInfoView::codeSql(QStringLiteral("pos_desc_mode"), false);
    pickOf(m_sale.get()).sql = TableOpenBaseInfoView::salesmanSql();
    // With role discounts the reason list holds users instead of reason codes, because save() then
    // stores the code of the user who gave the discount as the reason.
    pickOf(m_reason.get()).sql =
        roleDiscounts() ? userSql() : TableOpenBaseInfoView::codeSql(QStringLiteral("pos_dsc_reason"), true);
    pickOf(m_market.get()).sql = TableOpenBaseInfoView::codeSql(QStringLiteral("pos_market"), true);
    pickOf(m_source.get()).sql = TableOpenBaseInfoView::codeSql(QStringLiteral("pos_source"), true);
    pickOf(m_waiters.get()).sql = TableOpenBaseInfoView::waiterSql();
    m_chef->setDataProvider(chefRows());
    // Two pickers are passed over here for lack of a query: the one for chef arranging has its
    // fixed rows, and the statistics codes get their query in refresh(), when the outlet is known.
    for (auto& p : m_picks)
        loadPick(p);

    m_rate->addEventListener(rt::FocusEvent::FOCUS_IN, [this](rt::Event&) { rateFocusIn(); });
    m_rate->addEventListener(rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) { rateFocusOut(); });
    m_table->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { tableTap(); });
    m_resno->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { resTap(); });
    m_info->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { remarkTap(); });
    m_guest->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { getQueryData(QStringLiteral("1")); });
    m_company->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { getQueryData(QStringLiteral("2")); });
    m_member->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { memberTap(); });

    const std::pair<const char*, void (OrderViewTableInfoView::*)()> actions[] = {
        {"保存", &OrderViewTableInfoView::save},
        {"返回", &OrderViewTableInfoView::back},
        {"消单", &OrderViewTableInfoView::revoke},
        {"发票", &OrderViewTableInfoView::receipts}};
    // The label is also the key by which button() and refresh() find a button, so the text of the
    // cancelling button has to stay the same in all these places.
    for (const auto& [label, action] : actions) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(QString::fromUtf8(label));
        b->setWidth(kButtonW);
        b->setHeight(kButtonH);
        b->addEventListener(rt::MouseEvent::CLICK, [this, action](rt::Event&) { (this->*action)(); });
        addChild(b);
        m_buttons.push_back(b);
    }
    // A bill may have been set before the controls existed, when commitProperties() could not show
    // it; this shows it now.
    refresh();
}

// Finds the record by its control and throws for a control not made by addPick(), which can only
// be a mistake in the code and not a matter of input.
OrderViewTableInfoView::Pick& OrderViewTableInfoView::pickOf(const widgets::CusDropDownList2* list)
{
    for (auto& p : m_picks)
        if (p.list.get() == list)
            return p;
    throw std::logic_error("no such picker");
}

void OrderViewTableInfoView::loadPick(Pick& p)
{
    if (p.sql.isEmpty())
        return;
    // A picker may be loaded again before the last answer is in, for example when a bill of
    // another outlet changes the statistics query. If query 1 answers after query 2 was sent, its
    // number no longer matches and its rows are dropped.
    const unsigned no = ++p.seq;
    auto* list = p.list.get();
    // The answer can outlive the editor. The token expires with the view, so it is tested before
    // any member is touched.
    std::weak_ptr<int> alive = m_alive;
    // the lists fill in the background: no busy mask holds the pointer meanwhile
    remote::CallOptions quiet;
    quiet.busyMask = false;
    remote::invoke(PosSystemFacade::kDestination, QStringLiteral("getDataBySql"), {rt::Value(p.sql)},
           [this, alive, list, no](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        Pick& q = pickOf(list);
        if (q.seq != no)
            return;
        q.list->setDataProvider(widgets::codeRowsFromResult(e.result()));
        // The codes were wanted before these rows existed, so the selection is made again on the
        // new rows.
        choose(q, q.wanted);
    }, {}, quiet);
}

// Selects the rows whose code is in the list and remembers the codes for rows still to come. Empty
// and unknown codes are passed over, and the first row with a code wins. With rows W1, W2 and the
// codes W2, W9, W1 the indices are 1, 0 and the single selection is 1. When nothing matches, the
// selection is -1 and the text is emptied, so a label from an earlier bill does not stay.
void OrderViewTableInfoView::choose(Pick& p, const QStringList& codes)
{
    p.wanted = codes;
    auto indices = std::make_shared<std::vector<int>>();
    if (auto rows = p.list->dataProvider())
        for (const QString& code : codes)
            for (std::size_t i = 0; i < rows->length(); ++i)
                if (fieldText(rows->at(i), QStringLiteral("code")) == code && !code.isEmpty()) {
                    indices->push_back(static_cast<int>(i));
                    break;
                }
    p.list->setSelectedIndex(indices->empty() ? -1 : indices->front());
    p.list->setSelectedIndices(indices);
    if (indices->empty())
        p.list->setText(QStringLiteral(""));
}

QString OrderViewTableInfoView::chosen(const widgets::CusDropDownList2* list, const QString& field) const
{
    return fieldText(list->selectedItem(), field);
}

void OrderViewTableInfoView::setEditable(widgets::CusTextInput* in, bool editable) { in->setEditable(editable); }

// ---- the shown bill ----

void OrderViewTableInfoView::setPosMaster(const std::shared_ptr<model::PosMaster>& pm)
{
    // The pointer is shared and the bill is not copied: writeFields() changes the very object the
    // host handed over.
    m_pm = pm;
    initView();
}

void OrderViewTableInfoView::initView()
{
    // The work waits for the next commitProperties(), so several bills set in a row cause one
    // refresh, with the last of them.
    m_refreshPending = true;
    invalidateProperties();
}

void OrderViewTableInfoView::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    // While the controls are missing the request stays pending and is not lost.
    if (m_refreshPending && m_rate) {
        m_refreshPending = false;
        refresh();
    }
}

void OrderViewTableInfoView::refresh()
{
    // The reservation panel is told to renew its data before the test for a bill, so this happens
    // without a bill too.
    if (m_resPanel)
        if (auto* f = dynamic_cast<IOpenerFields*>(m_resPanel.get()))
            f->runOpenerOperation(QStringLiteral("setViewData"));
    m_sale->setText(QStringLiteral(""));
    if (!m_pm)
        return;
    const model::PosMaster& pm = *m_pm;
    m_table->setText(pm.tableno() + QLatin1Char('/') + pm.exttableno());
    m_gsts->setText(plain(pm.gsts()));
    m_children->setText(plain(pm.children()));
    m_resno->setText(pm.resno());
    m_pcrec->setText(pm.pcrec());
    m_shift->setText(pm.shift());
    m_rate->setText(pm.payableRate());
    m_srv->setText(plain(pm.srv()));
    m_receiptNo->setText(pm.receiptNo());
    m_receiptAmount->setText(pm.receiptAmount());
    m_phone->setText(pm.phone());
    m_createUser->setText(pm.createUser());
    m_accntinfo->setText(pm.accntinfo());
    m_info->setText(pm.info());
    m_info->setEditable(true);
    m_guest->setText(pm.name());
    m_company->setText(pm.cusinfo());
    // Card number and card information share one field, as number/information; without information
    // the slash is left out.
    m_member->setText(pm.cardinfo().isEmpty() ? pm.cardno() : pm.cardno() + QLatin1Char('/') + pm.cardinfo());

    // The query depends on the bill's outlet and must be set before the loop below, which loads
    // the lists.
    pickOf(m_type3.get()).sql = TableOpenBaseInfoView::statisticsSql(pm.pccode());
    const std::pair<widgets::CusDropDownList2*, QStringList> wanted[] = {
        {m_type1.get(), {pm.type1()}},   {m_mode.get(), {pm.mode()}},     {m_sale.get(), {pm.saleid()}},
        {m_reason.get(), {pm.reason()}}, {m_market.get(), {pm.market()}}, {m_source.get(), {pm.source()}},
        {m_type3.get(), {pm.type3()}},   {m_waiters.get(), pm.waiterCodes()},
        {m_chef.get(), {pm.chefArranges() ? QStringLiteral("1") : QStringLiteral("0")}}};
    // the lists are read again each time the editor is seen; a hidden
    // editor given the reloaded bill only selects in the rows it has
    for (const auto& [list, codes] : wanted) {
        Pick& p = pickOf(list);
        // The selection of the bill shown before is cleared first. The second call leaves the new
        // codes as the wanted ones, which the answer to loadPick() then applies.
        choose(p, QStringList{});
        choose(p, codes);
        if (visible())
            loadPick(p);
    }

    const bool open = openState(pm);
    if (auto* b = button(QStringLiteral("消单")))
        b->setVisible(open);
    // These fields follow the bill's state because writeFields() and save() take the service rate
    // and the discount from them only on an open bill.
    for (auto* in : {m_rate.get(), m_srv.get(), m_member.get()})
        in->setEditable(open);
    // With role discounts on, mode and reason are not the operator's choice. Without them, the
    // mode still needs an open bill while the reason can be picked in any state.
    m_mode->isOpen = open && !roleDiscounts();
    m_reason->isOpen = !roleDiscounts();
    for (auto& b : m_buttons)
        b->setVisible(b->label() != QStringLiteral("消单") || open);
}

// ---- the controls by label ----

widgets::CusTextInput* OrderViewTableInfoView::input(const QString& label) const
{
    // The label must match to the character, colon included; the remark field is the one whose
    // label has none. A picker's label gives null here, as a text field's label does in picker().
    for (const auto& t : m_tiles)
        if (t.label == label && t.input)
            return t.input.get();
    return nullptr;
}

widgets::CusDropDownList2* OrderViewTableInfoView::picker(const QString& label) const
{
    for (const auto& t : m_tiles)
        if (t.label == label && t.pick)
            return t.pick.get();
    return nullptr;
}

widgets::YesButton* OrderViewTableInfoView::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

QStringList OrderViewTableInfoView::labels() const
{
    QStringList out;
    for (const auto& t : m_tiles)
        out << t.label;
    return out;
}

// ---- layout ----

void OrderViewTableInfoView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    g.clear();
    g.beginFill(0xF2F2F2, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();

    // The index is the group number, which starts at 1; the first entry is a filler that no group
    // uses.
    const int columns[] = {0, 3, 3, 2};
    double groupsH = 0;
    for (int group = 1; group <= 3; ++group) {
        int n = 0;
        for (const auto& t : m_tiles)
            n += t.group == group;
        // Rounds up to whole rows: the five tiles of group 3 in two columns give (5 + 2 - 1) / 2 =
        // 3 rows.
        const int rows = (n + columns[group] - 1) / columns[group];
        groupsH += rows * kTileH + (rows - 1) * kGap + 2 * kPad;
    }
    // With 9, 12 and 5 tiles the groups are 132, 171 and 132 high, 435 together, and the total is
    // 494. At a height of 700 the first group starts at 103; in a view lower than the total it
    // starts at 0.
    const double total = groupsH + 2 * kGap + kButtonH + kGap;
    double y = std::max(0.0, (h - total) / 2);
    for (int group = 1; group <= 3; ++group) {
        const int cols = columns[group];
        // The padding on both sides and the gaps between columns come off before dividing: at
        // width 724 a tile of group 2 is (724 - 20 - 10) / 3, about 231 wide.
        const double tileW = (w - 2 * kPad - (cols - 1) * kGap) / cols;
        int i = 0;
        double top = y + kPad;
        int rows = 0;
        for (const auto& t : m_tiles) {
            if (t.group != group)
                continue;
            const int r = i / cols, c = i % cols;
            rows = r + 1;
            const double x = kPad + c * (tileW + kGap);
            const double ty = top + r * (kTileH + kGap);
            t.caption->setX(x);
            t.caption->setY(ty + 7);
            t.caption->setWidth(kCaptionW);
            t.caption->setHeight(22);
            // A tile has either a text field or a picker. The cast gives both branches their
            // common base, which is all the placing needs.
            ruvo::UIComponent* control = t.input ? static_cast<ruvo::UIComponent*>(t.input.get()) : t.pick.get();
            control->setX(x + kCaptionW + 4);
            control->setY(ty);
            control->setWidth(tileW - kCaptionW - 4);
            control->setHeight(kTileH);
            ++i;
        }
        const double groupH = rows * kTileH + (rows - 1) * kGap + 2 * kPad;
        g.beginFill(0xFFFFFF, 1);
        g.drawRoundRect(kPad / 2, y, w - kPad, groupH, 10, 10);
        g.endFill();
        y += groupH + kGap;
    }
    y += kGap;
    // Four buttons of 110 with three spaces of 20 take 500, so at width 724 the row starts at 112.
    const double rowW = m_buttons.size() * kButtonW + (m_buttons.size() - 1) * 20;
    double x = (w - rowW) / 2;
    for (const auto& b : m_buttons) {
        b->setX(x);
        b->setY(y);
        x += kButtonW + 20;
    }
}

// ---- the rate field ----

void OrderViewTableInfoView::rateFocusIn()
{
    // The right is asked for at each entry into the field, and its answer decides for that visit
    // whether the discount can be typed.
    m_rate->setEditable(RightCheck::granted(QStringLiteral("pos!posCashier!pluAllDsc")));
}

// Reminds the operator on leaving the field and writes nothing to the bill; save() reads the field
// again and has its own checks.
void OrderViewTableInfoView::rateFocusOut()
{
    if (!m_pm)
        return;
    const QString typed = m_rate->text().trimmed();
    const rt::Decimal r = rt::Decimal::parse(typed);
    if (!r.isNaN() && r > rt::Decimal(1)) {
        alert(QStringLiteral("折扣不允许大于1!"), kWarning);
        return;
    }
    // Numbers are compared, not texts, so 0.8 against a stored 0.80 is no change and needs no
    // reason. With role discounts the reminder is left out because save() fills in the reason
    // itself.
    if (!roleDiscounts() && !typed.isEmpty() && !r.isNaN() &&
        r != rt::Decimal::parse(m_pm->payableRate()) && m_reason->text().isEmpty())
        alert(QStringLiteral("请选择优惠理由!"));
}

// ---- 保存 ----

bool OrderViewTableInfoView::checked()
{
    // a rate is a payable fraction from 0 to 1; an empty field keeps the discount
    const QString rate = m_rate->text().trimmed();
    const rt::Decimal r = rt::Decimal::parse(rate);
    // Both ends of the range pass: 0 and 1 are accepted, 1.01 and -0.1 are refused.
    if (r.isNaN() || r > rt::Decimal(1) || r.isNegative()) {
        alert(model::PosMaster::invalidRateMessage(), kWarning);
        return false;
    }
    // counts and the service rate are numbers of 0 or more; the invoice
    // amount is a number
    const std::pair<widgets::CusTextInput*, const char*> counts[] = {
        {m_gsts.get(), "人数输入不合法!"}, {m_children.get(), "儿童数输入不合法!"}, {m_srv.get(), "服务费率输入不合法!"}};
    // The first field that fails ends the check with its own message, so the operator sees one
    // refusal at a time.
    for (const auto& [in, refusal] : counts)
        if (!countOk(in->text())) {
            alert(QString::fromUtf8(refusal), kWarning);
            return false;
        }
    const QString amount = m_receiptAmount->text().trimmed();
    // Unlike the counts, this amount may be negative; it only has to be a number when something is
    // typed.
    if (!amount.isEmpty() && rt::Decimal::parse(amount).isNaN()) {
        alert(QStringLiteral("发票金额输入不合法!"), kWarning);
        return false;
    }
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!masterEdit")))
        return false;
    const QString limit = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("open_item_limit"));
    // Each place of the option text switches one demand on: the fourth character "1" requires a
    // statistics code, the fifth a salesman. "0001" asks for the first alone. A text too short for
    // a place demands nothing there, and the length is tested first because at() needs a valid
    // index.
    if (limit.size() >= 4) {
        if (limit.at(3) == QLatin1Char('1') && chosen(m_type3.get()).isEmpty()) {
            alert(QStringLiteral("统计码不能为空!"));
            return false;
        }
        if (limit.size() >= 5 && limit.at(4) == QLatin1Char('1') && chosen(m_sale.get()).isEmpty()) {
            alert(QStringLiteral("销售员不能为空!"));
            return false;
        }
    }
    return true;
}

// Copies the controls into the shared bill object and sends nothing. The discount and the reason
// are left to save(), because they depend on the role. Guest count, mode and service rate are
// written only on an open bill.
void OrderViewTableInfoView::writeFields(bool open)
{
    model::PosMaster& pm = *m_pm;
    // An empty field keeps the bill's value: nothing typed over 4 leaves 4, while " 6 " gives 6.
    auto keepOr = [](const QString& typed, const QString& old) { return typed.trimmed().isEmpty() ? old : typed.trimmed(); };
    if (open)
        pm.setGsts(keepOr(m_gsts->text(), pm.gsts()));
    pm.setChildren(keepOr(m_children->text(), pm.children()));
    pm.setPhone(m_phone->text());
    if (open) {
        pm.setMode(chosen(m_mode.get()));
        pm.setSrv(keepOr(m_srv->text(), pm.srv()));
    }
    pm.setTax(QStringLiteral("0"));
    // Emptying the shown name also removes the number behind it, so the bill does not stay tied to
    // a guest nobody sees. A text that is still there changes neither value here. Company and
    // member below follow the same rule.
    if (m_guest->text().isEmpty()) {
        pm.setHaccnt(QStringLiteral(""));
        pm.setName(QStringLiteral(""));
    }
    if (m_company->text().isEmpty()) {
        pm.setCusno(QStringLiteral(""));
        pm.setCusinfo(QStringLiteral(""));
    }
    if (m_member->text().isEmpty()) {
        pm.setCardno(QStringLiteral(""));
        pm.setCardinfo(QStringLiteral(""));
    }
    pm.setAccntinfo(keepOr(m_accntinfo->text(), pm.accntinfo()));
    const std::pair<widgets::CusDropDownList2*, void (model::PosMaster::*)(const QString&)> codes[] = {
        {m_source.get(), &model::PosMaster::setSource},
        {m_market.get(), &model::PosMaster::setMarket},
        {m_type3.get(), &model::PosMaster::setType3},
        {m_type1.get(), &model::PosMaster::setType1}};
    // An empty choice leaves the bill's code alone, so a list whose rows have not arrived does not
    // wipe it.
    for (const auto& [list, set] : codes)
        if (const QString c = chosen(list); !c.isEmpty())
            (pm.*set)(c);
    pm.setSaleid(chosen(m_sale.get()));
    pm.setSaleinfo(chosen(m_sale.get(), QStringLiteral("descript")));
    pm.setInfo(m_info->text());
    QString waiters;
    // Each code is followed by a comma, the last one too: W1 and W2 are stored as "W1,W2,". With
    // nobody selected the bill keeps its waiters.
    for (const auto& item : m_waiters->selectedItems())
        waiters += fieldText(item, QStringLiteral("code")) + QLatin1Char(',');
    if (!waiters.isEmpty())
        pm.setEmpid(waiters);
    pm.setReceiptNo(m_receiptNo->text());
    pm.setReceiptAmount(keepOr(m_receiptAmount->text(), pm.receiptAmount()));
    const QString chef = chosen(m_chef.get()).isEmpty() ? QStringLiteral("0") : chosen(m_chef.get());
    // Only the first character of the extra text belongs to this choice; the rest is carried over.
    // With "1" chosen, "0100" becomes "1100", and an empty text becomes the digit followed by
    // zeros.
    pm.setExtra(pm.extra().isEmpty() ? chef + QStringLiteral("000000000") : chef + pm.extra().mid(1));
}

void OrderViewTableInfoView::save()
{
    if (!m_pm || !checked())
        return;
    model::PosMaster& pm = *m_pm;
    // The state is read once, before the bill object changes, so all decisions of this save rest
    // on the same answer.
    const bool open = openState(pm);
    // the per-person lines follow a changed guest count, once the save goes through
    const QString guests = m_gsts->text().trimmed();
    m_typedGuests = guests;
    // This has to be decided before writeFields(), which overwrites the old guest count. With 4 on
    // the bill, typing 6 makes the lines due, while "4.0" is the same number and does not. The
    // option must be on and the field filled.
    m_perPersonDue = open &&
                     SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("gsts_changed_cwf")) ==
                         QLatin1String("T") &&
                     !guests.isEmpty() && rt::Decimal::parse(guests) != rt::Decimal::parse(pm.gsts());
    writeFields(open);

    const QString rate = m_rate->text().trimmed();
    const QString current = pm.payableRate();
    // The typed rate is brought to two decimals before the texts are compared, so "0.8" equals a
    // current "0.80" and does not count as a change.
    const QString typed = rate.isEmpty() ? QString() : rt::Decimal::parse(rate).toFixed(2);
    const bool changed = !rate.isEmpty() && typed != current;
    // Without role discounts, or on a bill no longer open, the picked reason is taken as it is;
    // the rate is written only while the bill is open.
    if (!roleDiscounts() || !open) {
        pm.setReason(chosen(m_reason.get()));
        if (open && !rate.isEmpty())
            pm.setPayableRate(rate);
        send();
        return;
    }
    const auto& role = StaticVar::posRoleDiscounts;
    if (changed) {
        const rt::Decimal full = role ? rt::Decimal::parse(role->fullDsc()) : rt::Decimal();
        // The role's fullDsc is the lowest rate it may grant. With 0.80, typing 0.90 goes on,
        // while 0.70 needs the authorisation, and so does a missing role or an unreadable limit.
        // The save then ends here and is finished by the "roleSuccess" listener.
        if (!role || full.isNaN() || full > rt::Decimal::parse(rate)) {
            authorise();
            return;
        }
        // A rate below 1 is a discount given under the role, so the user's code becomes the reason
        // and the role's mode is set. A return to 1 on a bill that shows a reason clears both:
        // from 0.90 by some user back to 1, reason and mode become empty.
        if (rt::Decimal::parse(rate) < rt::Decimal(1) || m_reason->text().isEmpty()) {
            pm.setReason(UserManager::getUserCode());
            pm.setMode(role->mode());
        } else {
            pm.setReason(QStringLiteral(""));
            pm.setMode(QStringLiteral(""));
        }
        pm.setPayableRate(rate);
    }
    send();
}

void OrderViewTableInfoView::sendPerPerson()
{
    // Called from send() and from the "roleSuccess" listener, whichever completes the save. The
    // mark is taken down before the statements go out, so the lines are updated once for a save.
    if (!m_perPersonDue || !m_pm)
        return;
    m_perPersonDue = false;
    for (const QString& table : {QStringLiteral("pos_detail"), QStringLiteral("pos_order")}) {
        const QString sql = perPersonSql(table, m_pm->accnt(), m_typedGuests);
        if (!sql.isEmpty())
            PosSystemFacade::updateDataBySql(sql);
    }
}

void OrderViewTableInfoView::send()
{
    // The per-person lines go out before the bill itself. For a settled bill the account sync is
    // requested as well, after the bill's update.
    sendPerPerson();
    PosCodeFacade::updateCode(m_pm);
    if (m_pm->isSettled())
        PosMasterFacade::updatePosAccntSyncByPosMasterChanged(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                                              m_pm->accnt());
    // The host hears of the change before it is told to close the editor.
    dispatchEvent(std::make_shared<rt::Event>(MASTER_CHANGED));
    dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CLOSE));
}

void OrderViewTableInfoView::authorise()
{
    // The form is made at the first need and kept, so its listener is attached once; attaching it
    // at each call would answer one success several times.
    if (!m_authorisation) {
        m_authorisation = ScreenRegistry::makePopUp(kAuthorisation);
        if (!m_authorisation)
            return;
        std::weak_ptr<int> alive = m_alive;
        m_authorisation->addEventListener(QStringLiteral("roleSuccess"), [this, alive](rt::Event&) {
            if (alive.expired())
                return;
            // the supervisor's discount is saved: now the guests' lines follow
            sendPerPerson();
            dispatchEvent(std::make_shared<rt::Event>(MASTER_CHANGED));
            dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CLOSE));
        });
    }
    auto* fields = dynamic_cast<IOpenerFields*>(m_authorisation.get());
    if (!fields)
        return;
    // The form is kept between calls, so its fields are set anew each time and before init runs.
    // It gets the editor's own bill object, into which writeFields() has already put the other
    // changes, together with the rate as typed.
    fields->setOpenerField(QStringLiteral("checkFlag"), rt::Value(QStringLiteral("1")));
    fields->setOpenerField(QStringLiteral("posMaster"), rt::Value(std::static_pointer_cast<rt::Object>(m_pm)));
    fields->setOpenerField(QStringLiteral("dsc"), rt::Value(m_rate->text().trimmed()));
    fields->runOpenerOperation(QStringLiteral("init"));
    ruvo::PopUpManager::addPopUp(m_authorisation, nullptr, false, true);
    ruvo::PopUpManager::centerPopUp(m_authorisation.get());
}

// ---- 返回, 消单 ----

void OrderViewTableInfoView::back() { dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CLOSE)); }

void OrderViewTableInfoView::revoke()
{
    if (!m_pm || !RightCheck::granted(QStringLiteral("pos!posCashier!revoke")))
        return;
    std::weak_ptr<int> alive = m_alive;
    // The bill is held through the whole dialogue and compared at each step: if the host has shown
    // another bill meanwhile, the answer is dropped and cannot cancel the wrong one.
    const auto pm = m_pm;
    // This first call passes false, and its answer serves only to word the question. The call with
    // true comes from revokeSure(), after the operator has confirmed and picked a reason.
    PosMasterFacade::updateMasterRevoke(
        false, pm->accnt(), UserManager::getCashier(), UserManager::getUserCode(), UserManager::getWorkStationId(),
        QStringLiteral("消单"), [this, alive, pm](rt::ResultEvent& e) {
            if (alive.expired() || pm != m_pm)
                return;
            const rt::Decimal sent = rt::Decimal::parse(resultText(e.result()));
            // An answer above 0 means dishes were already ordered, so 3 brings the stronger
            // question. With 0 or an unreadable answer the plain question is asked.
            const QString question = !sent.isNaN() && sent > rt::Decimal(0)
                                         ? QStringLiteral("主单有已经下单的菜品,是否确认消单!")
                                         : QStringLiteral("是否确认消单!");
            widgets::CusAlert::show(question, kTitle, ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                                    [this, alive, pm](ruvo::UIEvent& close) {
                                        if (alive.expired() || pm != m_pm)
                                            return;
                                        // Declining does more than drop the question: it closes
                                        // the editor as well.
                                        if (close.detail != ruvo::UIEvent::OK) {
                                            back();
                                            return;
                                        }
                                        auto reason = ScreenRegistry::makePopUp(kReasonView);
                                        if (!reason)
                                            return;
                                        reason->addEventListener(
                                            QStringLiteral("masterRevokeEvent"), [this, alive, pm](rt::Event& ev) {
                                                auto* r = dynamic_cast<model::DetailOpraEventThree*>(&ev);
                                                if (!alive.expired() && r && pm == m_pm)
                                                    revokeSure(r->info);
                                            });
                                        ruvo::PopUpManager::addPopUp(reason, nullptr, true, true);
                                        ruvo::PopUpManager::centerPopUp(reason.get());
                                    });
        });
}

// Carries out the cancelling with the picked reason. The text "1" is the success answer: the host
// is told of the change and the editor closes. With another answer the failure text is shown and
// the editor stays open on the bill.
void OrderViewTableInfoView::revokeSure(const QString& reason)
{
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::updateMasterRevoke(true, m_pm->accnt(), UserManager::getCashier(), UserManager::getUserCode(),
                                        UserManager::getWorkStationId(), reason, [this, alive](rt::ResultEvent& e) {
                                            if (alive.expired())
                                                return;
                                            if (resultText(e.result()) == QLatin1String("1")) {
                                                dispatchEvent(std::make_shared<rt::Event>(MASTER_CHANGED));
                                                back();
                                            } else {
                                                alert(model::PosMaster::voidFailureText());
                                            }
                                        });
}

} // namespace views
