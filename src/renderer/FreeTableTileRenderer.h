#pragma once
// The tile of a free table in a table picker: a full table-map row with its
// table code (position 6) and description (position 7) in the colours of a
// free table, in the selection colours while selected. The pickers use it
// until the table map's own tile draws every state and mark.

#include "renderer/TableTileCell.h"

namespace widgets {

class FreeTableTileRenderer : public TableTileCell {
protected:
    void commitProperties() override;
};

} // namespace widgets
