/*
 * Shows the kitchen tickets of one bill and sends messages about them or reprints them. initPage
 * loads the tickets and, by SQL, the categories they belong to; choosing categories selects the
 * matching tickets, which selectAll and invert can also change. sendMessage and reprint act on the
 * ticket choice, and both end by clearing it, through a reload or in the answer. accnt must be set
 * before initPage. m_loadSeq drops answers of earlier loads, and m_alive those that arrive after
 * the view is destroyed.
 */
#include "view/historyview/KitchenMessageInfoView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/NoButton.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "renderer/KitchenMsgInfoHeaderRenderer.h"
#include "renderer/KitchenMsgInfoRenderer.h"
#include "renderer/KitchenMsgSortHeaderRenderer.h"
#include "renderer/KitchenMsgSortRenderer.h"
#include "renderer/ListCellSupport.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/UserManager.h"
#include "util/SQLHelper.h"

#include <set>
#include <stdexcept>

namespace views {

namespace {

const QString kNotice = QStringLiteral("信息提醒");

struct TicketType {
    const char* code;
    const char* text;
};
// The position in this table is also the row number in m_types: createChildren fills the list from
// it and reprint uses the selected index to read the code back. The code goes to the server, and
// reprint treats "F" as the type that needs chosen tickets.
const TicketType kTypes[] = {{"F", "厨房小单"}, {"1", "传菜总单"}, {"2", "清单总单"}, {"3", "厨师长总单"}};

QString textOf(const rt::Value& row, const char* field) { return widgets::fieldText(row, QString::fromLatin1(field)); }

// The rows chosen by code: the list's single index follows, since the list
// adds its single index back to the chosen rows when it draws.
void choose(ruvo::PageList& list, std::vector<int> rows)
{
    list.setSelectedIndex(rows.empty() ? -1 : rows.front());
    list.setSelectedIndices(std::make_shared<std::vector<int>>(std::move(rows)));
}

// A category row of the statement: its two column values.
rt::Value categoryOf(const rt::Value& row)
{
    auto o = rt::Object::make();
    // A row may come as an array of column values or as an object with named fields. The array
    // form relies on the column order in categorySql, code first and then the description, so the
    // two must change together.
    if (const auto cells = row.asArray()) {
        o->set(QStringLiteral("code"), cells->at(0));
        o->set(QStringLiteral("sortDescript"), cells->at(1));
    } else {
        o->set(QStringLiteral("code"), row.get(QStringLiteral("code")));
        o->set(QStringLiteral("sortDescript"), row.get(QStringLiteral("sortDescript")));
    }
    return rt::Value(o);
}

} // namespace

KitchenMessageInfoView::KitchenMessageInfoView()
{
    setWidth(1024);
    setHeight(732);
    setTitle(QStringLiteral("厨房消息查看"));
}

// Releases m_alive, which makes the weak pointers in pending callbacks expire.
KitchenMessageInfoView::~KitchenMessageInfoView() = default;

// Distinct gives one row per category, however many tickets it has. The join also compares hotel
// group and hotel, since a category code alone could match another hotel's row. Text that cannot
// be written raises std::invalid_argument, which initPage catches.
QString KitchenMessageInfoView::categorySql(const QString& hotelGroupId, const QString& hotelId, const QString& accnt)
{
    return QStringLiteral("select distinct b.code, b.descript as sortDescript from pos_dishcard a, pos_sort_all b "
                          "where a.hotel_group_id = ") +
           SqlText::number(hotelGroupId) + QStringLiteral(" and a.hotel_id = ") + SqlText::number(hotelId) +
           QStringLiteral(" and a.accnt = ") + SqlText::literal(accnt) +
           QStringLiteral(" and a.changed = 'F' and b.hotel_group_id = a.hotel_group_id and b.hotel_id = a.hotel_id "
                          "and b.code = a.p_sort");
}

// Builds the ticket list on the left, the categories and reprint types on the right, and the
// buttons below. Tickets and categories allow several chosen rows, the types a single one, as
// reprint sends one code.
void KitchenMessageInfoView::createChildren()
{
    widgets::CusPanel::createChildren();
    constexpr double top = 10, ticketW = 780, rowH = 36, sideX = 800, sideW = 210;
    auto list = [this](const ruvo::ComponentClass* cls, int rows, bool multiple) {
        auto l = rt::make<widgets::AppPageList>();
        l->setItemRendererClass(cls);
        l->setColumns(1);
        l->setRows(rows);
        l->setDisplayItemRendererFull(true);
        l->setAllowMultipleSelection(multiple);
        l->setDataProvider(rt::Array::make());
        addChild(l);
        return l;
    };
    m_ticketHead = rt::make<widgets::KitchenMsgInfoHeaderRenderer>();
    m_ticketHead->setX(10);
    m_ticketHead->setY(top);
    m_ticketHead->setWidth(ticketW);
    addChild(m_ticketHead);
    m_tickets = list(ruvo::ComponentClass::of<widgets::KitchenMsgInfoRenderer>(), 15, true);
    m_tickets->setX(10);
    m_tickets->setY(top + 36);
    m_tickets->setWidth(ticketW);
    m_tickets->setHeight(15 * rowH);
    m_ticketPager = rt::make<widgets::PageBar>();
    m_ticketPager->setPageList(m_tickets);
    m_ticketPager->setX(10);
    m_ticketPager->setY(top + 36 + 15 * rowH + 8);
    m_ticketPager->setWidth(130);
    m_ticketPager->setHeight(40);
    addChild(m_ticketPager);

    m_categoryHead = rt::make<widgets::KitchenMsgSortHeaderRenderer>();
    m_categoryHead->setX(sideX);
    m_categoryHead->setY(top);
    m_categoryHead->setWidth(sideW);
    addChild(m_categoryHead);
    m_categories = list(ruvo::ComponentClass::of<widgets::KitchenMsgSortRenderer>(), 10, true);
    m_categories->setX(sideX);
    m_categories->setY(top + 36);
    m_categories->setWidth(sideW);
    m_categories->setHeight(10 * rowH);
    // Only this list reacts at once; the tickets and the type are read when a button is pressed.
    m_categories->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { categoriesChanged(); });
    m_categoryPager = rt::make<widgets::PageBar>();
    m_categoryPager->setPageList(m_categories);
    m_categoryPager->setX(sideX);
    m_categoryPager->setY(top + 36 + 10 * rowH + 4);
    m_categoryPager->setWidth(130);
    m_categoryPager->setHeight(36);
    addChild(m_categoryPager);

