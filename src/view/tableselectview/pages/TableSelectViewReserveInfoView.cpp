/*
 * Builds a reservation's detail panel from two tables of row definitions, fills it from a PosRes
 * and runs its three buttons. createChildren turns each definition into a text input or a picker
 * and keeps it in m_rows, which the layout, the fill and the lookups by label all walk. setPosRes
 * stores the reservation and raises a flag; commitProperties does the fill once the rows exist,
 * while the opener's "setViewData" operation fills at once. Deposits and registration work from
 * m_posPay and m_posRes, not from the rows, and both ways out end in closeWithEvent.
 */
#include "view/tableselectview/pages/TableSelectViewReserveInfoView.h"

#include "component/CusAlert.h"
#include "component/CusDropDownList2.h"
#include "component/TitleDropDownList2.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "entity/PosPay.h"
#include "entity/PosRes.h"
#include "entity/ReservationRules.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "util/SQLHelper.h"
#include "view/tableselectview/pages/PosPayGetListView.h"
#include "view/tableselectview/pages/ReservationRegistration.h"
#include "view/tableselectview/pages/ReserveListData.h"

#include <stdexcept>

namespace views {

namespace {

constexpr double kWidth = 899, kHeight = 650, kPad = 20, kRowH = 40, kGap = 12, kBarH = 60;

// Picker is the one kind that becomes a drop-down; the other three are text inputs that differ in
// colour or in having the soft keyboard switched off.
enum class Kind { Text, RedText, Picker, NoKeyboardText };

// One row of the panel. The label is also the key by which setViewData finds the row, so a label
// changed here, colon included, must be changed there too or the row stays unfilled. `locked` is
// read for text rows and ignored for pickers.
struct RowDef {
    const char* label;
    Kind kind;
    bool locked;
    const char* sqlTail; // pickers: the code list's parent code, or the whole text for the others
};

// The first block, three columns; then the second, two columns.
const RowDef kFirst[] = {
    {"名称:", Kind::Text, true, nullptr},        {"预订号:", Kind::RedText, true, nullptr},
    {"人数:", Kind::Text, false, nullptr},       {"营业点:", Kind::Picker, false, "pccode"},
    {"主桌/辅桌号:", Kind::RedText, true, nullptr}, {"手机号:", Kind::Text, false, nullptr},
    {"班次:", Kind::Text, true, nullptr},        {"优惠模式:", Kind::Picker, false, "pos_desc_mode"},
    {"销售员:", Kind::Picker, false, "sales"},    {"类别:", Kind::Picker, false, "pos_menu_type1"},
    {"市场:", Kind::Picker, false, "pos_market"}, {"来源:", Kind::Picker, false, "pos_source"},
    {"标准桌数:", Kind::Text, false, nullptr},    {"标准金额:", Kind::Text, false, nullptr},
    {"标准类型:", Kind::Text, false, nullptr},
};
// Array order is screen order, left to right and then down: these five entries in two columns make
// three lines, the last entry alone on the left.
const RowDef kSecond[] = {
    {"备注信息:", Kind::Text, false, nullptr},      {"宾客:", Kind::NoKeyboardText, false, nullptr},
    {"餐饮喜好:", Kind::Text, false, nullptr},      {"协议单位:", Kind::NoKeyboardText, false, nullptr},
    {"会员:", Kind::NoKeyboardText, false, nullptr},
};

// The choice list of a picker; "" when the session ids are no numbers.
QString pickerSql(const QString& which)
{
    try {
        const QString g = SqlText::number(UserManager::getHotelGroupId());
        const QString h = SqlText::number(UserManager::getHotelId());
        if (which == QLatin1String("pccode"))
            return QStringLiteral(" select code,descript from pos_pccode where hotel_group_id = ") + g +
                   QStringLiteral(" and hotel_id = ") + h;
        // The staff list joins two tables, so its columns are renamed to `code` and `descript`,
        // the names the other lists have; the pickers show the `descript` column whichever query
        // filled them.
        if (which == QLatin1String("sales"))
            return QStringLiteral(" SELECT b.sales_man AS code, a.name AS descript  from sales_man a,sales_man_business b "
                                  "WHERE a.code = b.sales_man AND b.hotel_group_id = ") +
                   g + QStringLiteral(" and b.hotel_id = ") + h;
        return QStringLiteral(" select code, descript from code_base  where hotel_group_id = ") + g +
               QStringLiteral(" and hotel_id = ") + h + QStringLiteral("  and parent_code = '") + which +
               QStringLiteral("' ");
    } catch (const std::invalid_argument&) {
        // The empty text makes createChildren skip setSql, so the picker is still built and laid
        // out but gets no query.
        return QString();
    }
}

// Drops the selection in both its forms, the single index and the index list, on the titled
// control and on the drop-down inside it. The inner text is emptied as well, so that the
// description picked for one reservation does not stay on show for the next.
void clearPicker(widgets::TitleDropDownList2& p)
{
    p.setSelectedIndex(-1);
    p.setSelectedIndices(std::make_shared<std::vector<int>>());
    if (p.dropDownList) {
        p.dropDownList->setSelectedIndices(std::make_shared<std::vector<int>>());
        p.dropDownList->setSelectedIndex(-1);
        p.dropDownList->setText(QStringLiteral(""));
    }
}

} // namespace

TableSelectViewReserveInfoView::TableSelectViewReserveInfoView()
{
    // No header strip: updateDisplayList subtracts headerHeight() when it places the buttons, so
    // the footer then sits on the full panel height.
    setHeaderHeight(0);
    setWidth(kWidth);
    setHeight(kHeight);
}

TableSelectViewReserveInfoView::~TableSelectViewReserveInfoView() = default;

void TableSelectViewReserveInfoView::createChildren()
{
    widgets::CusPanel::createChildren();
    // Makes the control for one definition and appends it to m_rows. Exactly one of `text` and
    // `picker` is set in a row, and the layout and the lookups depend on that.
    const auto build = [this](const RowDef& def, int block) {
        Row row;
        row.label = QString::fromUtf8(def.label);
        row.block = block;
        if (def.kind == Kind::Picker) {
            auto p = rt::make<widgets::TitleDropDownList2>();
            p->setLabel(row.label);
            QString title = row.label;
            // The title is the label without its colon: "市场:" becomes "市场".
            title.chop(1);
            p->setTitle(title);
            p->setLabelField(QStringLiteral("descript"));
            p->setUseSoftKeyBoard(false);
            p->setHeight(kRowH);
            const QString sql = pickerSql(QString::fromUtf8(def.sqlTail));
            if (!sql.isEmpty())
                p->setSql(sql);
            row.picker = p;
            addChild(p);
        } else {
            auto t = rt::make<widgets::TitleTextInput>();
            t->setLabel(row.label);
            t->setHeight(kRowH);
            t->setEditable(!def.locked);
            if (def.kind == Kind::RedText)
                t->setContentColor(0xFF0000);
            if (def.kind == Kind::NoKeyboardText)
                t->setUseSoftKeyBoard(false);
            row.text = t;
            addChild(t);
        }
        m_rows.push_back(row);
    };
    for (const RowDef& s : kFirst)
        build(s, 0);
    for (const RowDef& s : kSecond)
        build(s, 1);

    using Action = void (TableSelectViewReserveInfoView::*)();
    const std::pair<const char*, Action> buttons[] = {
        {"定金查询", &TableSelectViewReserveInfoView::depositAction},
        {"登记", &TableSelectViewReserveInfoView::registerAction},
        {"返回", &TableSelectViewReserveInfoView::backAction},
    };
    for (const auto& [label, action] : buttons) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(QString::fromUtf8(label));
        b->setWidth(100);
        b->setHeight(40);
        b->setDoubleClickEnabled(false);
        // `action = action` makes a real copy of the member pointer: a structured binding cannot
        // be captured by plain name in C++17, and the loop variable is gone by the time of a
        // click.
        b->addEventListener(rt::MouseEvent::CLICK, [this, action = action](rt::Event&) { (this->*action)(); });
        m_buttons.push_back(b);
        addChild(b);
    }
}

