#include "component/ThemeButton.h"

#include <algorithm>

#include "component/PressTracking.h"
#include "ruvo/component/Label.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"
#include "runtime/events/MouseEvent.h"
#include "theme/Theme.h"

namespace widgets {

namespace {
void drawRound(rt::Graphics& g, double w, double h, unsigned fill, bool border)
{
    if (border)
        g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
    g.beginFill(fill, 1);
    g.drawRoundRect(0, 0, w, h, 15, 15);
    g.endFill();
    if (border)
        g.lineStyle();
}

void centreLabel(ruvo::Button& b)
{
    if (auto* l = b.caption()) {
        l->setX((b.width() - l->width()) / 2);
        l->setY((b.height() - l->height()) / 2);
    }
}
} // namespace

ThemeButton::ThemeButton()
{
    setDoubleClickEnabled(true);
    trackPress(this);
}

void ThemeButton::setIsDown(bool v)
{
    if (v == m_isDown)
        return;
    m_isDown = v;
    invalidateDisplayList();
}

YesButton::YesButton()
{
    setFontSize(15);
    setColor(0xFFFFFF);
}

void YesButton::measure()
{
    setMeasuredWidth(90);
    setMeasuredHeight(35);
}

void YesButton::updateDisplayList()
{
    setColor(isDown() ? 0x000000 : 0xFFFFFF);
    graphics().clear();
    drawRound(graphics(), width(), height(), isDown() ? 0xFFFFFF : Theme::BUTTON_YES_BACKGROUND_COLOR, false);
    centreLabel(*this);
}

NoButton::NoButton()
{
    setFontSize(15);
    setColor(0x000000);
}

void NoButton::measure()
{
    setMeasuredWidth(90);
    setMeasuredHeight(35);
}

void NoButton::updateDisplayList()
{
    setColor(isDown() ? 0xFFFFFF : 0x000000);
    graphics().clear();
    drawRound(graphics(), width(), height(), isDown() ? Theme::THEME_COLOR_BLUE : 0xFFFFFF, true);
    centreLabel(*this);
}

YesButtonGroupButton::YesButtonGroupButton()
{
    setFontSize(15);
    setColor(0xFFFFFF);
    trackPress(this);
}

void YesButtonGroupButton::setIsDown(bool v)
{
    if (v == m_isDown)
        return;
    m_isDown = v;
    invalidateDisplayList();
}

void YesButtonGroupButton::measure()
{
    setMeasuredWidth(90);
    setMeasuredHeight(35);
}

void YesButtonGroupButton::updateDisplayList()
{
    setColor(m_isDown ? 0x000000 : 0xFFFFFF);
    graphics().clear();
    drawRound(graphics(), width(), height(), m_isDown ? 0xFFFFFF : Theme::BUTTON_YES_BACKGROUND_COLOR, false);
    centreLabel(*this);
}

void ThemeButtonGroupButton::updateDisplayList()
{
    ruvo::ButtonGroupButton::updateDisplayList();
    auto& g = graphics();
    g.clear();
    if (selected()) {
        setColor(0xFFFFFF);
        g.beginFill(Theme::THEME_COLOR_BLUE, 1);
        g.drawRect(0, 0, width(), height());
        g.endFill();
    } else {
        setColor(0x000000);
        drawFace(Theme::DEFAULT_COLOR_WHITE);
    }
    centreLabel(*this);
}

void ToggleButtonWithTheme::updateDisplayList()
{
    ruvo::ToggleButton::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    g.beginFill(0xE3E8EE, 1);
    g.drawCircle(20, height() / 2, 10);
    g.endFill();
    if (selected()) {
        g.beginFill(Theme::THEME_COLOR_BLUE, 1);
        g.drawCircle(20, height() / 2, 5);
        g.endFill();
    }
}

void ButtonHeader::updateDisplayList()
{
    ruvo::Button::updateDisplayList();
    auto& g = graphics();
    g.clear();
    auto* l = caption();
    const double lx = l ? l->x() : width() / 2;
    const double lw = l ? l->width() : 0;
    g.lineStyle(1, 0xD9DCDE, 1);
    g.moveTo(5, height() / 2);
    g.lineTo(lx - 5, height() / 2);
    g.moveTo(lx + lw + 5, height() / 2);
    g.lineTo(width() - 5, height() / 2);
    g.lineStyle();
}

CusLabel::CusLabel()
{
    setFontSize(15);
}

void FlagLabel::measure()
{
    CusLabel::measure();
    setMeasuredWidth(measuredWidth() + 8);
    setMeasuredHeight(measuredHeight() + 8);
}

void FlagLabel::updateDisplayList()
{
    CusLabel::updateDisplayList();
    if (textField) {
        const double th = std::min(height(), textField->height() + 4);
        textField->setX(4);
        textField->setY((height() - th) / 2);
    }
    auto& g = graphics();
    g.clear();
    g.beginFill(Theme::THEME_COLOR_BLUE, 1);
    g.drawRect(0, 8, 4, height() - 16);
    g.endFill();
}

CusPanel::CusPanel() = default;

void CusPanel::commitProperties()
{
    ruvo::Panel::commitProperties();
    if (auto* h = header()) {
        h->setColor(0xFFFFFF);
        h->setFontSize(14);
        h->setTextAlign(QStringLiteral("center"));
    }
}

void CusPanel::updateDisplayList()
{
    ruvo::Panel::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, Theme::THEME_COLOR_BLUE, 1);
    g.beginFill(Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    g.beginFill(Theme::THEME_COLOR_BLUE, 1);
    g.drawRect(0, 0, width(), headerHeight());
    g.endFill();
    g.lineStyle();
}

FillGroup::FillGroup()
{
    setHeight(200);
}

void FillGroup::setBackgroundColor(unsigned v)
{
    if (v == m_backgroundColor)
        return;
    m_backgroundColor = v;
    invalidateDisplayList();
}

void FillGroup::updateDisplayList()
{
    ruvo::Group::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.beginFill(m_backgroundColor, 1);
    g.drawRoundRect(10, 10, width() - 20, height() - 20, 15, 15);
    g.endFill();
}

} // namespace widgets
