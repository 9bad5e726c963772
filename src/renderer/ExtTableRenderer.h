#pragma once
// A plain table tile for the auxiliary-table picker: the table code and its
// description of a table-map row, a theme-blue face when chosen. It stands
// in for the table map's tile in that picker.

#include "renderer/ThemedItemRenderer.h"

#include <memory>

namespace ruvo { class Label; }

namespace widgets {

class ExtTableRenderer : public ThemedItemRenderer {
public:
    ExtTableRenderer();
    QString codeText() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Label> m_code, m_descript;
};

} // namespace widgets
