/*
 * Draws one tab by hand on top of a themed button whose own face and caption stay hidden. A record
 * arrives through setData or is edited in place and announced through recordChanged; both end in a
 * comparison with the cached texts, tip flag and status. Only a difference invalidates the
 * component, after which commitProperties fills the labels, measure sizes the tab and
 * updateDisplayList paints it. The last two share the same horizontal offsets, so they must be
 * changed together.
 */
#include "view/tableselectview/TableSelectViewButtonBarButton.h"

#include "ruvo/component/Label.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"
#include "runtime/value/Object.h"
#include "theme/Theme.h"

using widgets::Theme;

namespace views {

namespace {

struct DotColours {
    unsigned fill, border;
};

DotColours dotFor(int status)
{
    switch (status) {
    case 0: return {Theme::TABLE_STATUS_COLOR_FREE_BLUE, Theme::TABLE_STATUS_BORDER_FREE_BLUE};
    case 1: return {Theme::TABLE_STATUS_COLOR_BOOK_BLUE, Theme::TABLE_STATUS_BORDER_BOOK_BLUE};
    case 2: return {Theme::TABLE_STATUS_COLOR_USE_BLUE, Theme::TABLE_STATUS_BORDER_USE_BLUE};
    case 3: return {Theme::TABLE_STATUS_TABLE_WARNING_RED, Theme::TABLE_STATUS_TABLE_WARNING_RED};
    case 4: return {Theme::TABLE_STATUS_TABLE_WECHAT_GREEN, Theme::TABLE_STATUS_TABLE_WECHAT_GREEN};
    default: return {Theme::TABLE_STATUS_COLOR_ALL, Theme::TABLE_STATUS_BORDER_ALL};
    }
}

// Reads a property as text; a value that is no object, or a property that is null or undefined,
// gives an empty string.
QString field(const rt::Value& record, const char* name)
{
    const auto o = record.asObject();
    if (!o)
        return QString();
    const rt::Value v = o->get(QString::fromUtf8(name));
    return v.isNullOrUndefined() ? QString() : v.toString();
}

// The width of a label's text as it stands now.
double textWidth(ruvo::Label& label)
{
    label.validateNow();
    auto* field = label.textFieldNode();
    return field ? field->textWidth() + 4 : label.measuredWidth();
}

} // namespace

TableSelectViewButtonBarButton::TableSelectViewButtonBarButton()
{
    setHeight(40);
}

void TableSelectViewButtonBarButton::setData(const rt::Value& v)
{
    // The base must store the record first, because recordChanged reads it back through data().
    ThemeButtonGroupButton::setData(v);
    recordChanged();
}

// The record object may be the same one as before with new contents, so its texts are compared
// with cached copies rather than the object with itself. The tip flag is compared as well: a null
// tip and an absent tip both read as empty text, yet the first shows a bubble and the second does
// not.
void TableSelectViewButtonBarButton::recordChanged()
{
    const auto o = data().asObject();
    const QString label = field(data(), "label");
    const bool hasTip = o && o->has(QStringLiteral("tip")) && !o->get(QStringLiteral("tip")).isUndefined();
    const QString tip = hasTip ? field(data(), "tip") : QString();
    const int status = o ? o->get(QStringLiteral("status")).toInt() : -1;
    if (label == m_shownLabel && tip == m_shownTip && hasTip == m_hasTip && status == m_status)
        return;
    m_shownLabel = label;
    m_shownTip = tip;
    m_hasTip = hasTip;
    m_status = status;
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

QString TableSelectViewButtonBarButton::labelText() const { return m_text ? m_text->text() : QString(); }
QString TableSelectViewButtonBarButton::tipText() const
{
    return m_tip && m_tip->visible() ? m_tip->text() : QString();
}

void TableSelectViewButtonBarButton::createChildren()
{
    ThemeButtonGroupButton::createChildren();
    if (auto* c = caption())
        c->setVisible(false);
    m_text = rt::make<ruvo::Label>();
    m_text->setFontSize(14);
    m_text->setColor(Theme::DEFAULT_COLOR_BLACK);
    // The labels ignore the mouse so that a tap on the text lands on the tab itself.
    m_text->setMouseEnabled(false);
    addChild(m_text);
    m_tip = rt::make<ruvo::Label>();
    m_tip->setFontSize(12);
    m_tip->setColor(Theme::DEFAULT_COLOR_WHITE);
    m_tip->setTextAlign(QStringLiteral("center"));
    m_tip->setMouseEnabled(false);
    addChild(m_tip);
}

void TableSelectViewButtonBarButton::commitProperties()
{
    ThemeButtonGroupButton::commitProperties();
    m_text->setText(m_shownLabel);
    m_tip->setText(m_shownTip);
    m_tip->setVisible(m_hasTip);
}

void TableSelectViewButtonBarButton::measure()
{
    const double label = m_text ? textWidth(*m_text) : 0;
    const double tip = m_tip ? textWidth(*m_tip) : 0;
    // With a label 28 wide and a tip 12 wide this gives 40+28+5+10+12+10+20 = 125, or 40+28+20 =
    // 88 without a tip. A very short label still gets 70.
    const double w = m_hasTip ? 40 + label + 5 + 10 + tip + 10 + 20 : 40 + label + 20;
    setMeasuredWidth(std::max(70.0, w));
    setMeasuredHeight(40);
}

void TableSelectViewButtonBarButton::updateDisplayList()
{
    // the themed face is not drawn: the tab draws its dot, label and bubble
    ruvo::UIComponent::updateDisplayList();
    if (auto* c = caption())
        c->setVisible(false);
    auto& g = graphics();
    g.clear();
    // the whole tab takes the taps; it has no fill of its own
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    const DotColours dot = dotFor(m_status);
    g.lineStyle(1, dot.border, 1);
    g.beginFill(dot.fill, 1);
    g.drawCircle(25, height() / 2, 5);
    g.endFill();
    // Ends the dot's outline; otherwise the bubble and the underline would be stroked in the dot's
    // border colour.
    g.lineStyle();

    const double labelW = textWidth(*m_text);
    m_text->setX(40);
    m_text->setY(0);
    m_text->setWidth(labelW);
    m_text->setHeight(height());
    if (m_hasTip) {
        const double tipW = textWidth(*m_tip);
        // For a label 28 wide and a tip 12 wide the bubble starts at 73 and is 32 wide, ending at
        // 105, which leaves the 20 at the right that measure reserved.
        const double pillX = 40 + labelW + 5;
        g.beginFill(Theme::TIP_BACKGROUND_COLOR, 1);
        g.drawRoundRect(pillX, (height() - 20) / 2, tipW + 20, 20, 20, 20);
        g.endFill();
        m_tip->setX(pillX + 10);
        m_tip->setY((height() - 20) / 2);
        m_tip->setWidth(tipW);
        m_tip->setHeight(20);
    }
    if (selected()) {
        g.beginFill(Theme::THEME_COLOR_BLUE, 1);
        g.drawRect(0, height() - 2, width(), 2);
        g.endFill();
    }
}

} // namespace views
