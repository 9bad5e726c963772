#pragma once

#include <memory>

#include "ruvo/component/Button.h"
#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/IItemRenderer.h"
#include "ruvo/component/ItemRendererOwnerHelper.h"

namespace ruvo {

// A button that serves as a cell: shows its item's labelField (or the item when
// it is text) and fills itself with the selected colour while selected.
class ButtonGroupButton : public Button, public IItemRenderer {
public:
    ButtonGroupButton() = default;

    rt::Value data() const override { return m_data; }
    void setData(const rt::Value& v) override;
    int index() const override { return m_index; }
    void setIndex(int v) override { m_index = v; }
    QString labelField() const override { return m_labelField; }
    void setLabelField(const QString& v) override;
    bool selected() const override { return m_selected; }
    void setSelected(bool v) override;
    UIComponent* rendererComponent() override { return this; }

protected:
    void commitProperties() override;
    void updateDisplayList() override;

private:
    rt::Value m_data;
    QString m_labelField;
    int m_index = 0;
    bool m_selected = false;
};

// One button per item of dataProvider, by default in one row, with the common
// selection rules.
class ButtonGroup : public Group, public SelectionOwner {
public:
    ButtonGroup();
    ~ButtonGroup() override;

    virtual void setDataProvider(const std::shared_ptr<rt::Array>& v);
    const ComponentClass* itemRendererClass() const { return m_itemRendererClass; }
    virtual void setItemRendererClass(const ComponentClass* v);
    QString labelField() const { return m_labelField; }
    virtual void setLabelField(const QString& v);
    void setLayout(const std::shared_ptr<LayoutBase>& layout) override;

    QString ownerName() const override { return name(); }
    rt::EventDispatcher* ownerDispatcher() override { return this; }
    ItemRendererOwnerHelper& helper() { return m_helper; }

protected:
    void commitProperties() override;
    void selectionChanged() override;

private:
    void createButtons();
    void updateButtons();

    const ComponentClass* m_itemRendererClass;
    QString m_labelField = QStringLiteral("label");
    ItemRendererOwnerHelper m_helper;
};

} // namespace ruvo