    m_types = list(ruvo::ComponentClass::of<widgets::KitchenMsgTypeRenderer>(), 4, false);
    m_types->setX(sideX);
    m_types->setY(top + 36 + 10 * rowH + 44);
    m_types->setWidth(sideW);
    m_types->setHeight(4 * rowH);
    auto types = rt::Array::make();
    for (const auto& t : kTypes) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("code"), rt::Value(QString::fromLatin1(t.code)));
        o->set(QStringLiteral("text"), rt::Value(QString::fromUtf8(t.text)));
        types->push(rt::Value(o));
    }
    m_types->setDataProvider(types);

    auto button = [this](const QString& label, bool yes, double x, double y, double w) {
        std::shared_ptr<ruvo::Button> b;
        if (yes) b = rt::make<widgets::YesButton>();
        else b = rt::make<widgets::NoButton>();
        b->setLabel(label);
        b->setX(x);
        b->setY(y);
        b->setWidth(w);
        b->setHeight(44);
        addChild(b);
        return b;
    };
    // With 15 rows of 36 the ticket list ends at 10 + 36 + 540 = 586, so this row of buttons runs
    // from 592 to 636, just above the main buttons at 732 - 40 - 54 = 638.
    const double barY = top + 36 + 15 * rowH + 6;
    m_all = button(QStringLiteral("全选"), true, 160, barY, 90);
    m_invert = button(QStringLiteral("反选"), true, 260, barY, 90);
    const double bottom = 732 - 40 - 54;   // above the foot, under the title bar
    m_start = button(QStringLiteral("起菜"), true, 590, bottom, 96);
    m_hurry = button(QStringLiteral("催菜"), true, 696, bottom, 96);
    m_reprint = button(QStringLiteral("补打"), true, 802, bottom, 96);
    m_back = button(QStringLiteral("返回"), false, 908, bottom, 96);
    m_all->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { selectAll(); });
    m_invert->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { invert(); });
    m_start->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { sendMessage(QStringLiteral("起菜")); });
    m_hurry->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { sendMessage(QStringLiteral("催菜")); });
    m_reprint->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { reprint(); });
    m_back->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

