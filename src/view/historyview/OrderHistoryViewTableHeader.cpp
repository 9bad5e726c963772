/*
 * Draws the tile of a closed bill and fills its lines from a history record and one SQL query. The
 * setters store their value and invalidate the properties, and commitProperties() later writes the
 * texts that the getters work out. The outlet line goes another way: the reply handlers of
 * queryOutlet() write it straight to its label. m_querySeq numbers the queries, so an answer
 * overtaken by a newer query or by clear() is dropped.
 */
#include "view/historyview/OrderHistoryViewTableHeader.h"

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
constexpr double kBox = 76, kRadius = 20;

std::shared_ptr<ruvo::Label> makeLabel(int fontSize, bool bold = false)
{
    auto l = rt::make<ruvo::Label>();
    l->setFontSize(fontSize);
    l->setBold(bold);
    l->setColor(0x333333);
    l->setTextAlign(QStringLiteral("left"));
    l->setMouseEnabled(false);
    return l;
}

// An invalid time gives an empty string, so the line shows just its caption. A valid one is shown
// in local time without the year, as in 03/05 18:30.
QString shortTime(const QDateTime& t)
{
    return t.isValid() ? t.toLocalTime().toString(QStringLiteral("MM/dd HH:mm")) : QString();
}
} // namespace

OrderHistoryViewTableHeader::OrderHistoryViewTableHeader()
{
    setWidth(330);
    setHeight(170);
}

OrderHistoryViewTableHeader::~OrderHistoryViewTableHeader() = default;

// The text has the form outlet-table, such as Hall-A1. The LEFT JOIN keeps the table's row even
// when no outlet matches; CONCAT then yields NULL, which queryOutlet() shows as the bare caption.
QString OrderHistoryViewTableHeader::outletSql(const QString& hotelGroupId, const QString& hotelId, const QString& tableNo)
{
    return QStringLiteral(" SELECT  CONCAT(b.descript,'-',a.descript) as descript FROM pos_pccode_table a LEFT JOIN "
                          "pos_pccode b ON a.hotel_group_id=b.hotel_group_id AND a.hotel_id=b.hotel_id AND a.pccode = "
                          "b.code   WHERE a.hotel_group_id = ") +
           SqlText::number(hotelGroupId) + QStringLiteral(" AND a.hotel_id = ") + SqlText::number(hotelId) +
           QStringLiteral(" AND a.code = ") + SqlText::literal(tableNo);
}

void OrderHistoryViewTableHeader::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_box = rt::make<ruvo::UIComponent>();
    m_box->setWidth(kBox);
    m_box->setHeight(kBox);
    addChild(m_box);
    m_table = makeLabel(20, true);
    m_table->setTextAlign(QStringLiteral("center"));
    m_table->setWidth(kBox);
    m_table->setHeight(30);
    // The label is a child of m_box, so this is relative to the box: (76 - 30) / 2 = 23.
    m_table->setY((kBox - 30) / 2);
    m_box->addChild(m_table);
    m_sta = makeLabel(22, true);
    m_sta->setColor(0xFFFFFF);
    m_sta->setTextAlign(QStringLiteral("center"));
    m_accnt = makeLabel(14);
    m_outlet = makeLabel(14);
    m_opened = makeLabel(14);
    m_settled = makeLabel(14);
    for (const auto& l : {m_sta, m_accnt, m_outlet, m_opened, m_settled}) addChild(l);
    // Comes last because clear() writes the placeholder into m_outlet, which must exist by then.
    clear();
}

void OrderHistoryViewTableHeader::clear()
{
    m_posMaster.reset();
    m_tableNo.clear();
    // Makes a reply still under way stale; without this it would write its outlet over the
    // placeholder.
    ++m_querySeq;
    // commitProperties() leaves this label alone, so the placeholder is set here.
    if (m_outlet) m_outlet->setText(QStringLiteral("营业点:"));
    invalidateProperties();
}

void OrderHistoryViewTableHeader::setPosMaster(const std::shared_ptr<model::PosMasterHistory>& v)
{
    m_posMaster = v;
    invalidateProperties();
}

void OrderHistoryViewTableHeader::setTableNo(const QString& v)
{
    m_tableNo = v;
    invalidateProperties();
    queryOutlet();
}