void TableSelectViewReserveInfoView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    const double inner = width() - 2 * kPad;
    // One running index per block, so the second block starts counting at 0 again although both
    // blocks share m_rows.
    int at[2] = {0, 0};
    // Room for five lines, which the 15 entries of kFirst fill at three a line: 5 * (40 + 12) =
    // 260, and the second block starts at 20 + 260 + 12 = 292. A 16th entry would start a line at
    // 280 and run into it, so this count has to grow with the table.
    const double firstH = 5 * (kRowH + kGap);
    for (const Row& r : m_rows) {
        const int columns = r.block == 0 ? 3 : 2;
        const int i = at[r.block]++;
        // At the initial width, inner is 899 - 40 = 859, which gives (859 - 24) / 3, about 278.3,
        // in the first block and (859 - 12) / 2 = 423.5 in the second.
        const double colW = (inner - (columns - 1) * kGap) / columns;
        const double x = kPad + (i % columns) * (colW + kGap);
        const double y = kPad + (r.block == 0 ? 0 : firstH + kGap) + (i / columns) * (kRowH + kGap);
        ruvo::UIComponent* c = r.text ? static_cast<ruvo::UIComponent*>(r.text.get()) : r.picker.get();
        c->setX(x);
        c->setY(y);
        c->setWidth(colW);
        c->setHeight(kRowH);
    }
    double x = width() - kPad;
    // Laid out from the right edge backwards, so the last button made, "返回", is the rightmost. At
    // the initial width the left edges are 879 - 100 = 779, then 664 and 549.
    for (auto it = m_buttons.rbegin(); it != m_buttons.rend(); ++it) {
        x -= (*it)->width();
        (*it)->setX(x);
        (*it)->setY(height() - headerHeight() - kBarH + (kBarH - (*it)->height()) / 2);
        x -= 15;
    }
}

