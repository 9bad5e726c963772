/*
 * Builds a page with the selectors in a left column and the table of figures beside it, and ties
 * the rows shown to the choices they were asked for. Once the children exist, initPage or a short
 * timer calls loadLists, and three asynchronous answers fill the outlet, user and shift selectors.
 * Preview checks the choices, sends the query and turns its answer into rows for showRows, while
 * print hands the same choices to BillUtil. Selector changes run through choiceChanged, which
 * empties the table when choiceKey differs. Server callbacks test m_alive before touching the
 * page, and m_previews tells the latest preview from older ones.
 */
#include "view/tableselectview/pages/TableSelectViewTransferView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/TitleDateInput.h"
#include "component/TitleDropDownList.h"
#include "component/TitleDropDownList2.h"
#include "component/YesButton.h"
#include "posInterface/BillUtil.h"
#include "renderer/BaseListHeaderRenderer.h"
#include "renderer/HandListRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/core/Trace.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/sql/SqlText.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/DateChooser.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"
#include "service/PosResFacade.h"
#include "service/PosSystemFacade.h"
#include "service/PosTableFacade.h"
#include "service/facade/BillFacadeService.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "theme/Theme.h"
#include "util/CalendarDate.h"
#include "util/DateUtils.h"
#include "util/cache/SysOptionUtil.h"
#include "view/tableselectview/pages/TransferListColumns.h"

#include <stdexcept>

