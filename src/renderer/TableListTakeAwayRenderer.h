#pragma once
// The tile of one mall bill row (a positional row of the mall list): the
// table number in the middle, the caption on a band along the bottom edge,
// the amount at the top left when it is above 0 and the item-state icon at
// the top right ("1" red, "2" green). Its colours follow the row's state:
// "0" green, "2" orange, "3" violet, any other state grey; a selected tile
// is blue inside a darker blue border.

#include "renderer/ThemedItemRenderer.h"

namespace ruvo {
class Image;
class Label;
}

class TableListTakeAwayRenderer : public widgets::ThemedItemRenderer {
public:
    TableListTakeAwayRenderer();
    void setData(const rt::Value& v) override;

    QString tableText() const;
    QString captionText() const;
    QString amountText() const;
    // The icon file shown ("" for none).
    QString iconFile() const { return m_iconFile; }
    // The colours of the last drawing.
    unsigned bodyColor() const { return m_body; }
    unsigned bandColor() const { return m_band; }
    QString debugText() const override { return tableText(); }

    // The colours of a state that is not selected (tile, band).
    static std::pair<unsigned, unsigned> stateColors(const QString& state);

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Label> m_table, m_caption, m_amount;
    std::shared_ptr<ruvo::Image> m_icon;
    QString m_iconFile;
    unsigned m_body = 0, m_band = 0;
};
