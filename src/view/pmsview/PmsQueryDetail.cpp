/*
 * Builds and lays out a panel whose left column holds captioned read-only fields and whose right
 * column holds one side group. The side lists, the buttons and the year input are made once in
 * createChildren, while build replaces the caption rows and decides which side group is visible. A
 * row's caption is also its key: field and setField look it up in m_rows, so writers must use the
 * same text as build. createChildren has to run before build, which uses the side lists without
 * checking them. Layout places hidden groups too, so a change of visibility needs no new
 * positions.
 */
#include "view/pmsview/PmsQueryDetail.h"

#include "component/AppPageList.h"
#include "component/PageBar.h"
#include "component/TitleTextArea.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "runtime/value/Array.h"
#include "theme/Theme.h"
#include "view/pmsview/PmsQueryCells.h"

namespace views {

namespace {

constexpr double kPad = 10, kRowH = 30, kLinesH = 56, kGap = 4, kTitleW = 90;
constexpr double kSideHeaderH = 30, kSideRowH = 26;

// These texts are row keys as well as titles. SettingViewPmsInforQuery::getCardYearSaleInfo writes
// the totals by the same three strings, so a change here must be made there too.
const QStringList& yearCaptions()
{
    static const QStringList c = {QStringLiteral("账户总额:"), QStringLiteral("年度餐饮消费:"),
                                  QStringLiteral("年度剩余可消费:")};
    return c;
}

std::shared_ptr<widgets::AppPageList> sideList(const ruvo::ComponentClass* cell)
{
    auto l = rt::make<widgets::AppPageList>();
    l->setItemRendererClass(cell);
    l->setColumns(1);
    l->setRows(PmsQueryDetail::SIDE_ROWS);
    l->setDisplayItemRendererFull(true);
    l->setDataProvider(rt::Array::make());
    return l;
}

} // namespace

void PmsQueryDetail::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_relationHeader = rt::make<FoRelationHeaderRenderer>();
    addChild(m_relationHeader);
    m_relation = sideList(ruvo::ComponentClass::of<FoRelationQuearyRenderer>());
    addChild(m_relation);
    m_relationBar = rt::make<widgets::PageBar>();
    // The bar pages the linked folios only. The signer list below gets no bar.
    m_relationBar->setPageList(m_relation);
    addChild(m_relationBar);

    m_signHeader = rt::make<ArSignHeaderRenderer>();
    addChild(m_signHeader);
    m_sign = sideList(ruvo::ComponentClass::of<ArSignQuearyRenderer>());
    addChild(m_sign);

    m_more = rt::make<widgets::YesButton>();
    m_more->setLabel(QStringLiteral("更多..."));
    addChild(m_more);

    m_year = rt::make<widgets::TitleTextInput>();
    m_year->setLabel(QStringLiteral("年份:"));
    m_year->setTitleWidth(kTitleW);
    m_year->setUseSoftKeyBoard(false);
    addChild(m_year);
    m_yearButton = rt::make<widgets::YesButton>();
    m_yearButton->setLabel(QStringLiteral("查询"));
    addChild(m_yearButton);
    // Must stay last, because build uses the lists, headers, buttons and year input made above.
    build(Kind::Folio);
}

// The rows are taken off the panel before the vector is emptied. In the other order they would
// stay on screen with nothing left to reach them by.
void PmsQueryDetail::clearRows()
{
    for (auto& r : m_rows)
        removeChild(r.row.get());
    m_rows.clear();
}

// `lines` picks the widget type and is stored with the row, because field and setField later cast
// by that flag. The order of the calls is the order of captions() and of the layout.
void PmsQueryDetail::addRow(const QString& caption, bool lines, bool side)
{
    std::shared_ptr<widgets::TitleRowBase> row;
    if (lines) {
        auto a = rt::make<widgets::TitleTextArea>();
        a->setEditable(false);
        row = a;
    } else {
        auto t = rt::make<widgets::TitleTextInput>();
        t->setEditable(false);
        t->setUseSoftKeyBoard(false);
        row = t;
    }
    row->setLabel(caption);
    row->setTitleWidth(side ? 120 : kTitleW);
    row->setFontSize(13);
    addChild(row);
    m_rows.push_back({caption, row, lines, side});
}

