#pragma once
// The header rows and row cells of the property-management query page's
// lists, one pair per list over its column set (PmsQueryColumns). A row
// shows the named fields of its record and nothing for a field it lacks; a
// cell without a record shows nothing at all. The linked folios show their
// relation in bold and the room in red.

#include "view/pmsview/PmsQueryColumns.h"

namespace views {

#define POS_PMS_QUERY_CELLS(Header, Row, columns)                                                                    \
    class Header : public widgets::TextColumnsHeader {                                                               \
    public:                                                                                                          \
        Header() : widgets::TextColumnsHeader(pmsquery::columns()) { setHeight(35); }                                \
    };                                                                                                               \
    class Row : public widgets::TextColumnsRenderer {                                                                \
    public:                                                                                                          \
        Row() : widgets::TextColumnsRenderer(pmsquery::columns(), 12) { setHeight(40); }                             \
    };

POS_PMS_QUERY_CELLS(PmsQuearyHeaderRenderer, PmsQuearyRenderer, accountColumns)
POS_PMS_QUERY_CELLS(PmsQuearyGuestHeaderRenderer, PmsQuearyGuestRenderer, guestColumns)
POS_PMS_QUERY_CELLS(PmsQuearyCardHeaderRenderer, PmsQuearyCardRenderer, cardColumns)
POS_PMS_QUERY_CELLS(ArSignHeaderRenderer, ArSignQuearyRenderer, signColumns)
#undef POS_PMS_QUERY_CELLS

class FoRelationHeaderRenderer : public widgets::TextColumnsHeader {
public:
    FoRelationHeaderRenderer() : widgets::TextColumnsHeader(pmsquery::relationColumns()) { setHeight(35); }
};

class FoRelationQuearyRenderer : public widgets::TextColumnsRenderer {
public:
    FoRelationQuearyRenderer() : widgets::TextColumnsRenderer(pmsquery::relationColumns(), 12) { setHeight(40); }

protected:
    void commitProperties() override
    {
        widgets::TextColumnsRenderer::commitProperties();
        if (!m_cells.empty())
            m_cells.front()->setBold(true);
    }
};

} // namespace views
