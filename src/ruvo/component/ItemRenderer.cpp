/*
 * Gives list cells a default size, a themed box and, in the default renderer, a label filling the
 * cell. New data goes through the property pass, which rewrites the text, while a selection change
 * needs just a repaint in another colour.
 */
#include "ruvo/component/ItemRenderer.h"

#include "ruvo/component/Label.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/core/ThemeBox.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/value/Object.h"

namespace ruvo {

QString itemLabelText(const rt::Value& item, const QString& labelField)
{
    // An item that converts to false gets an empty label.
    if (!item.toBool())
        return QString();
    if (!labelField.isEmpty()) {
        if (auto o = item.asObject(); o && o->has(labelField))
            return o->get(labelField).toString();
    }
    // Also reached when the named property is missing, so the item's own text is the fallback.
    return item.toString();
}

void ItemRenderer::measure()
{
    setMeasuredWidth(100);
    setMeasuredHeight(40);
}

void ItemRenderer::drawSurface(unsigned fillColor)
{
    auto& g = graphics();
    g.clear();
    drawThemeBox(g, width(), height(), fillColor);
}

void ItemRenderer::updateDisplayList()
{
    UIComponent::updateDisplayList();
    drawSurface(RuvoUI::themeBackgroundColor);
}

void DefaultItemRenderer::setData(const rt::Value& v)
{
    // The kind is compared too, so equal values of different kinds still refresh the label.
    if (v == m_data && v.kind() == m_data.kind())
        return;
    m_data = v;
    invalidateProperties();
}

void DefaultItemRenderer::setSelected(bool v)
{
    if (v == m_selected)
        return;
    m_selected = v;
    invalidateDisplayList();
}

void DefaultItemRenderer::createChildren()
{
    ItemRenderer::createChildren();
    labelDisplay = rt::make<Label>();
    addChild(labelDisplay);
}

void DefaultItemRenderer::commitProperties()
{
    ItemRenderer::commitProperties();
    if (labelDisplay)
        labelDisplay->setText(itemLabelText(m_data, m_labelField));
}

void DefaultItemRenderer::updateDisplayList()
{
    // Skips ItemRenderer's version, which would first paint the unselected background.
    UIComponent::updateDisplayList();
    if (labelDisplay) {
        labelDisplay->setWidth(width());
        labelDisplay->setHeight(height());
    }
    drawSurface(m_selected ? RuvoUI::themeSelectedColor : RuvoUI::themeBackgroundColor);
}

} // namespace ruvo
