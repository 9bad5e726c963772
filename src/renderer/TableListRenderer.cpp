/*
 * Draws a table tile from its row and redraws on a visible change. setData() compares the texts of
 * the shown positions with the previous ones and, on a difference, invalidates both stages:
 * commitProperties() fills the labels and the marker picture, updateDisplayList() decides colours,
 * icon visibility, face and layout. The grey face depends on state outside the row, the selected
 * link group in WidgetServices, so linkGroupChanged() must be called when that group changes.
 */
#include "renderer/TableListRenderer.h"

#include "component/WidgetServices.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

using model::TableMapRow;
using widgets::Theme;

namespace {

constexpr double kBand = 25;
constexpr double kIcon = 15;

const QString kLinkIcon = QStringLiteral("link.png");
const QString kRedMarkIcon = QStringLiteral("usered.png");
const QString kGreenMarkIcon = QStringLiteral("usegreen.png");
const QString kPrintedIcon = QStringLiteral("status_print_enabled.png");
const QString kTimedIcon = QStringLiteral("timingplu.png");

// Starts hidden; updateDisplayList() decides at each drawing which icons appear.
std::shared_ptr<ruvo::Image> icon(const QString& file)
{
    auto i = rt::make<ruvo::Image>();
    i->setWidth(kIcon);
    i->setHeight(kIcon);
    i->setY(5);
    i->setMouseEnabled(false);
    i->setVisible(false);
    const QString url = widgets::WidgetServices::get().getFileUrl(file);
    if (!url.isEmpty())
        i->setSource(url);
    return i;
}

std::shared_ptr<ruvo::Label> label(int size)
{
    auto l = rt::make<ruvo::Label>();
    l->setFontSize(size);
    l->setTextAlign(QStringLiteral("center"));
    l->setMouseEnabled(false);
    return l;
}

} // namespace

TableListRenderer::TableListRenderer()
{
    setWidth(100);
    setHeight(100);
    setDoubleClickEnabled(true);
    setMouseChildren(false);
}

// A position whose change should redraw the tile has to be listed here: setData() skips the redraw
// when the listed texts are unchanged, so a change in an unlisted one would not reach the screen.
QStringList TableListRenderer::shownCells() const
{
    QStringList out;
    for (int p : {TableMapRow::TableCode, TableMapRow::TableDescript, TableMapRow::State, TableMapRow::BillFlags,
                  TableMapRow::LinkGroup, TableMapRow::LinkMark, TableMapRow::OrderMark, TableMapRow::Note,
                  TableMapRow::Warning, TableMapRow::WeChat})
        out << m_row.at(p);
    return out;
}

void TableListRenderer::setData(const rt::Value& v)
{
    m_data = v;
    // The row is stored before the comparison, so row() returns the new one even when nothing is
    // redrawn.
    m_row = v.isNullOrUndefined() ? TableMapRow() : TableMapRow(v);
    QStringList shown = v.isNullOrUndefined() ? QStringList() : shownCells();
    // An empty list stands for no data and does not count as unchanged, so a first call with null
    // still invalidates.
    if (shown == m_shown && !m_shown.isEmpty())
        return;
    m_shown = std::move(shown);
    invalidateProperties();
    invalidateDisplayList();
}

void TableListRenderer::setSelected(bool v)
{
    if (v == m_selected)
        return;
    m_selected = v;
    invalidateDisplayList();
}

bool TableListRenderer::greyed() const
{
    return m_row.isLinked() && m_row.linkGroup() == widgets::WidgetServices::get().selectedLinkGroup();
}

void TableListRenderer::linkGroupChanged()
{
    // Compares against the last drawing, so an unselected tile that stays grey or stays outside
    // the group is left alone. Going from group 3 to group 5 redraws the grey tiles of 3 and the
    // linked tiles of 5.
    if (m_row.isLinked() && greyed() != m_drawnGrey)
        invalidateDisplayList();
}

QString TableListRenderer::codeText() const { return m_code ? m_code->text() : QString(); }
QString TableListRenderer::descriptText() const { return m_descript ? m_descript->text() : QString(); }

QStringList TableListRenderer::icons() const
{
    QStringList out;
    // The array order is the left-to-right order in which the icons are placed: x = 5, 25, 45 and,
    // at width 100, 80.
    const std::pair<const ruvo::Image*, QString> all[] = {
        {m_mark.get(), m_row.orderMarker() == TableMapRow::OrderMarker::Green ? kGreenMarkIcon : kRedMarkIcon},
        {m_printed.get(), kPrintedIcon},
        {m_timed.get(), kTimedIcon},
        {m_link.get(), kLinkIcon}};
    for (const auto& [image, file] : all)
        if (image && image->visible())
            out << file;
    return out;
}

void TableListRenderer::createChildren()
{
    widgets::ThemedItemRenderer::createChildren();
    m_code = label(14);
    addChild(m_code);
    m_descript = label(13);
    addChild(m_descript);
    m_mark = icon(kRedMarkIcon);
    m_mark->setX(5);
    addChild(m_mark);
    m_printed = icon(kPrintedIcon);
    m_printed->setX(25);
    addChild(m_printed);
    m_timed = icon(kTimedIcon);
    m_timed->setX(45);
    addChild(m_timed);
    m_link = icon(kLinkIcon);
    addChild(m_link);
}

