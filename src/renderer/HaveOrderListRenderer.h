#pragma once
// The ordered-line cell: one line of a bill, sent (PosDetail) or unsent
// (PosOrder), with its running number, name, cooking note, quantity and
// price, amount and one flag tag. Unsent lines are red; a line held back from
// the kitchen ticket has a stroke across its number.

#include <QString>
#include <memory>

#include "renderer/ThemedItemRenderer.h"

namespace ruvo {
class Label;
}

namespace widgets {

class HaveOrderListRendererFlag;

class HaveOrderListRenderer : public ThemedItemRenderer {
public:
    // The shared columns of the cell and its header row.
    static constexpr double NUMBER_WIDTH = 40;
    static constexpr double NAME_WIDTH = 150;
    static constexpr double QUANTITY_WIDTH = 50;

    HaveOrderListRenderer();

    // What the row shows, as the operator reads it.
    QString numberText() const;
    QString nameText() const;
    QString cookText() const;
    QString quantityText() const;
    QString amountText() const;
    QString flagText() const;   // "" without a tag
    bool unsent() const { return m_unsent; }
    bool noTicketStroke() const { return m_noTicket; }

    // The name shown for a line: "**" before a set-menu component, seven
    // blanks before an indented line, else the name itself.
    static QString nameOf(const rt::Value& line);
    // The amount shown: the line's amount, or number × price with two
    // decimals for a package detail when `packageDetailAmount` is on.
    static QString amountOf(const rt::Value& line, bool packageDetailAmount);

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Label> m_number, m_name, m_cook, m_quantity, m_amount;
    std::shared_ptr<HaveOrderListRendererFlag> m_flag;
    bool m_unsent = false;
    bool m_noTicket = false;
};

} // namespace widgets
