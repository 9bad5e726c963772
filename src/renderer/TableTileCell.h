#pragma once
// What the table tiles of the pickers share: a 100 x 100 rounded tile with
// the table code large in the middle and the description in a 25-high band
// along the bottom edge, in a body and a band colour; a selected tile is one
// rounded rectangle in the selection colours. Subclasses pick the texts and
// the colours from their data.

#include "renderer/ThemedItemRenderer.h"

#include <memory>

namespace ruvo {
class Label;
}

namespace widgets {

class TableTileCell : public ThemedItemRenderer {
public:
    TableTileCell();
    QString codeText() const;
    QString descriptText() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;
    void setTexts(const QString& code, const QString& descript);
    void setColours(unsigned body, unsigned band);
    // Whether the tile is drawn in the selection colours.
    virtual bool drawnSelected() const { return m_selected; }

private:
    std::shared_ptr<ruvo::Label> m_code, m_descript;
    unsigned m_body = 0, m_band = 0;
};

} // namespace widgets
