/*
 * Shows a module as a picture over its name, with a rounded box behind them while selected. The
 * children are created once, commitProperties fills them from the datum, and updateDisplayList
 * redraws the box and places them for the current size.
 */
#include "renderer/OperationListRenderer.h"

#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/value/Object.h"
#include "theme/Theme.h"

namespace {
// A datum that is not an object, or a null or undefined field, gives empty text.
QString textOf(const rt::Value& item, const QString& field)
{
    const auto o = item.asObject();
    if (!o)
        return QString();
    const rt::Value v = o->get(field);
    return v.isNullOrUndefined() ? QString() : v.toString();
}
} // namespace

OperationListRenderer::OperationListRenderer()
{
    setWidth(85);
    setHeight(80);
}

QString OperationListRenderer::label() const { return label_ ? label_->text() : QString(); }

void OperationListRenderer::createChildren()
{
    widgets::ThemedItemRenderer::createChildren();
    icon_ = rt::make<ruvo::Image>();
    icon_->setWidth(40);
    icon_->setHeight(40);
    icon_->setY(10);
    // Picture and label ignore the mouse so that the cell itself receives the taps.
    icon_->setMouseEnabled(false);
    addChild(icon_);
    label_ = rt::make<ruvo::Label>();
    label_->setFontSize(14);
    label_->setColor(0xFFFFFF);
    label_->setTextAlign(QStringLiteral("center"));
    label_->setHeight(30);
    label_->setMouseEnabled(false);
    addChild(label_);
}

void OperationListRenderer::commitProperties()
{
    widgets::ThemedItemRenderer::commitProperties();
    const QString icon = textOf(m_data, QStringLiteral("icon"));
    // Setting an empty source removes the former picture when the cell is given a datum without an
    // icon.
    if (icon.isEmpty())
        icon_->setSource(ruvo::ImageSource());
    else
        icon_->setSource(icon);
    label_->setText(textOf(m_data, QStringLiteral("label")));
}

void OperationListRenderer::updateDisplayList()
{
    widgets::ThemedItemRenderer::updateDisplayList();
    auto& g = graphics();
    // Drops what was drawn for the previous state, so the box goes away on deselection.
    g.clear();
    // the whole cell takes the taps
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    if (m_selected) {
        g.lineStyle(2, widgets::Theme::OPERATION_SELECT_BORDER_BLUE, 1);
        g.beginFill(widgets::Theme::OPERATION_SELECT_COLOR_BLUE, 0.8);
        // The inset of 1 is half the 2-wide border, which keeps the line within the cell.
        g.drawRoundRect(1, 1, width() - 2, height() - 2, 10, 10);
        g.endFill();
        g.lineStyle();
    }
    icon_->setX((width() - 40) / 2);
    label_->setX(0);
    // At the height of 80 the label starts at 50, just where the picture ends (10 + 40).
    label_->setY(height() - 30);
    label_->setWidth(width());
}