void TableSelectViewReserveInfoView::setPosRes(const std::shared_ptr<model::PosRes>& res)
{
    m_posRes = res;
    // A new object for each reservation, so a deposit list opened earlier keeps the filter it was
    // given. With a null reservation the filter stays blank.
    m_posPay = std::make_shared<model::PosPay>();
    if (res) {
        m_posPay->setHotelGroupId(res->hotelGroupId());
        m_posPay->setHotelId(res->hotelId());
        m_posPay->setAccnt(res->accnt());
    }
    m_fillPending = true;
    invalidateProperties();
}

void TableSelectViewReserveInfoView::commitProperties()
{
    widgets::CusPanel::commitProperties();
    // The flag is cleared only when there are rows to fill; a reservation set before
    // createChildren has run stays pending for a later pass.
    if (m_fillPending && !m_rows.empty()) {
        m_fillPending = false;
        setViewData();
    }
}

widgets::TitleTextInput* TableSelectViewReserveInfoView::textRow(const QString& label) const
{
    // A picker's label also matches here and gives null, because its `text` is empty; rowText
    // relies on that to go on to pickerRow.
    for (const Row& r : m_rows)
        if (r.label == label)
            return r.text.get();
    return nullptr;
}

widgets::TitleDropDownList2* TableSelectViewReserveInfoView::pickerRow(const QString& label) const
{
    for (const Row& r : m_rows)
        if (r.label == label)
            return r.picker.get();
    return nullptr;
}

QString TableSelectViewReserveInfoView::rowText(const QString& label) const
{
    if (auto* t = textRow(label))
        return t->text();
    if (auto* p = pickerRow(label))
        return p->text();
    return QString();
}

widgets::YesButton* TableSelectViewReserveInfoView::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

