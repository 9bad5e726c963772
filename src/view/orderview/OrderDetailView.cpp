/*
 * Shows one bill as a fifteen-row paged table and prepares it for printing. The caller sets the
 * bill fields through setOpenerField and then runs initPage, which asks the server to recalculate
 * and calls reload(); the answer goes through buildRows into both `arr` and the list. Header
 * clicks reorder only the list's own array, while print() reads `arr`, which keeps the order of
 * the last load. Answers from the server are checked against m_alive and m_opening, so one that
 * belongs to an earlier opening or a destroyed view is dropped.
 */
#include "view/orderview/OrderDetailView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/NoButton.h"
#include "component/WidgetServices.h"
#include "component/YesButton.h"
#include "dto/PosMasterDto.h"
#include "renderer/OrderDetailRenderer.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/Image.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/UserManager.h"
#include "util/SQLHelper.h"
#include "util/cache/SysOptionUtil.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace views {

namespace {

// 15 rows of 40 below a 36 header end at 636; the button bar begins at 732 - 60 = 672, so 36 stay
// free between them. Changing any of these moves the list and the bar against each other.
constexpr int kRows = 15;
constexpr double kHeaderH = 36, kRowH = 40, kBarH = 60;

// A null or undefined value becomes an empty text, so the code below tests isEmpty() alone and has
// no separate case for a missing field.
QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

// A plain decimal number, an empty text reading as 0; NaN otherwise.
rt::Decimal readNumber(const QString& t)
{
    // Static, so the pattern is built once. "12", "12.", ".5" and " -3 " match; "1e5", "1,000" and
    // "5%" do not, and therefore read as NaN.
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("\\s*[-+]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)\\s*")));
    // Without this an empty text would fail the pattern and come back as NaN, and a bill with no
    // discount set could not be recalculated.
    if (t.trimmed().isEmpty())
        return rt::Decimal();
    // The pattern has allowed at most one plus sign by now, so removing it turns "+5" into "5" and
    // cannot join two numbers.
    return re.match(t).hasMatch() ? rt::Decimal::parse(t.trimmed().remove(QLatin1Char('+'))) : rt::Decimal::nan();
}

// Adds a field to a running total and leaves the total as it is when the text is empty or not a
// number, so one bad line doesn't spoil the sum with NaN.
void add(rt::Decimal& sum, const rt::Value& v)
{
    const QString t = text(v);
    if (t.isEmpty())
        return;
    const rt::Decimal d = readNumber(t);
    // Rounds after every addition, not once at the end: three lines of 0.004 add up to 0.00 here,
    // where their plain sum 0.012 would give 0.01.
    if (!d.isNaN())
        sum = (sum + d).round(2);
}

} // namespace

// The height of 732 is repeated as a literal where createChildren places the bottom bar, so the
// two have to change together. `arr` starts as an empty array, which print() treats as nothing to
// print.
OrderDetailView::OrderDetailView()
{
    setWidth(1020);
    setHeight(732);
    setHeaderHeight(0);
    arr = rt::Array::make();
}

OrderDetailView::~OrderDetailView() = default;

QString OrderDetailView::recalculationSql(const QString& accnt, const QString& mode, const QString& dsc,
                                          const QString& srv)
{
    // Both rates are read before any text is built. An empty rate counts as zero and goes out as
    // "0.00"; a text such as "10%" gives NaN and ends in an empty statement, which initPage takes
    // as "do not recalculate".
    const rt::Decimal d = readNumber(dsc), s = readNumber(srv);
    if (d.isNaN() || s.isNaN())
        return QString();
    try {
        // All six values go into one arg() call, which fills the places in a single pass. With
        // chained calls, a "%2" inside the account text would be taken for a place to fill.
        return QStringLiteral("CALL up_pos_order_mode_calc(%1, %2, %3, %4, %5, %6)")
            .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()),
                 SqlText::literal(accnt), SqlText::literal(mode), SqlText::number(d.toFixed(2)),
                 SqlText::number(s.toFixed(2)));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