// Matches the exact label; returns null for an unknown one or before the buttons exist.
ruvo::Button* KitchenMessageInfoView::button(const QString& label) const
{
    for (const auto& b : {m_all, m_invert, m_start, m_hurry, m_reprint, m_back})
        if (b && b->label() == label) return b.get();
    return nullptr;
}

// Loads or reloads everything for accnt. sendMessage calls it again on a view that is already
// built, hence the test before createChildren.
void KitchenMessageInfoView::initPage()
{
    if (!m_tickets)
        createChildren();
    QString sql;
    try {
        sql = categorySql(UserManager::getHotelGroupId(), UserManager::getHotelId(), accnt);
    } catch (const std::invalid_argument&) {
        // ids that are not numbers or a bill number that cannot be written: nothing is sent
        return;
    }
    const int seq = ++m_loadSeq;
    std::weak_ptr<int> alive = m_alive;
    // Shared by both requests of this load. m_alive is tested first because reading m_loadSeq
    // needs a living view; a later initPage raises the number, so answers to this load are then
    // dropped.
    auto fresh = [this, alive, seq] { return !alive.expired() && seq == m_loadSeq; };
    PosMasterFacade::getPosDishcardMsg(accnt, QStringLiteral("F"), [this, fresh](rt::ResultEvent& e) {
        if (!fresh())
            return;
        const auto rows = e.result().asArray();
        m_tickets->setDataProvider(rows ? rows : rt::Array::make());
        choose(*m_tickets, {});
    });
    PosSystemFacade::getDataBySql(sql, [this, fresh](rt::ResultEvent& e) {
        if (!fresh())
            return;
        auto rows = rt::Array::make();
        if (const auto got = e.result().asArray())
            for (const rt::Value& r : got->items()) rows->push(categoryOf(r));
        m_categories->setDataProvider(rows);
        choose(*m_categories, {});
        // The two answers can come in either order, so the ticket choice is cleared here too: it
        // must not remain from a category list that has just been replaced.
        choose(*m_tickets, {});
    });
}

// Replaces the ticket choice with the tickets of the chosen categories, including any tickets
// picked by hand. With categories 01 and 03 chosen, tickets with sortCode 01, 02, 03 in rows 0 to
// 2 give rows 0 and 2. With no category chosen the ticket choice becomes empty.
void KitchenMessageInfoView::categoriesChanged()
{
    std::set<QString> codes;
    const auto cats = m_categories->dataProvider();
    for (int i : *m_categories->selectedIndices())
        if (cats) codes.insert(textOf(cats->at(std::size_t(i)), "code"));
    std::vector<int> chosen;
    if (const auto rows = m_tickets->dataProvider())
        for (std::size_t i = 0; i < rows->length(); ++i) {
            const QString sort = textOf(rows->at(i), "sortCode");
            // A ticket without a category is never picked this way, even if a chosen category has
            // an empty code.
            if (!sort.isEmpty() && codes.count(sort))
                chosen.push_back(int(i));
        }
    choose(*m_tickets, std::move(chosen));
}

void KitchenMessageInfoView::selectAll()
{
    const auto rows = m_tickets->dataProvider();
    if (!rows || rows->length() == 0)
        return;
    std::vector<int> all;
    for (std::size_t i = 0; i < rows->length(); ++i) all.push_back(int(i));
    choose(*m_tickets, std::move(all));
}

