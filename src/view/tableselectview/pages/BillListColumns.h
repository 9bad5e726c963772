#pragma once
// The columns of the bill list: its header (a click on 消费金额, 付款金额 or
// 修改时间 sends BillListSortEvent "billListSortEvent" with the field) and
// its rows.

#include "renderer/TextColumns.h"

namespace views {

const widgets::TextColumns& billListColumns();

class BillListRenderer : public widgets::TextColumnsRenderer {
public:
    BillListRenderer() : widgets::TextColumnsRenderer(billListColumns()) { setHeight(38); }
};

class BillListHeaderRenderer : public widgets::TextColumnsHeader {
public:
    static inline const QString SORT_EVENT = QStringLiteral("billListSortEvent");
    BillListHeaderRenderer();

protected:
    void createChildren() override;
};

} // namespace views