// Turns each source line into a new row object through the `row` lambda, which also feeds the four
// running sums, and then appends the total row from those sums. The source lines are only read, so
// the caller's arrays keep their content.
std::shared_ptr<rt::Array> OrderDetailView::buildRows(const rt::Value& placed, const rt::Value& unsent)
{
    auto rows = rt::Array::make();
    rt::Decimal amount, srv, tax, dsc;
    // Copies a field as text under the same name. A field missing in the line still gets its key,
    // with an empty text; print() relies on this to tell a line row from the total row.
    auto copy = [](const rt::Value& line, const std::shared_ptr<rt::Object>& row, const char* field) {
        row->set(QString::fromLatin1(field), rt::Value(text(line.get(QString::fromLatin1(field)))));
    };
    auto row = [&](const rt::Value& line, bool isPlaced) {
        auto r = rt::Object::make();
        r->set(QStringLiteral("id"), rt::Value(text(line.get(QStringLiteral("id")))));
        // Placed lines keep the dish code under "code", unsent ones under "pluCode"; both end up
        // under "code", so sorting and drawing need to know one name only.
        r->set(QStringLiteral("code"), rt::Value(text(line.get(isPlaced ? QStringLiteral("code") : QStringLiteral("pluCode")))));
        const QString flag = text(line.get(QStringLiteral("flag")));
        // The tenth character of the flag text decides the "*" before the name. The size test
        // comes first because a shorter flag has no index 9.
        const bool setPart = flag.size() >= 10 && flag.at(9) == QLatin1Char('1');
        r->set(QStringLiteral("descript"),
               rt::Value((setPart ? QStringLiteral("*") : QString()) + text(line.get(QStringLiteral("descript")))));
        for (const char* f : {"price", "number", "amount", "cook", "dsc", "srv", "sta", "createUser", "flag1"})
            copy(line, r, f);
        // Passed on as the value it is, unlike the fields above, which are turned into text.
        r->set(QStringLiteral("createDatetime"), line.get(QStringLiteral("createDatetime")));
        if (isPlaced) {
            copy(line, r, "info");
            const rt::Decimal t = readNumber(text(line.get(QStringLiteral("tax")))),
                              t0 = readNumber(text(line.get(QStringLiteral("tax0"))));
            // The shown tax is tax plus tax0, an empty one counting as 0: "1.20" and "0.30" give
            // "1.50". If either is not a number, the text of "tax" is shown unchanged.
            r->set(QStringLiteral("tax"), rt::Value(t.isNaN() || t0.isNaN() ? text(line.get(QStringLiteral("tax")))
                                                                            : (t + t0).toFixed(2)));
            r->set(QStringLiteral("type"), rt::Value(QStringLiteral("0")));
            r->set(QStringLiteral("saleMan"), rt::Value(text(line.get(QStringLiteral("empid1")))));
        } else {
            r->set(QStringLiteral("info"), rt::Value(QString()));
            copy(line, r, "tax");
            r->set(QStringLiteral("type"), rt::Value(QStringLiteral("1")));
        }
        // lines in state "X" are listed, not summed; a placed line adds its tax alone
        if (text(line.get(QStringLiteral("sta"))) != QLatin1String("X")) {
            // The sums read the source line, not the row just built, so the combined tax text set
            // above does not enter the tax total.
            add(amount, line.get(QStringLiteral("amount")));
            add(srv, line.get(QStringLiteral("srv")));
            add(tax, line.get(QStringLiteral("tax")));
            add(dsc, line.get(QStringLiteral("dsc")));
        }
        rows->push(rt::Value(r));
    };
    // Placed lines with the code "ML" are left out of both the rows and the sums. Unsent lines
    // have no such filter.
    if (auto a = placed.asArray())
        for (const rt::Value& l : a->items())
            if (text(l.get(QStringLiteral("code"))) != QLatin1String("ML"))
                row(l, true);
    if (auto a = unsent.asArray())
        for (const rt::Value& l : a->items())
            row(l, false);
    // Counts the source lines, not the rows made from them, so a bill whose placed lines are all
    // "ML" still gets a total row, with zeros. A bill without lines gives an empty array.
    const bool anyLines = (placed.asArray() && placed.asArray()->length() > 0) ||
                          (unsent.asArray() && unsent.asArray()->length() > 0);
    if (!anyLines)
        return rows;
    // The total row gets no id, code, price or number key. That absence is what print() looks for
    // when it checks for zeros.
    auto total = rt::Object::make();
    total->set(QStringLiteral("descript"), rt::Value(QStringLiteral("合计")));
    total->set(QStringLiteral("flag1"), rt::Value(QStringLiteral("0000000000")));
    total->set(QStringLiteral("amount"), rt::Value(amount.toFixed(2)));
    total->set(QStringLiteral("srv"), rt::Value(srv.toFixed(2)));
    total->set(QStringLiteral("tax"), rt::Value(tax.toFixed(2)));
    total->set(QStringLiteral("dsc"), rt::Value(dsc.toFixed(2)));
    // In the total row "info" carries a figure instead of a note: amount 100, service 10 and
    // discount 5 give "105.00". Tax is not part of it.
    total->set(QStringLiteral("info"), rt::Value((amount + srv - dsc).toFixed(2)));
    rows->push(rt::Value(total));
    return rows;
}