namespace views {

namespace {

// Two cells and their gap take 2 * 124 + 6 = 254, which fits the 270 left between the pads of the
// left column. A third cell would not, and updateDisplayList counts on two cells to a row.
constexpr double kLeftW = 300, kPad = 15, kCellW = 124, kCellH = 40, kGap = 6, kHeadingH = 28, kFieldH = 38,
                 kHeaderH = 34, kRowH = 36;

// Checked by allowed(), so preview and print hang on the same right.
const QString kRight = QStringLiteral("pos!posCashier!report");
const QString kHint = QStringLiteral("提示");

// Gives the outlet and report cells one fixed size, which updateDisplayList also uses to work out
// the height of both lists.
class PickerCell : public widgets::HandListRenderer {
public:
    PickerCell()
    {
        setWidth(kCellW);
        setHeight(kCellH);
    }
};

// Makes an empty list of PickerCells. The outlets pass true so that several can be chosen
// together, the reports pass false.
std::shared_ptr<ruvo::ButtonGroup> pickerList(bool several)
{
    auto g = rt::make<ruvo::ButtonGroup>();
    auto layout = std::make_shared<ruvo::HorizontalOrderLayout>();
    layout->setGap(kGap);
    g->setLayout(layout);
    g->setItemRendererClass(ruvo::ComponentClass::of<PickerCell>());
    g->setAllowMultipleSelection(several);
    g->setDataProvider(rt::Array::make());
    return g;
}

// Null and undefined become an empty string, so a missing value reads the same as an empty one in
// keys, parameters and cells.
QString textOf(const rt::Value& v)
{
    return v.isNullOrUndefined() ? QString() : v.toString();
}

// Gives an empty string when the record is no object, so it can be called on the empty value that
// chosenUser and chosenShift return for no choice.
QString field(const rt::Value& record, const char* name)
{
    return record.asObject() ? textOf(record.get(QString::fromLatin1(name))) : QString();
}

// Uses the same two field names that the selectors show ("descript") and the queries read
// ("code"), so entries made here mix with rows from the server.
rt::Value entry(const QString& code, const QString& descript)
{
    auto o = rt::Object::make();
    o->set(QStringLiteral("code"), rt::Value(code));
    o->set(QStringLiteral("descript"), rt::Value(descript));
    return rt::Value(o);
}

// The cell of a row array at a position ("" past its end).
QString cell(const rt::Value& row, std::size_t at)
{
    // The array test comes first because the length is read from it. A row that is no array gives
    // an empty string as well.
    const auto cells = row.asArray();
    return cells && at < cells->length() ? textOf(cells->at(at)) : QString();
}

std::vector<rt::Value> itemsOf(const rt::Value& answer)
{
    // An answer that is no array gives an empty vector, so the callers' loops run zero times and
    // need no test of their own.
    std::vector<rt::Value> out;
    if (const auto a = answer.asArray())
        for (std::size_t i = 0; i < a->length(); ++i)
            out.push_back(a->at(i));
    return out;
}

// The active users of the hotel and the active group users holding a role on it.
QString usersSql()
{
    // Both ids pass through SqlText::number before they are joined into the statement. An
    // invalid_argument thrown on the way ends in the empty string that loadUsers takes as "do not
    // ask".
    try {
        const QString group = SqlText::number(UserManager::getHotelGroupId());
        const QString hotel = SqlText::number(UserManager::getHotelId());
        // Code comes first and name second in both halves, and loadUsers reads them by position. A
        // plain union drops equal rows, so a user found by both halves with the same code and name
        // is listed once.
        return QStringLiteral(" select code,name as descript from user where hotel_group_id = ") + group +
               QStringLiteral(" and hotel_id = ") + hotel + QStringLiteral(" and is_halt = 'F' ") +
               QStringLiteral(" union ") + QStringLiteral("\t") +
               QStringLiteral("select b.code,b.name as descript from user_auth_cfg_user_role a,USER b where "
                              "a.hotel_group_id = ") +
               group + QStringLiteral(" and a.auth_hotel_id = ") + hotel +
               QStringLiteral(" and b.hotel_group_id = a.hotel_group_id and a.user_id = b.id and b.is_halt = 'F'");
    } catch (const std::invalid_argument&) {
        return {};
    }
}

} // namespace

// The position in this table is the report's identity: the picker is filled in this order and
// chosenReport returns an index into it. Index 1, for example, prints with code "820" and is
// queried with number "1". Reordering entries moves label, code and number together, but the tests
// on fixed positions in preview would then meet other reports.
const std::vector<TableSelectViewTransferView::Report>& TableSelectViewTransferView::reports()
{
    static const std::vector<Report> r = {
        {QStringLiteral("交班报表"), QStringLiteral("810"), QStringLiteral("0")},
        {QStringLiteral("收款明细表"), QStringLiteral("820"), QStringLiteral("1")},
        {QStringLiteral("折扣统计报表"), QStringLiteral("830"), QStringLiteral("2")},
        {QStringLiteral("销售明细表"), QStringLiteral("840"), QStringLiteral("3")},
        {QStringLiteral("交班报表(2)"), QStringLiteral("850"), QStringLiteral("4")},
        {QStringLiteral("账单打印记录"), QStringLiteral("860"), QStringLiteral("5")},
    };
    return r;
}

TableSelectViewTransferView::TableSelectViewTransferView() = default;
// Destruction releases m_alive, of which the callbacks hold only weak copies. Those copies expire,
// and answers that come later return before using the page.
TableSelectViewTransferView::~TableSelectViewTransferView() = default;

void TableSelectViewTransferView::createChildren()
{
    ruvo::UIComponent::createChildren();
    const QString headings[] = {QStringLiteral("营业点"), QStringLiteral("班次"), QStringLiteral("报表")};
    for (int i = 0; i < 3; ++i) {
        auto l = rt::make<ruvo::Label>();
        l->setText(headings[i]);
        l->setFontSize(16);
        l->setBold(true);
        l->setColor(widgets::Theme::DEFAULT_COLOR_BLACK);
        l->setWidth(kLeftW - 2 * kPad);
        l->setHeight(24);
        m_headings[i] = l;
        addChild(l);
    }
    m_outlets = pickerList(true);
    m_outlets->setLabelField(QStringLiteral("descript"));
    addChild(m_outlets);

    m_date = rt::make<widgets::TitleDateInput>();
    m_date->setLabel(QStringLiteral("营业日期"));
    m_date->setUseSoftKeyBoard(false);
    m_date->setHeight(kFieldH);
    m_date->setTitleWidth(100);
    // The business date is the starting choice. It is set before the change listeners are added,
    // so it does not run choiceChanged.
    m_date->setText(DateUtils::formatDate(UserManager::bizDate()));
    addChild(m_date);

    m_users = rt::make<widgets::TitleDropDownList2>();
    m_users->setLabel(QStringLiteral("交班工号:"));
    m_users->setTitle(QStringLiteral("交班工号"));
    m_users->setLabelField(QStringLiteral("descript"));
    m_users->setUseSoftKeyBoard(false);
    m_users->setHeight(kFieldH);
    addChild(m_users);

    m_shifts = rt::make<widgets::TitleDropDownList>();
    m_shifts->setLabel(QStringLiteral("班次选择"));
    m_shifts->setLabelField(QStringLiteral("descript"));
    m_shifts->setItemRendererHeaderClass(ruvo::ComponentClass::of<widgets::BaseListHeaderRenderer>());
    m_shifts->setUseSoftKeyBoard(false);
    m_shifts->setHeight(kFieldH);
    addChild(m_shifts);

    m_reports = pickerList(false);
    // The labels are pushed in the order of reports(), which is what lets the selected index serve
    // directly as an index into that table.
    auto labels = rt::Array::make();
    for (const Report& r : reports()) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("label"), rt::Value(r.label));
        labels->push(rt::Value(o));
    }
    m_reports->setDataProvider(labels);
    addChild(m_reports);

    m_preview = rt::make<widgets::YesButton>();
    m_preview->setLabel(QStringLiteral("预览"));
    m_preview->setDoubleClickEnabled(false);
    m_preview->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { preview(); });
    addChild(m_preview);
    m_print = rt::make<widgets::YesButton>();
    m_print->setLabel(QStringLiteral("打印"));
    m_print->setDoubleClickEnabled(false);
    m_print->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { print(); });
    addChild(m_print);

    m_header = rt::make<TransferListHeaderRenderer>();
    addChild(m_header);
    m_list = rt::make<widgets::AppPageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<TransferListRenderer>());
    m_list->setColumns(1);
    m_list->setRows(kRows);
    m_list->setDisplayItemRendererFull(true);
    m_list->setDataProvider(rt::Array::make());
    addChild(m_list);
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    addChild(m_pager);

    // rows stay only under the choices they were answered for: another
    // report, date, user, shift or outlet empties the table
    const auto changed = [this](rt::Event&) { choiceChanged(); };
    // A listener may run without a real change, since choiceChanged compares the keys and returns
    // when they are equal.
    m_outlets->addEventListener(ruvo::UIEvent::CHANGE, changed);
    m_reports->addEventListener(ruvo::UIEvent::CHANGE, changed);
    m_users->addEventListener(ruvo::UIEvent::CHANGE, changed, true);
    m_shifts->addEventListener(ruvo::UIEvent::CHANGE, changed, true);
    m_date->addEventListener(rt::Event::CHANGE, changed, true);
    // a day picked in the field's calendar
    m_date->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        // The calendar may not exist when the field is built, so each click looks for it until it
        // is there. The flag then keeps later clicks from adding a second listener.
        if (m_calendarHooked || !m_date->calendar())
            return;
        m_calendarHooked = true;
        m_date->calendar()->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { choiceChanged(); });
    });

    // a page shown without initPage loads its lists by itself shortly after
    std::weak_ptr<int> alive = m_alive;
    // The expiry test must stand first: m_requested is a member and may only be read while the
    // page exists. If initPage has already asked for the lists, the timer does nothing.
    rt::setTimeout([this, alive] {
        if (!alive.expired() && !m_requested)
            loadLists();
    }, kSelfLoadMs);
}

