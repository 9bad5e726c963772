/*
 * Shows a closed bill's header as a read-only grid and turns its codes into descriptions with code
 * lists fetched by SQL. createChildren() requests the six fixed lists, and setPosMasterHistory()
 * requests the statistics list for the record's outlet. An accepted reply fills m_lists and
 * invalidates the properties, so commitProperties() works the values out again through valueOf(),
 * whichever of record and list came first. The order of kFields holds this together, as it sets
 * the labels, the grid positions and the case numbers in valueOf().
 */
#include "view/historyview/OrderHistoryViewTableInfoView.h"

#include "ruvo/component/Label.h"
#include "runtime/display/Graphics.h"
#include "runtime/value/Array.h"
#include "service/PosSystemFacade.h"
#include "shell/UserManager.h"
#include "theme/Theme.h"
#include "util/SQLHelper.h"

#include <stdexcept>

namespace views {

namespace {
constexpr int kColumns = 3;
constexpr double kRowH = 34;

// Each field: its label and, for a field shown by a list, the list's name.
struct Field {
    const char* label;
    const char* list;
};
// A field's index here is its case number in valueOf(), so reordering needs the same change there.
// The list names must be those loadList() stores under; an empty name marks a field shown without
// a lookup.
const Field kFields[] = {
    {"主桌/辅桌号:", ""}, {"人数:", ""},          {"儿童数:", ""},     {"预订号:", ""},         {"联单号:", ""},
    {"餐单类别:", "menuType"}, {"优惠模式:", "discountMode"}, {"班次:", ""}, {"销售员:", "salesman"},
    {"市场:", "market"}, {"来源:", "source"},    {"统计码:", "statistics"}, {"折扣:", ""},
    {"优惠理由:", "discountReason"}, {"发票号:", ""},
};
constexpr int kFieldCount = int(std::size(kFields));

// Leaves the WHERE clause open, so that callers append their own "and" conditions.
QString codeHead(const QString& group, const QString& hotel)
{
    return QStringLiteral(" select code, descript from code_base  where hotel_group_id = ") + SqlText::number(group) +
           QStringLiteral(" and hotel_id = ") + SqlText::number(hotel);
}
} // namespace

OrderHistoryViewTableInfoView::OrderHistoryViewTableInfoView()
{
    setWidth(640);
    // Five rows for 15 fields in 3 columns, 180 in all. The row count is fixed here and does not
    // follow kFields.
    setHeight(5 * kRowH + 10);
}

OrderHistoryViewTableInfoView::~OrderHistoryViewTableInfoView() = default;

const QStringList& OrderHistoryViewTableInfoView::labels()
{
    static const QStringList l = [] {
        QStringList out;
        for (const auto& f : kFields) out << QString::fromUtf8(f.label);
        return out;
    }();
    return l;
}

// Each statement selects the code first and the description second, the order in which loadList()
// reads the cells. Market, source and discountReason leave out rows whose is_halt is 'T'; menuType
// and discountMode do not filter on it.
QString OrderHistoryViewTableInfoView::codeListSql(const QString& list, const QString& group, const QString& hotel)
{
    if (list == QLatin1String("menuType"))
        return codeHead(group, hotel) + QStringLiteral("  and parent_code = 'pos_menu_type1' ");
    if (list == QLatin1String("discountMode"))
        return codeHead(group, hotel) + QStringLiteral("  and parent_code = 'pos_desc_mode' ");
    if (list == QLatin1String("market"))
        return codeHead(group, hotel) + QStringLiteral("  and parent_code = 'pos_market' and is_halt <> 'T' ");
    if (list == QLatin1String("source"))
        return codeHead(group, hotel) + QStringLiteral("  and parent_code = 'pos_source' and is_halt <> 'T' ");
    if (list == QLatin1String("discountReason"))
        return QStringLiteral(" select code, descript from code_base where hotel_group_id = ") + SqlText::number(group) +
               QStringLiteral(" and hotel_id = ") + SqlText::number(hotel) +
               QStringLiteral("  and parent_code = 'pos_dsc_reason' and is_halt <> 'T' ");
    // The code comes from sales_man_business and the name from sales_man, renamed to give the same
    // two columns as the other lists.
    if (list == QLatin1String("salesman"))
        return QStringLiteral(" SELECT b.sales_man AS code, a.name AS descript  from sales_man a,sales_man_business b "
                              "WHERE a.hotel_group_id = b.hotel_group_id AND b.hotel_group_id = ") +
               SqlText::number(group) + QStringLiteral(" and b.hotel_id = ") + SqlText::number(hotel) +
               QStringLiteral(" AND a.code = b.sales_man  AND b.sta = 'I' ");
    throw std::invalid_argument("unknown code list");
}

// A row whose pccodes is null or empty counts for any outlet; other rows must contain the outlet's
// code.
QString OrderHistoryViewTableInfoView::statisticsSql(const QString& group, const QString& hotel, const QString& pccode)
{
    return QStringLiteral(" select code, descript from pos_statical_coding  where hotel_group_id = ") +
           SqlText::number(group) + QStringLiteral(" and hotel_id = ") + SqlText::number(hotel) +
           QStringLiteral("  and (INSTR(pccodes,") + SqlText::literal(pccode) +
           QStringLiteral(") > 0 or ifnull(pccodes,'') = '') and is_halt <> 'T'");
}

void OrderHistoryViewTableInfoView::createChildren()
{
    ruvo::UIComponent::createChildren();
    for (int i = 0; i < kFieldCount; ++i) {
        auto title = rt::make<ruvo::Label>();
        title->setText(QString::fromUtf8(kFields[i].label));
        title->setFontSize(14);
        title->setColor(0x666666);
        title->setTextAlign(QStringLiteral("right"));
        title->setMouseEnabled(false);
        auto value = rt::make<ruvo::Label>();
        value->setFontSize(14);
        value->setColor(0x333333);
        value->setTextAlign(QStringLiteral("left"));
        value->setMouseEnabled(false);
        addChild(title);
        addChild(value);
        // Both vectors grow in step with kFields, so one index finds the field, its title and its
        // value.
        m_titles.push_back(title);
        m_values.push_back(value);
    }
    for (const char* list : {"menuType", "discountMode", "market", "source", "discountReason", "salesman"}) {
        const QString name = QString::fromLatin1(list);
        // The try sits inside the loop, so a list whose statement cannot be built is skipped and
        // the next one is still requested.
        try {
            loadList(name, codeListSql(name, UserManager::getHotelGroupId(), UserManager::getHotelId()));
        } catch (const std::invalid_argument&) {
        }
    }
}

void OrderHistoryViewTableInfoView::loadList(const QString& list, const QString& sql)
{
    // Statistics requests get a number from 1 up, because a new record can overtake an old
    // request. The fixed lists get 0, which turns the sequence test off.
    const int seq = list == QLatin1String("statistics") ? ++m_statisticsSeq : 0;
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::getDataBySql(sql, [this, alive, list, seq](rt::ResultEvent& e) {
        // expired() is tested first, since m_statisticsSeq may be read only while the grid still
        // exists.
        if (alive.expired() || (seq && seq != m_statisticsSeq)) return;
        auto& codes = m_lists[list];
        codes.clear();
        if (const auto rows = e.result().asArray())
            for (const rt::Value& r : rows->items()) {
                const auto cells = r.asArray();
                if (!cells || cells->length() < 2) continue;
                const rt::Value code = cells->at(0), text = cells->at(1);
                // When a code occurs twice the later row wins. A null code lands under the empty
                // key, which valueOf() does not look up.
                codes[code.isNullOrUndefined() ? QString() : code.toString()] =
                    text.isNullOrUndefined() ? QString() : text.toString();
            }
        invalidateProperties();
    });
}

void OrderHistoryViewTableInfoView::setPosMasterHistory(const std::shared_ptr<model::PosMasterHistory>& v)
{
    m_record = v;
    // the statistics codes belong to the record's outlet
    m_lists.erase(QStringLiteral("statistics"));
    // loadList() counts up too, but it is not reached without a record or when statisticsSql()
    // throws. Without this step a reply for the previous outlet would then still be accepted.
    ++m_statisticsSeq;
    if (v) {
        try {
            loadList(QStringLiteral("statistics"),
                     statisticsSql(UserManager::getHotelGroupId(), UserManager::getHotelId(), v->pccode()));
        } catch (const std::invalid_argument&) {
        }
    }
    invalidateProperties();
}

QString OrderHistoryViewTableInfoView::valueOf(int i) const
{
    if (!m_record) return QString();
    const auto& r = *m_record;
    const QString list = QString::fromLatin1(kFields[i].list);
    auto byList = [&](const QString& code) {
        // An empty code, a list that has not arrived and a code not in the list each give a blank.
        // The second case mends itself, as the reply triggers another commit.
        if (code.isEmpty()) return QString();
        const auto l = m_lists.find(list);
        if (l == m_lists.end()) return QString();
        const auto c = l->second.find(code);
        return c == l->second.end() ? QString() : c->second;
    };
    switch (i) {
    // The slash is there even without a second number: table 12 alone shows as "12/".
    case 0: return r.tableno() + QLatin1Char('/') + r.exttableno();
    case 1: return r.gsts();
    case 2: return r.children();
    case 3: return r.resno();
    case 4: return r.pcrec();
    case 5: return byList(r.type1());
    case 6: return byList(r.mode());
    case 7: return r.shift();
    case 8: return byList(r.saleid());
    case 9: return byList(r.market());
    case 10: return byList(r.source());
    case 11: return byList(r.type3());
    case 12: {
        // the payable fraction
        const rt::Decimal dsc = rt::Decimal::parse(r.dsc());
        // The record holds the part taken off, so 0.2 shows as 0.80. Text that is not a number
        // counts as no discount and shows as 1.00.
        return (rt::Decimal(1) - (dsc.isNaN() ? rt::Decimal(0) : dsc)).toFixed(2);
    }
    case 13: return byList(r.reason());
    case 14: return r.receiptNo();
    }
    return QString();
}

QString OrderHistoryViewTableInfoView::fieldText(const QString& label) const
{
    const int i = int(labels().indexOf(label));
    if (i < 0) return QString();
    // Once the labels exist this is the text on screen, which follows a new record only at the
    // next commit. Before that the value is worked out directly.
    if (std::size_t(i) < m_values.size()) return m_values[std::size_t(i)]->text();
    return valueOf(i);
}

void OrderHistoryViewTableInfoView::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    // The test against m_values makes this a no-op until createChildren() has run.
    for (int i = 0; i < kFieldCount && std::size_t(i) < m_values.size(); ++i) m_values[std::size_t(i)]->setText(valueOf(i));
}

void OrderHistoryViewTableInfoView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), colW = w / kColumns, titleW = 100;
    auto& g = graphics();
    g.clear();
    g.beginFill(widgets::Theme::DEFAULT_COLOR_WHITE, 1);
    g.lineStyle(1, widgets::Theme::DEFAULT_COLOR_GRAY, 1);
    g.drawRoundRect(0, 0, w, height(), 10, 10);
    g.endFill();
    g.lineStyle();
    for (int i = 0; i < kFieldCount && std::size_t(i) < m_values.size(); ++i) {
        // Field 7 falls in column 1, row 2: y = 5 + 2 * 34 + 7 = 80, with the 20 high label
        // centred in its 34 high row.
        const double x = (i % kColumns) * colW, y = 5 + (i / kColumns) * kRowH + (kRowH - 20) / 2;
        auto& t = m_titles[std::size_t(i)];
        auto& v = m_values[std::size_t(i)];
        t->setX(x);
        t->setY(y);
        t->setWidth(titleW);
        t->setHeight(20);
        v->setX(x + titleW + 6);
        v->setY(y);
        // The value starts 106 into the column and stops 4 before the next one.
        v->setWidth(std::max(0.0, colW - titleW - 10));
        v->setHeight(20);
    }
}

} // namespace views