void OrderDetailView::createChildren()
{
    widgets::CusPanel::createChildren();
    m_header = rt::make<widgets::OrderDetailHeaderRenderer>();
    m_header->setWidth(1020);
    addChild(m_header);
    // a click on the header sorts by its cell, if that cell sorts, and then
    // turns the direction, whichever cell it was
    m_header->addEventListener(widgets::TextColumnsHeader::HEADER_CLICK, [this](rt::Event&) {
        // The event itself doesn't say which cell was hit, so the header is asked for its last
        // click. m_descending starts as true, which makes the first sort a descending one;
        // initPage does not reset it, so the direction carries over to the next opening.
        const QString e = m_header->lastClickEvent();
        if (e == widgets::OrderDetailHeaderRenderer::SORT_ID)
            sortBy(QStringLiteral("id"));
        else if (e == widgets::OrderDetailHeaderRenderer::SORT_CODE)
            sortBy(QStringLiteral("code"));
        else if (e == widgets::OrderDetailHeaderRenderer::SORT_DESC)
            sortBy(QStringLiteral("descript"));
        m_descending = !m_descending;
    });

    m_list = rt::make<widgets::AppPageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<widgets::OrderDetailRenderer>());
    m_list->setColumns(1);
    m_list->setRows(kRows);
    m_list->setDataProvider(rt::Array::make());
    m_list->setY(kHeaderH);
    m_list->setWidth(1020);
    m_list->setHeight(kRows * kRowH);
    addChild(m_list);

    auto& s = widgets::WidgetServices::get();
    m_pre = rt::make<ruvo::Image>();
    m_pre->setSource(s.getFileUrl(QStringLiteral("pagebar_pre.png")));
    m_next = rt::make<ruvo::Image>();
    m_next->setSource(s.getFileUrl(QStringLiteral("pagebar_next.png")));
    for (const auto& img : {m_pre, m_next}) {
        img->setWidth(40);
        img->setHeight(40);
        img->setY(732 - kBarH + 10);
        addChild(img);
    }
    m_pre->setX(20);
    m_next->setX(75);
    m_pre->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { pageUp(); });
    m_next->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { pageDown(); });

    m_print = rt::make<widgets::YesButton>();
    m_print->setLabel(QStringLiteral("打印"));
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    for (const auto& b : {m_print, m_cancel}) {
        b->setWidth(100);
        b->setHeight(42);
        b->setY(732 - kBarH + 9);
        addChild(b);
    }
    m_print->setX(1020 - 240);
    m_cancel->setX(1020 - 120);
    m_print->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { print(); });
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { cancel(); });
}

// Paints the strip behind the buttons, one pixel in from the left, right and bottom edges.
void OrderDetailView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    auto& g = graphics();
    g.beginFill(0xE8E8E8, 1);
    g.drawRect(1, height() - kBarH, width() - 2, kBarH - 1);
    g.endFill();
}

// Stores one named field as text and returns false for a name it doesn't know, so the caller can
// tell. Nothing is loaded here; the fields take effect at the next initPage.
bool OrderDetailView::setOpenerField(const QString& name, const rt::Value& value)
{
    const QString v = text(value);
    if (name == QLatin1String("arr"))
        arr = value.asArray() ? value.asArray() : rt::Array::make();
    else if (name == QLatin1String("accnt"))
        accnt = v;
    else if (name == QLatin1String("tableNo"))
        tableNo = v;
    else if (name == QLatin1String("mode"))
        mode = v;
    else if (name == QLatin1String("dsc"))
        dsc = v;
    else if (name == QLatin1String("srv"))
        srv = v;
    else
        return false;
    return true;
}

bool OrderDetailView::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initPage"))
        return false;
    initPage();
    return true;
}