// Replaces the rows first, then resets what stands beside them, whatever kind was there before.
// Pointers got from rowOf do not survive this call.
void PmsQueryDetail::build(Kind kind)
{
    m_kind = kind;
    clearRows();
    const auto one = [this](const char* c) { addRow(QString::fromUtf8(c), false); };
    const auto lines = [this](const char* c) { addRow(QString::fromUtf8(c), true); };
    // A caption renamed here but not in the page that fills it leaves the field empty without any
    // error, since setField ignores captions it does not find.
    switch (kind) {
    case Kind::Folio:
        one("账号:"), one("房号:"), one("账户名称:"), one("余额:"), one("信用:");
        lines("备注信息:"), lines("结账提醒:");
        break;
    case Kind::Ar:
        one("账户名称:"), one("账号:"), one("余额:"), one("信用:");
        lines("备注信息:");
        break;
    case Kind::Guest:
        one("账户名称:"), one("性别:"), one("生日:"), one("联系方式:"), one("城市:"), one("单位:");
        lines("餐饮喜好:");
        break;
    case Kind::Company:
        one("账户名称:"), one("折扣模式:"), one("销售员:");
        lines("备注信息:");
        break;
    case Kind::Card:
        one("卡号:"), one("账户名称:"), one("折扣模式:"), one("销售员:"), one("会员计划:"), one("会员等级:");
        lines("餐饮喜好:");
        // The totals are side rows, so they are laid out in the right column and shown or hidden
        // by showYear.
        for (const QString& c : yearCaptions())
            addRow(c, false, true);
        break;
    }
    // Both lists are emptied even when the new kind hides them, so old rows cannot reappear on
    // returning to their kind. The page is set back to 1 for the same reason.
    m_relation->setDataProvider(rt::Array::make());
    m_relation->setSelectedIndex(-1);
    m_relation->setSelectedIndices({});
    m_relation->setCurrentPage(1);
    m_sign->setDataProvider(rt::Array::make());
    m_sign->setSelectedIndex(-1);
    m_sign->setSelectedIndices({});
    // The side groups share one place, so at most one may be visible. Company shows none, and Card
    // shows none until showYear(true).
    const bool folio = kind == Kind::Folio, ar = kind == Kind::Ar;
    m_relationHeader->setVisible(folio);
    m_relation->setVisible(folio);
    m_relationBar->setVisible(folio);
    m_signHeader->setVisible(ar);
    m_sign->setVisible(ar);
    m_more->setVisible(kind == Kind::Guest);
    m_year->setText(QString());
    // Called after the rows are added, so that new totals start hidden, and after m_kind is set,
    // which showYear reads.
    showYear(false);
    invalidateDisplayList();
}

// The year group exists for cards only: showYear(true) on a folio leaves yearShown() false and the
// group hidden.
void PmsQueryDetail::showYear(bool shown)
{
    m_yearShown = shown && m_kind == Kind::Card;
    m_year->setVisible(m_yearShown);
    m_yearButton->setVisible(m_yearShown);
    for (auto& r : m_rows)
        if (r.side)
            r.row->setVisible(m_yearShown);
}

// Returns a pointer into m_rows, valid until the rows are next rebuilt, or null when the present
// kind has no such caption.
const PmsQueryDetail::Row* PmsQueryDetail::rowOf(const QString& caption) const
{
    for (const auto& r : m_rows)
        if (r.caption == caption)
            return &r;
    return nullptr;
}

QStringList PmsQueryDetail::captions() const
{
    QStringList out;
    for (const auto& r : m_rows)
        out << r.caption;
    return out;
}