// With four rows and 0 and 2 chosen, the result is 1 and 3. If all were chosen, the choice becomes
// empty.
void KitchenMessageInfoView::invert()
{
    const auto rows = m_tickets->dataProvider();
    if (!rows || rows->length() == 0)
        return;
    const auto& now = *m_tickets->selectedIndices();
    // Copied into a set before choose replaces the list's choice, and quick to search for each
    // row.
    const std::set<int> was(now.begin(), now.end());
    std::vector<int> out;
    for (std::size_t i = 0; i < rows->length(); ++i)
        if (!was.count(int(i))) out.push_back(int(i));
    choose(*m_tickets, std::move(out));
}

// Sends one update per chosen ticket with the button's own text as the message. The text also
// picks the wording of the warning when nothing is chosen. The reload at the end starts from an
// empty choice, so a second press does not repeat the message for the same tickets by itself.
void KitchenMessageInfoView::sendMessage(const QString& text)
{
    const auto rows = m_tickets->dataProvider();
    // A copy, so the sort below does not reorder the list's own choice.
    std::vector<int> chosen = *m_tickets->selectedIndices();
    if (!rows || chosen.empty()) {
        widgets::CusAlert::show(text == QStringLiteral("起菜") ? QStringLiteral("请选择需要起菜的菜品")
                                                            : QStringLiteral("请选择需要催菜的菜品"),
                                kNotice);
        return;
    }
    // in list order
    std::sort(chosen.begin(), chosen.end());
    for (int i : chosen) {
        const rt::Value row = rows->at(std::size_t(i));
        PosMasterFacade::updateKitchenMsg(accnt, QStringLiteral("3"), QStringLiteral("C"), textOf(row, "detailId"),
                                          QStringLiteral(""), textOf(row, "tableno"), text);
    }
    initPage();
}

// Sends a single request for the chosen type. Type "F" reprints the chosen tickets and so needs at
// least one; the other types send "0" in place of ticket ids and ignore the ticket choice.
void KitchenMessageInfoView::reprint()
{
    // Blocks a second press only while a reprint is open and Service::num is above zero.
    if (m_reprinting && Service::num > 0)
        return;
    const int type = m_types->selectedIndex();
    // -1 means no type is chosen; the upper bound keeps the index inside kTypes, which is read
    // next.
    if (type < 0 || type >= int(std::size(kTypes))) {
        widgets::CusAlert::show(QStringLiteral("请选择补打类型"), kNotice);
        return;
    }
    const QString code = QString::fromLatin1(kTypes[type].code);
    QString ids = QStringLiteral("0");
    if (code == QLatin1String("F")) {
        const auto rows = m_tickets->dataProvider();
        std::vector<int> chosen = *m_tickets->selectedIndices();
        if (!rows || chosen.empty()) {
            widgets::CusAlert::show(QStringLiteral("请选择需要补打的菜项"), kNotice);
            return;
        }
        std::sort(chosen.begin(), chosen.end());
        ids.clear();
        // Each id is followed by a comma, the last one too: tickets 12 and 15 give "12,15,". The
        // initial "0" is cleared beforehand so that it does not become part of the first id.
        for (int i : chosen) ids += textOf(rows->at(std::size_t(i)), "detailId") + QLatin1Char(',');
    }
    std::weak_ptr<int> alive = m_alive;
    m_reprinting = true;
    service::PosPluFacade::updateInputDishcardReplay(accnt, QStringLiteral(""), ids, QStringLiteral("2"), code,
                                                     QStringLiteral("补打"), [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        // The flag and all three choices are reset whatever the answer says, so another reprint
        // needs a fresh choice. The server's text is then shown as it is, or an empty text when
        // there is none.
        m_reprinting = false;
        choose(*m_tickets, {});
        choose(*m_categories, {});
        m_types->setSelectedIndex(-1);
        const rt::Value r = e.result();
        widgets::CusAlert::show(r.isNullOrUndefined() ? QString() : r.toString(), kNotice);
    });
}

// Only takes the view off the screen; requests still open are guarded by m_alive.
void KitchenMessageInfoView::close() { ruvo::PopUpManager::removePopUp(this); }

} // namespace views