void OrderDetailView::initPage()
{
    initialize();
    // Makes every answer still on its way for the previous opening stale, since each callback
    // compares the number it captured with this one.
    ++m_opening;
    const QString sql = recalculationSql(accnt, mode, dsc, srv);
    if (sql.isEmpty()) {
        // nothing that is not a number goes into the statement
        widgets::CusAlert::show(QStringLiteral("折扣或服务费率不是数字，账单未重新计算"), QStringLiteral("提示"));
        reload();
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    const int opening = m_opening;
    // The lines are fetched inside the answer, so that the list shows the bill after the
    // recalculation and not before it.
    PosSystemFacade::updateDataBySql(sql, [this, alive, opening](rt::ResultEvent&) {
        if (!alive.expired() && opening == m_opening)
            reload();
    });
}

// Fetches the bill and replaces both `arr` and the list's content. It takes the current opening
// number without raising it, so it may be called from initPage and from the recalculation's answer
// alike.
void OrderDetailView::reload()
{
    std::weak_ptr<int> alive = m_alive;
    const int opening = m_opening;
    PosMasterFacade::getPosMasterDtoByAccnt(accnt, tableNo, QString(), [this, alive, opening](rt::ResultEvent& e) {
        if (alive.expired() || opening != m_opening)
            return;
        const auto dto = e.result().as<model::PosMasterDto>();
        // An answer without a bill leaves both values empty; buildRows then returns no rows and
        // the list is emptied.
        const rt::Value placed = dto ? dto->get(QStringLiteral("list1")) : rt::Value();
        const rt::Value unsent = dto ? dto->get(QStringLiteral("list2")) : rt::Value();
        arr = buildRows(placed, unsent);
        m_list->setSelectedIndex(-1);
        // The list gets an array object of its own, so that a later sort leaves the order in `arr`
        // alone.
        m_list->setDataProvider(rt::Array::make(arr->items()));
    });
}

void OrderDetailView::sortBy(const QString& field)
{
    auto rows = m_list->dataProvider();
    if (!rows)
        return;
    std::vector<rt::Value> items = rows->items();
    const bool descending = m_descending;
    // Descending order ignores case and ascending order respects it, so the two directions are not
    // exact mirrors of each other.
    const Qt::CaseSensitivity cs = descending ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // rows without the field (the total row) stay at the end
    std::stable_sort(items.begin(), items.end(), [&](const rt::Value& a, const rt::Value& b) {
        const QString x = text(a.get(field)), y = text(b.get(field));
        // Exactly one of the two is empty: the filled one goes first, whatever the direction. Two
        // empty ones must compare as equal, hence the false below; true both ways would break the
        // ordering rule stable_sort depends on.
        if (x.isEmpty() != y.isEmpty())
            return y.isEmpty();
        if (x.isEmpty())
            return false;
        const QString xs = cs == Qt::CaseInsensitive ? x.toLower() : x;
        const QString ys = cs == Qt::CaseInsensitive ? y.toLower() : y;
        const int c = QString::localeAwareCompare(xs, ys);
        return descending ? c > 0 : c < 0;
    });
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(rt::Array::make(std::move(items)));
}

// Page numbers start at 1; on the first page the press does nothing.
void OrderDetailView::pageUp()
{
    if (m_list->currentPage() > 1)
        m_list->setCurrentPage(m_list->currentPage() - 1);
}

void OrderDetailView::pageDown()
{
    if (m_list->currentPage() < m_list->totalPage())
        m_list->setCurrentPage(m_list->currentPage() + 1);
}

// Asks for confirmation first if some row has a zero price or quantity, then gathers the print
// data. With nothing loaded it returns without a message.
void OrderDetailView::print()
{
    if (!arr || arr->length() == 0)
        return;
    bool zero = false;
    for (const rt::Value& r : arr->items())
        for (const char* f : {"price", "number"}) {
            // a row without the key (the total row) has nothing to check
            const rt::Value v = r.get(QString::fromLatin1(f));
            if (v.isUndefined())
                continue;
            // An empty price or quantity reads as 0 here and so leads to the question too, while a
            // text that is not a number does not.
            const rt::Decimal d = readNumber(text(v));
            if (!d.isNaN() && d.isZero())
                zero = true;
        }
    std::weak_ptr<int> alive = m_alive;
    // Shared by the direct path and the question's answer. The question can outlive the view, so
    // the view is tested before accnt and tableNo are read.
    auto gather = [this, alive] {
        if (alive.expired())
            return;
        // The answer below works on this copy and not on the view, so it still names the right
        // bill if the view is closed or reopened meanwhile.
        const QString bill = accnt;
        service::PosPluFacade::getPosBillDtoByAccnt(accnt, tableNo, [bill](rt::ResultEvent&) {
            if (SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("scanOnlinePay")) ==
                QLatin1String("T"))
                PosMasterFacade::updateGetPosMasterDtoForCo(bill, QString(), UserManager::bizDate());
        });
    };
    if (!zero) {
        gather();
        return;
    }
    auto box = widgets::CusAlert::show(QStringLiteral("有零价格或零数量的菜，确定打印？"), QStringLiteral("提示"),
                                       ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr, [gather](ruvo::UIEvent& e) {
                                           // Only the confirming button goes on; any other way of
                                           // closing the box leaves the bill unprinted.
                                           if (e.detail == int(ruvo::Alert::OK))
                                               gather();
                                       });
    box->setOkLabel(QStringLiteral("是"));
    box->setCancelLabel(QStringLiteral("否"));
}

void OrderDetailView::cancel()
{
    // The event is sent while the view is still a pop-up; listeners hear of the change before it
    // is taken away.
    dispatchEvent(std::make_shared<rt::Event>(MASTER_CHANGED_ONLY));
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