void TableSelectViewReserveInfoView::setViewData()
{
    if (!m_posRes || m_rows.empty())
        return;
    const model::PosRes& r = *m_posRes;
    const auto put = [this](const char* label, const QString& v) {
        if (auto* t = textRow(QString::fromUtf8(label)))
            t->setText(v);
    };
    put("名称:", r.resName());
    put("预订号:", r.accnt());
    put("人数:", r.gsts());
    // The slash is written even when one side is empty: table 12 without a second table shows
    // "12/".
    put("主桌/辅桌号:", r.tableno() + QStringLiteral("/") + r.exttableno());
    put("手机号:", r.phone());
    put("班次:", r.shift());
    put("标准桌数:", r.numb());
    const rt::Value amount = r.get(QStringLiteral("amount"));
    // A missing amount is shown as an empty field, not as the word for a null value.
    put("标准金额:", amount.isNullOrUndefined() ? QString() : amount.toString());
    put("标准类型:", model::standardAmountUnit(r.type()));
    put("备注信息:", r.modifyUser() + QStringLiteral("/") + r.info());
    put("宾客:", r.name());
    put("餐饮喜好:", r.love());
    put("协议单位:", r.cusinfo());
    // The slash appears only with card details: card "88" alone shows "88", with details "Gold" it
    // shows "88/Gold".
    put("会员:", r.cardinfo().isEmpty() ? r.cardno() : r.cardno() + QStringLiteral("/") + r.cardinfo());

    // Selects the entry that initialValue finds for a code. With clearWhenEmpty an empty code
    // leaves the picker cleared; without it the empty code is looked up like any other.
    const auto choose = [this](const char* label, const QString& code, bool clearWhenEmpty) {
        auto* p = pickerRow(QString::fromUtf8(label));
        if (!p)
            return;
        // the choice of the reservation shown before goes first
        clearPicker(*p);
        if (clearWhenEmpty && code.isEmpty())
            return;
        p->setSelectedIndex(p->initialValue(code));
    };
    choose("营业点:", r.pccode(), false);
    choose("优惠模式:", r.mode(), false);
    choose("销售员:", r.saleid(), false);
    choose("类别:", r.type1(), true);
    choose("市场:", r.market(), true);
    choose("来源:", r.source(), true);
}

bool TableSelectViewReserveInfoView::setOpenerField(const QString& name, const rt::Value& value)
{
    if (name != QLatin1String("posRes"))
        return false;
    if (auto res = std::dynamic_pointer_cast<model::PosRes>(value.asObject()))
        setPosRes(res);
    // True says that the field name is known, not that the value was taken: a value that is no
    // PosRes leaves the current reservation in place.
    return true;
}

bool TableSelectViewReserveInfoView::runOpenerOperation(const QString& name)
{
    if (name == QLatin1String("setViewData")) {
        setViewData();
        return true;
    }
    return false;
}

void TableSelectViewReserveInfoView::depositAction()
{
    auto list = rt::make<PosPayGetListView>();
    // The list gets the panel's own filter object; the blank one serves when no reservation was
    // ever set.
    list->posPay = m_posPay ? m_posPay : std::make_shared<model::PosPay>();
    ruvo::PopUpManager::addPopUp(list, this, true, false);
    ruvo::PopUpManager::centerPopUp(list.get());
    list->initPage();
}

void TableSelectViewReserveInfoView::registerAction()
{
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(QStringLiteral("pos!posCashier!resOpen"));
    // "1" is the grant; any other answer is itself the text shown to the user.
    if (answer != QLatin1String("1")) {
        widgets::CusAlert::show(answer, QStringLiteral("提示信息:"));
        return;
    }
    if (!m_posRes)
        return;
    // the reservation's values, its business date read as the hotel's day
    model::PosRes values;
    values.setSta(m_posRes->sta());
    values.setBizDate(reservelist::businessDayAsLocal(m_posRes->bizDate()));
    values.setTableno(m_posRes->tableno());
    values.setShift(m_posRes->shift());
    values.setPccode(m_posRes->pccode());
    values.setAccnt(m_posRes->accnt());
    // The answer can come after the panel is gone. The callback therefore tests this token, which
    // expires with the panel, before it touches `this`.
    std::weak_ptr<int> alive = m_alive;
    registerReservation(values, {[this, alive] {
                                        if (!alive.expired())
                                            closeWithEvent();
                                    },
                                    {}});
}

void TableSelectViewReserveInfoView::backAction() { closeWithEvent(); }

void TableSelectViewReserveInfoView::closeWithEvent()
{
    // The event serves an owner that embeds the panel and hides it; the removal serves the case
    // where the panel is a pop-up.
    dispatchEvent(std::make_shared<rt::Event>(RES_INFO_EVENT));
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
