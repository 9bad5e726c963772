/*
 * Declares the tile's stored values, its child parts and the event name for its close icon. Values
 * go through setters so that the matching update pass is requested.
 */
#pragma once
// A payment tile with a close icon that asks for the cancellation of the line.

#include <QString>
#include <memory>

#include "component/CusLabel.h"
#include "ruvo/component/Image.h"
#include "ruvo/core/UIComponent.h"

namespace widgets {

inline const QString COUT_ITEM_EVENT = QStringLiteral("coutItemEvent");

class CheckOutItem : public ruvo::UIComponent {
public:
    // Compared with the note in commitProperties, so a caller that wants the empty look must set
    // exactly this text and leave the price at 0.
    static inline const QString PLACEHOLDER = QStringLiteral("付款方式");
    CheckOutItem();
    QString note() const { return m_note; }
    void setNote(const QString& v) { m_note = v; invalidateProperties(); }
    double price() const { return m_price; }
    void setPrice(double v) { m_price = v; invalidateProperties(); }
    bool selected() const { return m_selected; }
    // Needs only a repaint, as the selection affects the frame colour and none of the children.
    void setSelected(bool v) { if (v == m_selected) return; m_selected = v; invalidateDisplayList(); }

    // This and the next three getters return null until createChildren has run; the tile keeps
    // ownership.
    ruvo::Image* flag() const { return m_flag.get(); }
    CusLabel* noteLabel() const { return m_noteLabel.get(); }
    CusLabel* priceLabel() const { return m_priceLabel.get(); }
    ruvo::Image* closeIcon() const { return m_close.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
private:
    QString m_note;
    double m_price = 0;
    bool m_selected = false;
    std::shared_ptr<ruvo::Image> m_flag, m_close;
    std::shared_ptr<CusLabel> m_noteLabel, m_priceLabel;
};

} // namespace widgets