void TableSelectViewTransferView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    // Each pass draws afresh, so the shapes of the pass before are cleared first. The white ground
    // covers the whole page and the left band is painted over it.
    g.clear();
    g.beginFill(widgets::Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
    g.beginFill(widgets::Theme::BUTTON_BAR_BACKGROUND_COLOR, 1);
    g.drawRect(0, 0, kLeftW, h);
    g.endFill();

    const double inner = kLeftW - 2 * kPad;
    // Rounds up to pairs with at least one row. Five outlets give (5 + 1) / 2 = 3 rows, or 3 * 46
    // = 138 in height, and an empty list still keeps one row of 46.
    const auto rowsOf = [](const ruvo::ButtonGroup& b) { return std::max(1, (b.dataLength() + 1) / 2); };
    // A running position that heading and place both move down, so the order of the calls below is
    // the order on the page. After the first heading y is 38, and with four outlets the date field
    // starts at 38 + 2 * 46 + 8 + 28 = 166.
    double y = 10;
    const auto heading = [&](int i) {
        m_headings[i]->setX(kPad);
        m_headings[i]->setY(y);
        y += kHeadingH;
    };
    const auto place = [&](ruvo::UIComponent& c, double height) {
        c.setX(kPad);
        c.setY(y);
        c.setWidth(inner);
        c.setHeight(height);
        y += height + 8;
    };
    heading(0);
    place(*m_outlets, rowsOf(*m_outlets) * (kCellH + kGap));
    heading(1);
    place(*m_date, kFieldH);
    place(*m_users, kFieldH);
    place(*m_shifts, kFieldH);
    heading(2);
    place(*m_reports, rowsOf(*m_reports) * (kCellH + kGap));
    m_preview->setWidth(100);
    m_preview->setHeight(40);
    m_print->setWidth(100);
    m_print->setHeight(40);
    // Preview spans 35 to 135 and print 165 to 265, which sets them evenly within the 300 wide
    // column.
    m_preview->setX(kPad + 20);
    m_preview->setY(y + 4);
    m_print->setX(kLeftW - kPad - 20 - 100);
    m_print->setY(y + 4);

    // The table starts at 315 and keeps a pad of 15 on its right. On a page narrower than 330 the
    // width is held at zero instead of turning negative.
    const double tableX = kLeftW + kPad, tableW = std::max(0.0, w - tableX - kPad);
    m_header->setX(tableX);
    m_header->setY(kPad);
    m_header->setWidth(tableW);
    m_header->setHeight(kHeaderH);
    m_list->setX(tableX);
    m_list->setY(kPad + kHeaderH);
    m_list->setWidth(tableW);
    m_list->setHeight(kRows * kRowH);
    m_pager->setX(tableX);
    // Follows the fixed height of the list, not the number of rows it holds: 15 + 34 + 12 * 36 +
    // 10 = 491.
    m_pager->setY(kPad + kHeaderH + kRows * kRowH + 10);
    m_pager->setWidth(130);
    m_pager->setHeight(30);
}