void OrderHistoryViewTableHeader::queryOutlet()
{
    QString sql;
    try {
        sql = outletSql(UserManager::getHotelGroupId(), UserManager::getHotelId(), m_tableNo);
    } catch (const std::invalid_argument&) {
        // Ids or a table number that cannot go into the statement send no request, and the outlet
        // label keeps its text.
        return;
    }
    const int seq = ++m_querySeq;
    // The handlers capture a bare this. m_alive dies with the tile, so the expired() test has to
    // come before any member is read, m_querySeq included.
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::getDataBySql(
        sql,
        [this, alive, seq](rt::ResultEvent& e) {
            if (alive.expired() || seq != m_querySeq) return;
            const auto rows = e.result().asArray();
            if (!rows || rows->length() == 0) return; // no such table: the line stays
            rt::Value first = rows->at(0);
            // A row may be an array of cells or the bare value; an array is reduced to its first
            // cell.
            if (const auto row = first.asArray()) first = row->at(0);
            m_outlet->setText(QStringLiteral("营业点: ") + (first.isNullOrUndefined() ? QString() : first.toString()));
        },
        [this, alive, seq](rt::FaultEvent*) {
            // A failed query blanks the whole line, caption included, unlike an empty result.
            if (!alive.expired() && seq == m_querySeq) m_outlet->setText(QString());
        });
}

QString OrderHistoryViewTableHeader::tableText() const
{
    return m_tableNo.isEmpty() ? QStringLiteral("桌号") : m_tableNo;
}

unsigned OrderHistoryViewTableHeader::tableTextColor() const
{
    return m_posMaster && !m_posMaster->pcrec().isEmpty() ? 0xFF0000 : 0xFFFFFF;
}

QString OrderHistoryViewTableHeader::staText() const
{
    return m_posMaster ? m_posMaster->sta() : QStringLiteral("I");
}

QString OrderHistoryViewTableHeader::accntText() const
{
    return m_posMaster ? QStringLiteral("单号: ") + m_posMaster->accnt() : QStringLiteral("单号:");
}

QString OrderHistoryViewTableHeader::outletText() const { return m_outlet ? m_outlet->text() : QString(); }

QString OrderHistoryViewTableHeader::openedText() const
{
    return m_posMaster ? QStringLiteral("开单时间: ") + shortTime(m_posMaster->createDatetime()) : QStringLiteral("开单时间:");
}

QString OrderHistoryViewTableHeader::settledText() const
{
    return m_posMaster ? QStringLiteral("结账时间: ") + shortTime(m_posMaster->modifyDatetime()) : QStringLiteral("结账时间:");
}

void OrderHistoryViewTableHeader::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    // m_table is created together with the other labels, so this one test stands for them when no
    // children exist yet.
    if (!m_table) return;
    m_table->setText(tableText());
    m_table->setColor(tableTextColor());
    m_sta->setText(staText());
    m_accnt->setText(accntText());
    m_opened->setText(openedText());
    m_settled->setText(settledText());
}

void OrderHistoryViewTableHeader::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    g.clear();
    if (auto bmd = widgets::Theme::themeBMD())
        g.beginBitmapFill(bmd);
    else
        g.beginFill(widgets::Theme::THEME_COLOR_BLUE, 1);
    g.drawRoundRect(0, 0, w, h, 10, 10);
    g.endFill();
    m_box->setX(12);
    m_box->setY(12);
    auto& bg = m_box->graphics();
    bg.clear();
    bg.lineStyle(2, 0xFFFFFF, 1);
    bg.beginFill(widgets::Theme::THEME_COLOR_BLUE, 1);
    // The inset of 1 keeps the 2 wide outline inside the box: the path runs from 1 to 75 and the
    // line covers 0 to 76.
    bg.drawRoundRect(1, 1, kBox - 2, kBox - 2, 12, 12);
    bg.endFill();
    bg.lineStyle();
    // the state circle at the top right
    const double cx = w - 16 - kRadius, cy = 16 + kRadius;
    g.beginFill(widgets::Theme::THEME_COLOR_BLUE, 1);
    g.lineStyle(2, 0xFFFFFF, 1);
    g.drawCircle(cx, cy, kRadius);
    g.endFill();
    g.lineStyle();
    // At the width of 330 the circle's centre is (294, 36), so the label spans x 274 to 314 and y
    // 21 to 51, centred on it.
    m_sta->setX(cx - kRadius);
    m_sta->setY(cy - 15);
    m_sta->setWidth(2 * kRadius);
    m_sta->setHeight(30);
    // 单号 beside the box; the outlet and the two times under it
    m_accnt->setX(12 + kBox + 10);
    m_accnt->setY(12 + (kBox - 20) / 2);
    // Ends 4 before the circle: 274 - 98 - 4 = 172 at width 330. The max() keeps a narrow tile
    // from giving a negative width.
    m_accnt->setWidth(std::max(0.0, cx - kRadius - m_accnt->x() - 4));
    m_accnt->setHeight(20);
    int row = 0;
    for (const auto& l : {m_outlet, m_opened, m_settled}) {
        l->setX(12);
        // The rows start at y 94, 116 and 138.
        l->setY(12 + kBox + 6 + 22 * row++);
        l->setWidth(std::max(0.0, w - 24));
        l->setHeight(20);
    }
}

} // namespace views