void TableListRenderer::commitProperties()
{
    widgets::ThemedItemRenderer::commitProperties();
    if (m_data.isNullOrUndefined()) {
        m_code->setText(QString());
        m_descript->setText(QString());
        return;
    }
    const QString note = m_row.shownNote();
    // A reserved or in-use table gets its note in brackets: code A1 with note 4 reads "A1 (4)".
    m_code->setText(m_row.isReserved() || m_row.isInUse()
                        ? m_row.tableCode() + QStringLiteral(" (") + note + QStringLiteral(")")
                        : m_row.tableCode());
    m_descript->setText(m_row.tableDescript());
    // Red is also the fallback when there is no marker; the icon then stays hidden in
    // updateDisplayList().
    const QString marker = m_row.orderMarker() == TableMapRow::OrderMarker::Green ? kGreenMarkIcon : kRedMarkIcon;
    const QString url = widgets::WidgetServices::get().getFileUrl(marker);
    m_mark->setSource(url.isEmpty() ? ruvo::ImageSource() : ruvo::ImageSource(url));
}

void TableListRenderer::updateDisplayList()
{
    widgets::ThemedItemRenderer::updateDisplayList();
    ++m_draws;
    const double w = width(), h = height();
    auto& g = graphics();
    g.clear();
    // Starts from all icons hidden, so a reused tile cannot keep an icon of its former row.
    for (auto* i : {m_mark.get(), m_printed.get(), m_timed.get(), m_link.get()})
        i->setVisible(false);
    m_drawnGrey = false;
    if (m_data.isNullOrUndefined()) {
        // a cell past the end of the data: nothing to show
        m_code->setVisible(false);
        m_descript->setVisible(false);
        return;
    }
    m_code->setVisible(true);
    m_descript->setVisible(true);

    const bool inUse = m_row.isInUse();
    // Free and in use have their own colour pairs; any other state falls to the booking colours.
    if (m_row.isFree()) {
        m_body = Theme::TABLE_STATUS_TABLE_FREE_BLUE;
        m_band = Theme::TABLE_STATUS_TABLE_FREE_BOTTOM_BLUE;
    } else if (inUse) {
        m_body = Theme::TABLE_STATUS_TABLE_USE_BLUE;
        m_band = Theme::TABLE_STATUS_TABLE_USE_BOTTOM_BLUE;
    } else {
        m_body = Theme::TABLE_STATUS_TABLE_BOOK_BLUE;
        m_band = Theme::TABLE_STATUS_TABLE_BOOK_BOTTOM_BLUE;
    }
    // The icons and the black band appear for a table in use only; on other states the bill flags
    // are not consulted.
    if (inUse) {
        m_link->setVisible(m_row.showsLinkIcon());
        m_mark->setVisible(m_row.orderMarker() != TableMapRow::OrderMarker::None);
        if (m_row.billFlag(TableMapRow::ServerMark))
            m_band = Theme::DEFAULT_COLOR_BLACK;
        m_printed->setVisible(m_row.billFlag(TableMapRow::Printed));
        m_timed->setVisible(m_row.billFlag(TableMapRow::TimedDishes));
    }
    // The order of these two tests sets the priority: a WeChat order overwrites the warning red,
    // so a tile with both is green. Neither touches the band.
    if (m_row.hasWarning())
        m_body = Theme::TABLE_STATUS_TABLE_WARNING_RED;
    if (m_row.hasWeChatOrder())
        m_body = Theme::TABLE_STATUS_TABLE_WECHAT_GREEN;

    m_red = inUse && m_row.billFlag(TableMapRow::HeadChefArranges);
    m_code->setColor(m_red ? Theme::TIP_BACKGROUND_COLOR : Theme::DEFAULT_COLOR_BLACK);
    m_descript->setColor(m_red ? Theme::TIP_BACKGROUND_COLOR : Theme::DEFAULT_COLOR_WHITE);
    m_code->setBold(m_red);
    m_descript->setBold(m_red);

    // Selection beats the grey face, and m_drawnGrey then stays false. m_body and m_band keep the
    // row's colours even when another face is drawn instead of them.
    if (m_selected) {
        m_face = Face::Selected;
        g.lineStyle(2, Theme::TABLE_STATUS_SELECT_BORDER_BLUE, 1);
        g.beginFill(Theme::TABLE_STATUS_SELECT_COLOR_BLUE, 1);
        g.drawRoundRect(1, 1, w - 2, h - 2, 10, 10);
        g.endFill();
        g.lineStyle();
    } else if (greyed()) {
        m_face = Face::LinkGroup;
        m_drawnGrey = true;
        g.lineStyle(2, Theme::TABLE_STATUS_TABLE_PCREC_GRAY, 1);
        g.beginFill(Theme::TABLE_STATUS_TABLE_PCREC_GRAY, 1);
        g.drawRoundRect(1, 1, w - 2, h - 2, 10, 10);
        g.endFill();
        g.lineStyle();
    } else {
        m_face = Face::Body;
        g.beginFill(m_body, 1);
        g.drawRoundRect(0, 0, w, h, 10, 10);
        g.endFill();
        g.beginFill(m_band, 1);
        g.drawRoundRectComplex(0, h - kBand, w, kBand, 0, 0, 5, 5);
        g.endFill();
    }

    m_code->setX(0);
    m_code->setY(0);
    m_code->setWidth(w);
    m_code->setHeight(h);
    m_descript->setX(0);
    m_descript->setY(h - kBand);
    m_descript->setWidth(w);
    m_descript->setHeight(kBand);
    m_link->setX(w - 20);
}