// ---- the selector lists

void TableSelectViewTransferView::initPage()
{
    // The list is made in createChildren. A call before that returns here, and the timer started
    // there loads the selectors later.
    if (!m_list)
        return;
    loadLists();
    showRows({});
}

void TableSelectViewTransferView::loadLists()
{
    // Set before the requests go out so that the self-loading timer does not repeat them. The
    // three loaded flags are set only when an answer arrives, so a later initPage asks again for a
    // list that has none yet and leaves the filled ones alone.
    m_requested = true;
    if (!m_outletsLoaded)
        loadOutlets();
    if (!m_usersLoaded)
        loadUsers();
    if (!m_shiftsLoaded)
        loadShifts();
}

void TableSelectViewTransferView::loadOutlets()
{
    std::weak_ptr<int> alive = m_alive;
    PosTableFacade::getPosPccode([this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        m_outletsLoaded = true;
        auto data = rt::Array::make();
        // Collects the position of each outlet answered, for the starting choice. Three outlets
        // make the indices 0, 1 and 2 and the single index 0, while an empty answer makes -1.
        auto all = std::make_shared<std::vector<int>>();
        for (const rt::Value& o : itemsOf(e.result())) {
            all->push_back(int(data->length()));
            data->push(o);
        }
        m_outlets->setDataProvider(data);
        m_outlets->setSelectedIndices(all);
        m_outlets->setSelectedIndex(all->empty() ? -1 : 0);
        // The number of outlets decides the height of their list, and everything below it has to
        // move. Seven outlets need four rows, 184 instead of the 46 kept for an empty list.
        invalidateDisplayList();
    });
}

