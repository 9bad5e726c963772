#pragma once
// A line of a guest's special requests: the request's name in bold on the
// left, its remark beside it taking the rest of the width; the theme blue on
// the chosen line, a grey rule along its foot. A line without a record shows
// nothing.

#include "renderer/TabularRow.h"

namespace views {

class PmsQuerySpecialsRenderer : public widgets::TabularRow {
public:
    static constexpr double NAME_WIDTH = 150;
    static constexpr double HEIGHT = 46;

    PmsQuerySpecialsRenderer();

protected:
    void createChildren() override;
    void commitProperties() override;
    void layoutCells(double width, double height) override;
};

} // namespace views
