#pragma once
// The standard picker cell and the ready-made row and header renderers.
#include <memory>
#include <vector>

#include "renderer/RendererItem.h"
#include "ruvo/component/ItemRenderer.h"
#include "theme/IThemeView.h"

namespace ruvo { class Image; class Label; }

namespace widgets {

// Shared by the cells: data and selection changes ask for their phases.
class ThemedItemRenderer : public ruvo::ItemRenderer, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::ItemRenderer)
public:
    void setData(const rt::Value& v) override { m_data = v; invalidateProperties(); }
    void setSelected(bool v) override
    {
        if (v == m_selected)
            return;
        m_selected = v;
        invalidateDisplayList();
    }
    void setIndex(int v) override
    {
        if (v == m_index)
            return;
        m_index = v;
        invalidateProperties();
    }
    void setLabelField(const QString& v) override { m_labelField = v; invalidateProperties(); }
};

class HandListRenderer : public ThemedItemRenderer {
public:
    HandListRenderer();
    ruvo::Label* label() const { return m_label.get(); }
    // "assets/icon_right_small.png" by default.
    static inline QString arrowPath = QStringLiteral("assets/icon_right_small.png");
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    std::shared_ptr<ruvo::Label> m_label;
    std::shared_ptr<ruvo::Image> m_arrow;
};

class BaseListRenderer : public ThemedItemRenderer {
public:
    ruvo::Label* label() const { return m_label.get(); }
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    std::shared_ptr<ruvo::Label> m_label;
};

class BaseListHeaderRenderer : public ruvo::UIComponent, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    BaseListHeaderRenderer();
protected:
    void createChildren() override;
    void updateDisplayList() override;
    std::shared_ptr<RendererItemHeader> m_title;
};

class CodeListRenderer : public ThemedItemRenderer {
public:
    CodeListRenderer();
    const std::vector<std::shared_ptr<RendererItem>>& columns() const { return m_cols; }
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    virtual bool separator() const { return true; }
    std::vector<std::shared_ptr<RendererItem>> m_cols;
};

class CodeListHeaderRenderer : public ruvo::UIComponent, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    CodeListHeaderRenderer();
    const std::vector<std::shared_ptr<RendererItemHeader>>& columns() const { return m_cols; }
protected:
    void createChildren() override;
    void updateDisplayList() override;
    virtual int columnCount() const { return 3; }
    std::vector<std::shared_ptr<RendererItemHeader>> m_cols;
};

class CodeListOperationRenderer : public CodeListRenderer {
public:
    CodeListOperationRenderer();
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    bool separator() const override { return false; }
private:
    std::shared_ptr<ruvo::Image> m_state;
};

class CodeListOperationHeaderRenderer : public CodeListHeaderRenderer {
protected:
    void updateDisplayList() override;
    int columnCount() const override { return 4; }
};

// Text of a code-list column: the named field, or the datum itself when it is a text.
QString codeListText(const rt::Value& data, const QString& field);

} // namespace widgets