void TableSelectViewTransferView::loadUsers()
{
    const QString sql = usersSql();
    // m_usersLoaded stays false on this way out, so the next loadLists tries again.
    if (sql.isEmpty()) {
        rt::trace(QStringLiteral("shift close: the session's hotel ids are no numbers; no user list is asked for"));
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::getDataBySql(sql, [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        m_usersLoaded = true;
        auto data = rt::Array::make();
        // The entry for all users takes position 0, so the users answered start at position 1.
        data->push(entry(QStringLiteral("all"), QStringLiteral("所有工号")));
        int chosen = -1;
        const QString me = UserManager::getUserCode();
        for (const rt::Value& row : itemsOf(e.result())) {
            const QString code = cell(row, 0);
            // The position is read before the row is pushed, which makes it the index the row is
            // about to take: the third user answered gets 3. The first match wins, and with no
            // session code or no match nothing is chosen, not even the entry for all users.
            if (chosen < 0 && !me.isEmpty() && code == me)
                chosen = int(data->length());
            data->push(entry(code, cell(row, 1)));
        }
        m_users->setDataProvider(data);
        m_users->setSelectedIndices(std::make_shared<std::vector<int>>(chosen < 0 ? std::vector<int>{}
                                                                                  : std::vector<int>{chosen}));
        m_users->setSelectedIndex(chosen);
    });
}

void TableSelectViewTransferView::loadShifts()
{
    std::weak_ptr<int> alive = m_alive;
    PosTableFacade::getCashierData([this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        m_shiftsLoaded = true;
        auto data = rt::Array::make();
        for (const rt::Value& s : itemsOf(e.result()))
            data->push(s);
        // Counted before the entry for all shifts is added, so the session's shift can never land
        // on that entry.
        const int answered = int(data->length());
        data->push(entry(QStringLiteral("9"), QStringLiteral("所有班次")));
        // the session's shift chooses the answered row at its position; a
        // code that is no number or lies past the rows chooses nothing
        bool number = false;
        const int at = UserManager::getCashier().trimmed().toInt(&number) - 1;
        // With three shifts answered, session shift "2" chooses index 1. Shift "4" gives index 3,
        // which is not below 3, and so chooses nothing.
        const int chosen = number && at >= 0 && at < answered ? at : -1;
        m_shifts->setDataProvider(data);
        m_shifts->setSelectedIndex(chosen);
    });
}

// ---- choices

QStringList TableSelectViewTransferView::chosenOutletCodes() const
{
    // Lists that do not exist yet give an empty result, and an index outside the current data is
    // skipped instead of read.
    QStringList out;
    const auto data = m_outlets ? m_outlets->dataProvider() : nullptr;
    const auto indices = m_outlets ? m_outlets->selectedIndices() : nullptr;
    if (data && indices)
        for (int i : *indices)
            if (i >= 0 && std::size_t(i) < data->length())
                out << field(data->at(std::size_t(i)), "code");
    return out;
}

rt::Value TableSelectViewTransferView::chosenUser() const
{
    // A selected item that is no object counts as no choice, so callers need only test for null or
    // undefined.
    const rt::Value v = m_users ? m_users->selectedItem() : rt::Value();
    return v.asObject() ? v : rt::Value();
}

rt::Value TableSelectViewTransferView::chosenShift() const
{
    const rt::Value v = m_shifts ? m_shifts->selectedItem() : rt::Value();
    return v.asObject() ? v : rt::Value();
}

int TableSelectViewTransferView::chosenReport() const
{
    // A result other than -1 is a valid index into reports(), and callers rely on that when they
    // subscript it.
    const int at = m_reports ? m_reports->selectedIndex() : -1;
    return at >= 0 && at < int(reports().size()) ? at : -1;
}

bool TableSelectViewTransferView::allowed() const
{
    // Only "1" grants the right. Any other answer is itself the text shown to the user.
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(kRight);
    if (answer == QLatin1String("1"))
        return true;
    widgets::CusAlert::show(answer, QStringLiteral("提示信息:"));
    return false;
}

// ---- preview and print

void TableSelectViewTransferView::preview()
{
    // The checks run in a fixed order and stop at the first that fails, so one message appears at
    // a time and nothing is sent before all have passed.
    if (!m_list || !allowed())
        return;
    const QStringList outlets = chosenOutletCodes();
    const rt::Value user = chosenUser(), shift = chosenShift();
    const int report = chosenReport();
    const QString date = m_date->text();
    const auto refuse = [](const char* text) { widgets::CusAlert::show(QString::fromUtf8(text), kHint); };
    if (outlets.isEmpty())
        return refuse("请选择营业点！");
    if (user.isNullOrUndefined())
        return refuse("请选择员工工号！");
    if (shift.isNullOrUndefined())
        return refuse("请选择班别！");
    if (date.isEmpty())
        return refuse("请选择营业日期！");
    if (!calendar::isCalendarDate(date.trimmed())) {
        widgets::CusAlert::show(calendar::kBadDate, kHint);
        return;
    }
    if (report < 0)
        return refuse("请选择报表类型！");

    std::weak_ptr<int> alive = m_alive;
    if (SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("pos_mrt_report")) ==
        QLatin1String("T")) {
        // the report comes from its definition; the page goes no further
        const QString code = report < 5 ? reports()[std::size_t(report)].printCode : QStringLiteral("");
        BillFacadeService::getBillDefineByCode(code, [](rt::ResultEvent&) {});
        return;
    }
    // Each code is followed by a comma, the last one too: 01 and 02 become "01,02,". printParams
    // joins the same codes without the closing comma, so the two strings are not interchangeable.
    QString pccode;
    for (const QString& c : outlets)
        pccode += c + QLatin1Char(',');
    // The key and the number are taken at sending and captured by the callback, because the
    // selectors may have moved on when the answer arrives. A later preview or choiceChanged raises
    // m_previews, and then the captured number no longer matches.
    const QString key = choiceKey();
    const int sent = ++m_previews;
    PosResFacade::getShiftCloseList(
        UserManager::getHotelGroupId(), UserManager::getHotelId(), pccode, field(user, "code"), field(shift, "code"),
        date, reports()[std::size_t(report)].number, [this, alive, key, sent](rt::ResultEvent& e) {
            // an answer overtaken by a later preview or a change of choice is dropped
            if (alive.expired() || sent != m_previews)
                return;
            // Recorded before the rows are looked at, so an empty answer also counts as belonging
            // to these choices.
            m_shownFor = key;
            std::vector<rt::Value> rows;
            for (const rt::Value& r : itemsOf(e.result())) {
                // The server's rows are read by position, 0 to 3, and given field names here. A
                // row that is too short leaves its missing fields empty.
                auto o = rt::Object::make();
                o->set(QStringLiteral("pccode"), rt::Value(cell(r, 0)));
                o->set(QStringLiteral("shift"), rt::Value(cell(r, 1)));
                o->set(QStringLiteral("descript"), rt::Value(cell(r, 2)));
                o->set(QStringLiteral("amount"), rt::Value(cell(r, 3)));
                rows.push_back(rt::Value(o));
            }
            if (rows.empty()) {
                // no figures: the rows of an earlier answer do not stay under these choices
                showRows({});
                widgets::CusAlert::show(QStringLiteral("未查询到相关数据！"), kHint);
                return;
            }
            showRows(std::move(rows));
        });
}

