#pragma once

#include <memory>

#include "ruvo/component/IItemRenderer.h"
#include "ruvo/core/UIComponent.h"

namespace ruvo {

class Label;

// The base cell: stores its four properties (invalidating nothing) and draws a
// bordered face.
class ItemRenderer : public UIComponent, public IItemRenderer {
public:
    ItemRenderer() = default;

    rt::Value data() const override { return m_data; }
    void setData(const rt::Value& v) override { m_data = v; }
    int index() const override { return m_index; }
    void setIndex(int v) override { m_index = v; }
    QString labelField() const override { return m_labelField; }
    void setLabelField(const QString& v) override { m_labelField = v; }
    bool selected() const override { return m_selected; }
    void setSelected(bool v) override { m_selected = v; }
    UIComponent* rendererComponent() override { return this; }

protected:
    void measure() override;
    void updateDisplayList() override;
    void drawSurface(unsigned fillColor);

    rt::Value m_data;
    int m_index = 0;
    QString m_labelField = QStringLiteral("label");
    bool m_selected = false;
};

// A text cell: shows the item's `labelField` property, or the item's own text.
class DefaultItemRenderer : public ItemRenderer {
public:
    DefaultItemRenderer() = default;

    void setData(const rt::Value& v) override;
    void setSelected(bool v) override;

    Label* label() const { return labelDisplay.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

    std::shared_ptr<Label> labelDisplay;
};

// The text of an item under a label field, as the text cells show it.
QString itemLabelText(const rt::Value& item, const QString& labelField);

} // namespace ruvo
