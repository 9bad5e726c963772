/*
 * Shows a positional bill row as a tile. commitProperties() reads the texts, the amount and the
 * icon from fixed columns, while updateDisplayList() reads the state column straight from data()
 * at each drawing and places the children. setData() therefore asks for a redraw itself, besides
 * what the base does. The colours kept in m_body and m_band are those last painted, selection
 * included.
 */
#include "renderer/TableListTakeAwayRenderer.h"

#include "component/WidgetServices.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"
#include "theme/Theme.h"

#include <algorithm>

namespace {

constexpr double kBand = 26;
constexpr double kIcon = 20;
constexpr unsigned kOtherBody = 0xD9D9D9;
constexpr unsigned kOtherBand = 0xBFBFBF;

// A row that is not an array, a column past its end and a null value all read as an empty string,
// so a short row leaves parts of the tile blank instead of failing.
QString cell(const rt::Value& row, std::size_t i)
{
    const auto a = row.asArray();
    if (!a || i >= a->length())
        return QString();
    const rt::Value v = a->at(i);
    return v.isNullOrUndefined() ? QString() : v.toString();
}

std::shared_ptr<ruvo::Label> label(int size, unsigned color, bool bold)
{
    auto l = rt::make<ruvo::Label>();
    l->setFontSize(size);
    l->setColor(color);
    l->setBold(bold);
    l->setMouseEnabled(false);
    return l;
}

} // namespace

TableListTakeAwayRenderer::TableListTakeAwayRenderer()
{
    setWidth(120);
    setHeight(100);
}

// The pair is tile first, band second; an empty or unknown state gets the two greys.
std::pair<unsigned, unsigned> TableListTakeAwayRenderer::stateColors(const QString& state)
{
    using widgets::Theme;
    if (state == QLatin1String("0"))
        return {Theme::TABLE_STATUS_TABLE_FREE_BLUE, Theme::TABLE_STATUS_TABLE_FREE_BOTTOM_BLUE};
    if (state == QLatin1String("2"))
        return {Theme::TABLE_STATUS_TABLE_USE_BLUE, Theme::TABLE_STATUS_TABLE_USE_BOTTOM_BLUE};
    if (state == QLatin1String("3"))
        return {Theme::TABLE_STATUS_TABLE_BOOK_BLUE, Theme::TABLE_STATUS_TABLE_BOOK_BOTTOM_BLUE};
    return {kOtherBody, kOtherBand};
}

void TableListTakeAwayRenderer::createChildren()
{
    widgets::ThemedItemRenderer::createChildren();
    m_table = label(16, 0x333333, false);
    m_table->setTextAlign(QStringLiteral("center"));
    addChild(m_table);
    m_caption = label(13, 0xFFFFFF, false);
    m_caption->setTextAlign(QStringLiteral("center"));
    addChild(m_caption);
    m_amount = label(15, 0xFF0000, true);
    addChild(m_amount);
    m_icon = rt::make<ruvo::Image>();
    m_icon->setWidth(kIcon);
    m_icon->setHeight(kIcon);
    m_icon->setMouseEnabled(false);
    m_icon->setVisible(false);
    addChild(m_icon);
}

void TableListTakeAwayRenderer::setData(const rt::Value& v)
{
    widgets::ThemedItemRenderer::setData(v);
    invalidateDisplayList();
}

QString TableListTakeAwayRenderer::tableText() const { return m_table ? m_table->text() : QString(); }
QString TableListTakeAwayRenderer::captionText() const { return m_caption ? m_caption->text() : QString(); }
QString TableListTakeAwayRenderer::amountText() const { return m_amount ? m_amount->text() : QString(); }

void TableListTakeAwayRenderer::commitProperties()
{
    widgets::ThemedItemRenderer::commitProperties();
    const rt::Value row = data();
    m_table->setText(cell(row, 6));
    m_caption->setText(cell(row, 7));
    // An amount that parses to NaN is left blank, as are zero and negative ones; "12.5" shows as
    // "12.50".
    const rt::Decimal amount = rt::Decimal::parse(cell(row, 9).trimmed());
    m_amount->setText(!amount.isNaN() && amount > rt::Decimal() ? amount.toFixed(2) : QString());
    const QString mark = cell(row, 14);
    m_iconFile = mark == QLatin1String("1") ? QStringLiteral("usered.png")
                 : mark == QLatin1String("2") ? QStringLiteral("usegreen.png")
                                              : QString();
    const QString url = m_iconFile.isEmpty() ? QString() : widgets::WidgetServices::get().getFileUrl(m_iconFile);
    // The icon needs both a known mark and an address for its file; without the address it stays
    // hidden although iconFile() still names it.
    m_icon->setVisible(!url.isEmpty());
    m_icon->setSource(url.isEmpty() ? ruvo::ImageSource() : ruvo::ImageSource(url));
}

void TableListTakeAwayRenderer::updateDisplayList()
{
    widgets::ThemedItemRenderer::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    g.clear();
    const auto [body, band] = stateColors(cell(data(), 8));
    // The selected tile is two nested rectangles, the inner one inset by 2 on each side, so the
    // border is the rim left visible. No separate band is drawn, and m_band repeats the body
    // colour.
    if (selected()) {
        m_body = widgets::Theme::TABLE_STATUS_SELECT_COLOR_BLUE;
        m_band = m_body;
        g.beginFill(widgets::Theme::TABLE_STATUS_SELECT_BORDER_BLUE, 1);
        g.drawRoundRect(0, 0, w, h, 10, 10);
        g.endFill();
        g.beginFill(m_body, 1);
        g.drawRoundRect(2, 2, std::max(0.0, w - 4), std::max(0.0, h - 4), 8, 8);
        g.endFill();
    } else {
        m_body = body;
        m_band = band;
        g.beginFill(body, 1);
        g.drawRoundRect(0, 0, w, h, 10, 10);
        g.endFill();
        g.beginFill(band, 1);
        g.drawRect(0, h - kBand, w, kBand - 4);
        g.drawRoundRect(0, h - kBand, w, kBand, 10, 10);
        g.endFill();
    }
    m_table->setX(0);
    m_table->setWidth(w);
    m_table->setHeight(24);
    // At height 100 this gives y = 31: (100 - 26 - 24) / 2 is 25, the exact middle above the band,
    // and 6 more lowers it.
    m_table->setY((h - kBand - 24) / 2 + 6);
    m_caption->setX(4);
    m_caption->setWidth(std::max(0.0, w - 8));
    m_caption->setHeight(20);
    m_caption->setY(h - kBand + 3);
    m_amount->setX(6);
    m_amount->setY(4);
    // Leaves room for the icon: at 120 wide the amount ends at x = 94 and the icon starts at 96.
    m_amount->setWidth(std::max(0.0, w - kIcon - 12));
    m_amount->setHeight(20);
    m_icon->setX(w - kIcon - 4);
    m_icon->setY(4);
}
