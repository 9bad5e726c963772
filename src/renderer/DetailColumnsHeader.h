#pragma once
// The header row of a detail list: one title per column.

#include "renderer/TabularHeader.h"
#include "renderer/DetailColumns.h"

namespace widgets {

class DetailColumnsHeader : public TabularHeader {
public:
    explicit DetailColumnsHeader(const DetailColumns& columns);

protected:
    void createChildren() override;
    void layoutCells(double width, double height) override;

private:
    const DetailColumns& m_columns;
};

} // namespace widgets
