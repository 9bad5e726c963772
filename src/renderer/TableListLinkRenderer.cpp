/*
 * Turns a candidate row into a tile in two stages: commitProperties() reads the texts and the mark
 * from the data, then updateDisplayList() places or draws the check over what TableTileCell
 * painted. Both stages ask checked(), which reads the stored mark. The picture's address is looked
 * up once in createChildren(), and an empty address switches to a drawn tick.
 */
#include "renderer/TableListLinkRenderer.h"

#include "renderer/ListCellSupport.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "ruvo/component/Image.h"
#include "ruvo/event/UIEvent.h"
#include "theme/Theme.h"
#include "component/WidgetServices.h"

namespace widgets {

namespace {
// Gives an empty string for a missing, null or undefined field, so the tile does not show those as
// words.
QString field(const rt::Value& data, const QString& name)
{
    if (!hasField(data, name))
        return QString();
    const rt::Value v = data.get(name);
    return v.isNullOrUndefined() ? QString() : v.toString();
}
constexpr double kCheck = 22;
} // namespace

TableListLinkRenderer::TableListLinkRenderer()
{
    // the current table stays in the group: its tap never reaches the list
    addEventListener(ruvo::UIEvent::SELECTED, [this](rt::Event& e) {
        if (m_choose == QLatin1String("0"))
            e.preventDefault();
    });
}

void TableListLinkRenderer::createChildren()
{
    TableTileCell::createChildren();
    m_checkUrl = WidgetServices::get().getFileUrl(kCheckPicture);
    m_check = rt::make<ruvo::Image>();
    if (!m_checkUrl.isEmpty())
        m_check->setSource(m_checkUrl);
    m_check->setWidth(kCheck);
    m_check->setHeight(kCheck);
    m_check->setVisible(false);
    addChild(m_check);
}

void TableListLinkRenderer::commitProperties()
{
    TableTileCell::commitProperties();
    setTexts(field(m_data, QStringLiteral("code")), field(m_data, QStringLiteral("descript")));
    setColours(Theme::TABLE_STATUS_TABLE_USE_BLUE, Theme::TABLE_STATUS_TABLE_USE_BOTTOM_BLUE);
    m_choose = field(m_data, QStringLiteral("choose"));
    if (m_check)
        m_check->setVisible(checked() && !m_checkUrl.isEmpty());
    invalidateDisplayList();
}

void TableListLinkRenderer::updateDisplayList()
{
    TableTileCell::updateDisplayList();
    // At a width of 100 the mark starts at x = 74 and ends 4 short of the right edge.
    const double x = width() - kCheck - 4, y = 4;
    if (m_check) {
        m_check->setX(x);
        m_check->setY(y);
    }
    // without the picture the mark is drawn: a white tick on a theme-blue disc
    if (checked() && m_checkUrl.isEmpty()) {
        // The base has already cleared and painted the tile, so this goes on top without another
        // clear.
        auto& g = graphics();
        g.beginFill(Theme::THEME_COLOR_BLUE, 1);
        g.drawCircle(x + kCheck / 2, y + kCheck / 2, kCheck / 2);
        g.endFill();
        g.lineStyle(3, Theme::DEFAULT_COLOR_WHITE, 1);
        g.moveTo(x + 5, y + 11);
        g.lineTo(x + 9, y + 16);
        g.lineTo(x + 17, y + 6);
        g.lineStyle();
    }
}

} // namespace widgets
