/*
 * Shows one bill in a strip and keeps its texts in step with what the host hands over. The setters
 * store their value and invalidate; commitProperties() then writes the labels from the text
 * methods, and updateDisplayList() draws the background, box and badge and places the labels. The
 * outlet and table name takes another path: setTableNo() starts a query whose answer writes its
 * label directly. A sequence number shared by clear() and queryOutletTable() drops answers that
 * have been overtaken.
 */
#include "view/orderview/OrderViewTableHeader.h"

#include "ruvo/component/Label.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "service/PosSystemFacade.h"
#include "shell/UserManager.h"
#include "theme/Theme.h"
#include "util/SQLHelper.h"

#include <stdexcept>

namespace views {

namespace {

constexpr double kBox = 64;
constexpr double kBadgeRadius = 18;

// The labels ignore the mouse, so a click on the table number reaches the box under it and a click
// on the other texts reaches the strip.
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

} // namespace

OrderViewTableHeader::OrderViewTableHeader()
{
    setWidth(300);
    setHeight(100);
}

OrderViewTableHeader::~OrderViewTableHeader() = default;

QString OrderViewTableHeader::outletTableSql(const QString& tableNo)
{
    try {
        // The three values go into one arg() call, which replaces the places in a single pass; a
        // table number that itself contains "%1" is therefore not expanded again.
        return QStringLiteral("SELECT CONCAT(b.descript,'-',a.descript) FROM pos_pccode_table a LEFT JOIN pos_pccode b "
                              "ON a.hotel_group_id = b.hotel_group_id AND a.hotel_id = b.hotel_id AND a.pccode = b.code "
                              "WHERE a.hotel_group_id = %1 AND a.hotel_id = %2 AND a.code = %3")
            .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()),
                 SqlText::literal(tableNo));
    } catch (const std::invalid_argument&) {
        // A value that SqlText refuses gives an empty statement, which queryOutletTable() takes as
        // the sign to send nothing.
        return QString();
    }
}

void OrderViewTableHeader::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_box = rt::make<ruvo::UIComponent>();
    m_box->setWidth(kBox);
    m_box->setHeight(kBox);
    m_box->addEventListener(rt::MouseEvent::CLICK, this, &OrderViewTableHeader::boxClick);
    addChild(m_box);
    m_table = makeLabel(20, true);
    m_table->setTextAlign(QStringLiteral("center"));
    m_table->setWidth(kBox);
    m_table->setHeight(30);
    m_table->setY((kBox - 30) / 2);
    m_box->addChild(m_table);
    m_accnt = makeLabel(12);
    m_time = makeLabel(12);
    m_persons = makeLabel(12);
    m_tables = makeLabel(12);
    m_sta = makeLabel(22, true);
    m_sta->setColor(0xFFFFFF);
    m_sta->setTextAlign(QStringLiteral("center"));
    m_outletTable = makeLabel(12, true);
    m_outletTable->setTextAlign(QStringLiteral("right"));
    for (const auto& l : {m_accnt, m_time, m_persons, m_tables, m_sta, m_outletTable})
        addChild(l);
    // This also wipes a bill given before the children were built, so the host has to hand the
    // bill over after that.
    clear();
}

void OrderViewTableHeader::setShowDetail(bool v)
{
    m_showDetail = v;
    invalidateProperties();
    invalidateDisplayList();
}

void OrderViewTableHeader::clear()
{
    m_posMaster.reset();
    m_tableNo.clear();
    m_tableNos.clear();
    m_tableCount = 0;
    // Raising the number makes an answer still under way stale; without it the name of the
    // previous table would appear on the emptied strip.
    ++m_querySeq;
    if (m_outletTable)
        m_outletTable->setText(QString());
    invalidateProperties();
    invalidateDisplayList();
}

void OrderViewTableHeader::setPosMaster(const std::shared_ptr<model::PosMaster>& v)
{
    m_posMaster = v;
    invalidateProperties();
    invalidateDisplayList();
}

void OrderViewTableHeader::setTableNo(const QString& v)
{
    m_tableNo = v;
    invalidateProperties();
    invalidateDisplayList();
    // The name is asked for only when details are shown, which is why setShowDetail() has to come
    // before the first table number.
    if (m_showDetail)
        queryOutletTable();
}

void OrderViewTableHeader::setTableNos(const QString& v)
{
    m_tableNos = v;
    // Empty parts do not count: "12,,13," gives 2. boxClick() and the table count text both use
    // this number.
    m_tableCount = int(v.split(QLatin1Char(','), Qt::SkipEmptyParts).size());
    invalidateProperties();
}

void OrderViewTableHeader::queryOutletTable()
{
    const QString sql = outletTableSql(m_tableNo);
    if (sql.isEmpty())
        return;
    // Each query takes the next number and its answer must still carry the latest one. With
    // queries 4 and 5 sent, a late answer to 4 is ignored even if it arrives after 5.
    const int seq = ++m_querySeq;
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::getDataBySql(
        sql,
        [this, alive, seq](rt::ResultEvent& e) {
            if (alive.expired() || seq != m_querySeq)
                return;
            const auto rows = e.result().asArray();
            if (!rows || rows->length() == 0)
                return; // no such table: the previous text stays
            rt::Value first = rows->at(0);
            // A row may come as an array of columns or as the bare value; both lead to the single
            // selected column.
            if (const auto row = first.asArray())
                first = row->at(0);
            m_outletTable->setText(first.isNullOrUndefined() ? QString() : first.toString());
        },
        [this, alive, seq](rt::FaultEvent*) {
            if (!alive.expired() && seq == m_querySeq)
                m_outletTable->setText(QString());
        });
}