QString PmsQueryDetail::field(const QString& caption) const
{
    const Row* r = rowOf(caption);
    if (!r)
        return QString();
    // The cast is right only because addRow stored `lines` together with the matching widget type.
    if (r->lines)
        return static_cast<widgets::TitleTextArea*>(r->row.get())->text();
    return static_cast<widgets::TitleTextInput*>(r->row.get())->text();
}

void PmsQueryDetail::setField(const QString& caption, const QString& text)
{
    const Row* r = rowOf(caption);
    if (!r)
        return;
    if (r->lines)
        static_cast<widgets::TitleTextArea*>(r->row.get())->setText(text);
    else
        static_cast<widgets::TitleTextInput*>(r->row.get())->setText(text);
}

// Works by caption, which is enough because captions are unique within each kind. The year input
// and the side lists are left alone.
void PmsQueryDetail::clearFields()
{
    for (const auto& r : m_rows)
        setField(r.caption, QString());
}

void PmsQueryDetail::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    g.clear();
    g.beginFill(0xF2F4F7, 1);
    g.drawRoundRect(0, 0, w, h, 10, 10);
    g.endFill();

    // With a width of 864 the left column is 414.72 wide, the right one starts at 424.72 and is
    // 429.28 wide. From a width of 875 the left column stays at 420.
    const double leftW = std::min(420.0, w * 0.48);
    double y = kPad;
    // Side rows are skipped so they leave no gap here. For a folio the five single-line fields
    // start at 10, 44, 78, 112 and 146, and the two text areas at 180 and 240.
    for (auto& r : m_rows) {
        if (r.side)
            continue;
        const double rh = r.lines ? kLinesH : kRowH;
        r.row->setX(kPad);
        r.row->setY(y);
        r.row->setWidth(leftW - kPad);
        r.row->setHeight(rh);
        y += rh + kGap;
    }
    const double sx = leftW + kPad, sw = std::max(0.0, w - sx - kPad);
    // the side lists
    m_relationHeader->setX(sx), m_relationHeader->setY(kPad), m_relationHeader->setWidth(sw);
    m_relationHeader->setHeight(kSideHeaderH);
    m_relation->setX(sx), m_relation->setY(kPad + kSideHeaderH), m_relation->setWidth(sw);
    m_relation->setHeight(SIDE_ROWS * kSideRowH);
    m_relationBar->setX(sx), m_relationBar->setY(kPad + kSideHeaderH + SIDE_ROWS * kSideRowH + 2);
    m_relationBar->setWidth(240), m_relationBar->setHeight(28);
    m_signHeader->setX(sx), m_signHeader->setY(kPad), m_signHeader->setWidth(sw);
    m_signHeader->setHeight(kSideHeaderH);
    m_sign->setX(sx), m_sign->setY(kPad + kSideHeaderH), m_sign->setWidth(sw);
    m_sign->setHeight(SIDE_ROWS * kSideRowH);
    m_more->setX(sx), m_more->setY(kPad), m_more->setWidth(120), m_more->setHeight(36);
    // the yearly group
    m_year->setX(sx), m_year->setY(kPad), m_year->setWidth(std::min(260.0, sw - 110)), m_year->setHeight(kRowH);
    // The 110 taken off leaves room for the 10 gap and the 90 wide button. With 429.28 available
    // the input is 260 wide and the button ends 360 from the column's start, level with the totals
    // below.
    m_yearButton->setX(sx + std::min(260.0, sw - 110) + 10), m_yearButton->setY(kPad);
    m_yearButton->setWidth(90), m_yearButton->setHeight(kRowH);
    // The three totals start at 48, 82 and 116, below the year input.
    double sy = kPad + kRowH + kGap * 2;
    for (auto& r : m_rows) {
        if (!r.side)
            continue;
        r.row->setX(sx), r.row->setY(sy), r.row->setWidth(std::min(360.0, sw)), r.row->setHeight(kRowH);
        sy += kRowH + kGap;
    }
}

} // namespace views
