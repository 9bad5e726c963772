#pragma once
// A line of the set-menu contents form: its name and, under it in a smaller
// font, "<number>份   <price>元" as the record holds them; a chosen cell has
// a thicker theme-blue border, an unchosen one a thin grey border, both on
// white.

#include "renderer/HandListRenderer.h"

namespace widgets {

class TurnDishRenderer : public HandListRenderer {
public:
    TurnDishRenderer();
    QString detailText() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Label> m_detail;
};

} // namespace widgets