void OrderViewTableHeader::boxClick(rt::Event& e)
{
    // a bill of several tables asks for their lines; the strip does not see the click
    if (m_tableCount > 1) {
        e.stopPropagation();
        dispatchEvent(std::make_shared<rt::Event>(ICON_CLICK));
    }
}

void OrderViewTableHeader::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    // The setters may invalidate before the labels exist; in that case there is nothing to write
    // yet.
    if (!m_table)
        return;
    m_table->setText(tableText());
    m_table->setColor(tableTextColor());
    m_accnt->setText(accntText());
    m_time->setText(timeText());
    m_persons->setText(personsText());
    m_tables->setText(tablesText());
    m_sta->setText(staText());
    // The table box and the state badge are not in this list, so they stay visible when details
    // are off.
    for (const auto& l : {m_accnt, m_time, m_persons, m_tables, m_outletTable})
        l->setVisible(m_showDetail);
}

QString OrderViewTableHeader::tableText() const
{
    return m_tableNo.isEmpty() ? QStringLiteral("数量") : m_tableNo;
}

unsigned OrderViewTableHeader::tableTextColor() const
{
    // The number turns red when the bill has a pcrec value and is white otherwise, also without a
    // bill.
    return m_posMaster && !m_posMaster->pcrec().isEmpty() ? 0xFF0000 : 0xFFFFFF;
}

QString OrderViewTableHeader::accntText() const
{
    return m_posMaster ? QStringLiteral("单号: ") + m_posMaster->accnt() : QStringLiteral("单号:");
}

QString OrderViewTableHeader::timeText() const
{
    if (!m_posMaster)
        return QStringLiteral("时间:");
    const QDateTime t = m_posMaster->createDatetime();
    return QStringLiteral("时间: ") + (t.isValid() ? t.toLocalTime().toString(QStringLiteral("MM/dd HH:mm")) : QString());
}

QString OrderViewTableHeader::personsText() const
{
    if (!m_posMaster)
        return QStringLiteral("人数:");
    return QStringLiteral("人数: ") + m_posMaster->guestCountShown();
}

QString OrderViewTableHeader::tablesText() const
{
    return QStringLiteral("桌数:") + QString::number(m_tableCount);
}

QString OrderViewTableHeader::staText() const
{
    return m_posMaster ? m_posMaster->sta() : QStringLiteral("I");
}

QString OrderViewTableHeader::outletTableText() const
{
    return m_outletTable ? m_outletTable->text() : QString();
}

void OrderViewTableHeader::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    g.clear();
    if (auto bmd = widgets::Theme::themeBMD())
        g.beginBitmapFill(bmd);
    else
        g.beginFill(widgets::Theme::THEME_COLOR_BLUE, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();

    m_box->setX(10);
    m_box->setY((h - kBox) / 2);
    auto& bg = m_box->graphics();
    bg.clear();
    // The line is 2 wide and centred on its path, so the shape starts at 1 and is 62 wide to keep
    // the whole outline inside the 64 box.
    bg.lineStyle(2, 0xFFFFFF, 1);
    bg.beginFill(widgets::Theme::THEME_COLOR_BLUE, 1);
    bg.drawRoundRect(1, 1, kBox - 2, kBox - 2, 12, 12);
    bg.endFill();
    bg.lineStyle();

    const double textX = 10 + kBox + 10, lineH = 20;
    // The four lines are centred as a block: at height 100 top is (100 - 80) / 2 = 10, and the
    // lines stand at 10, 30, 50 and 70.
    const double top = (h - 4 * lineH) / 2;
    int row = 0;
    for (const auto& l : {m_accnt, m_time, m_persons, m_tables}) {
        l->setX(textX);
        l->setY(top + lineH * row++);
        l->setWidth(std::max(0.0, w - textX - 10));
        l->setHeight(lineH);
    }
    // the state badge and, under it, the outlet and table name, from the right edge
    const double cx = w - 10 - kBadgeRadius, cy = (m_showDetail ? 10 : 25) + kBadgeRadius;
    g.beginFill(widgets::Theme::THEME_COLOR_BLUE, 1);
    g.lineStyle(2, 0xFFFFFF, 1);
    g.drawCircle(cx, cy, kBadgeRadius);
    g.endFill();
    g.lineStyle();
    m_sta->setX(cx - kBadgeRadius);
    m_sta->setY(cy - 15);
    m_sta->setWidth(2 * kBadgeRadius);
    m_sta->setHeight(30);
    // on the line of the table count, which is short
    m_outletTable->setX(w - 10 - 140);
    m_outletTable->setY(top + lineH * 3);
    m_outletTable->setWidth(140);
    m_outletTable->setHeight(lineH);
}

} // namespace views