std::shared_ptr<rt::Object> TableSelectViewTransferView::printParams() const
{
    // Walks the selection with the same bounds test as chosenOutletCodes, so names and codes pair
    // up: "01,02" goes with the two names in that order. The selectors are used without a null
    // test, so createChildren must have run.
    QStringList names;
    const auto data = m_outlets->dataProvider();
    const auto indices = m_outlets->selectedIndices();
    if (data && indices)
        for (int i : *indices)
            if (i >= 0 && std::size_t(i) < data->length())
                names << field(data->at(std::size_t(i)), "descript");
    auto p = rt::Object::make();
    p->set(QStringLiteral("pccode"), rt::Value(chosenOutletCodes().join(QLatin1Char(','))));
    p->set(QStringLiteral("pccodeName"), rt::Value(names.join(QLatin1Char(','))));
    p->set(QStringLiteral("empid"), rt::Value(field(chosenUser(), "code")));
    p->set(QStringLiteral("userName"), rt::Value(m_users->text()));
    p->set(QStringLiteral("shift"), rt::Value(field(chosenShift(), "code")));
    p->set(QStringLiteral("biz_date"), rt::Value(m_date->text()));
    p->set(QStringLiteral("shiftdes"), rt::Value(m_shifts->text()));
    return p;
}

