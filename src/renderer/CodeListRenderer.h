#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "renderer/RendererItem.h"
#include "renderer/ThemedItemRenderer.h"

namespace rt { class Value; }

namespace widgets {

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

// Text of a code-list column: the named field, or the datum itself when it is a text.
QString codeListText(const rt::Value& data, const QString& field);

} // namespace widgets