void TableSelectViewTransferView::print()
{
    if (!m_list || !allowed())
        return;
    // Ends without a message, unlike the same checks in preview.
    if (chosenUser().isNullOrUndefined() || chosenShift().isNullOrUndefined())
        return;
    if (!calendar::isCalendarDate(m_date->text().trimmed())) {
        widgets::CusAlert::show(calendar::kBadDate, kHint);
        return;
    }
    const int report = chosenReport();
    // With no report chosen the first report's code is used. Index 2, for example, prints with
    // "830".
    const QString code = report < 0 ? QStringLiteral("810") : reports()[std::size_t(report)].printCode;
    BillUtil::print(1, QStringLiteral("1"), code, QString(), QString(), printParams(), QString());
}

QString TableSelectViewTransferView::choiceKey() const
{
    const int report = chosenReport();
    // A choice not made leaves its place empty, so the parts keep their positions. Outlets 01 and
    // 02, user all, shift 9 and the first report give "01,02|all|9|", then the date text, then
    // "|0". The outlets' order counts: 02 before 01 is another key.
    return QStringList{chosenOutletCodes().join(QLatin1Char(',')), field(chosenUser(), "code"),
                       field(chosenShift(), "code"), m_date ? m_date->text() : QString(),
                       report < 0 ? QString() : reports()[std::size_t(report)].number}
        .join(QLatin1Char('|'));
}

void TableSelectViewTransferView::choiceChanged()
{
    const QString key = choiceKey();
    if (key == m_shownFor)
        return;
    // The new key is kept even while the table is empty, so a repeated event for the same choices
    // stops at the comparison above.
    m_shownFor = key;
    // Makes an answer still on its way stale, so it cannot fill the table under the new choices.
    ++m_previews;
    if (!m_rows.empty())
        showRows({});
}

void TableSelectViewTransferView::showRows(std::vector<rt::Value> rows)
{
    // The vector is stored first because the list's data is built from m_rows, which keeps rows()
    // and the table in step.
    m_rows = std::move(rows);
    auto data = rt::Array::make();
    for (const rt::Value& r : m_rows)
        data->push(r);
    // Cleared before the data changes, so an index from the old rows does not carry over to the
    // new ones.
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(data);
}

} // namespace views
