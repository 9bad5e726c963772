#pragma once
// The table assignment of a reservation: the free tables of the
// reservation's outlet and shift, and "确定", which writes the chosen table
// into the reservation (without waiting for the answer), sends
// "resTableEvent" and closes. A search clears the choice, so that "确定"
// never writes a table the operator did not choose among the tiles shown.

#include "view/tableselectview/TablePickerPanel.h"

#include "runtime/value/Value.h"

#include <QString>

#include <vector>

namespace rt {
class Array;
class Object;
}

namespace model {
class TableMapRow;
}

namespace views {

class TableSelectViewResTableView : public TablePickerPanel {
public:
    static inline const QString RES_TABLE_EVENT = QStringLiteral("resTableEvent");

    TableSelectViewResTableView();

    // The reservation row of the opener's list (its id, shift and outlet).
    std::shared_ptr<rt::Object> data;

    // The free tables as loaded (full rows), the search base.
    std::shared_ptr<rt::Array> freeTables() const { return m_base; }

    // An answer of the free-table query shown as the load shows it.
    void loadResult(const rt::Value& answer);

    void search(const QString& key) override;
    void confirm() override;

protected:
    void load() override;

private:
    void showTables(const std::vector<model::TableMapRow>& rows);

    std::shared_ptr<rt::Array> m_base;
};

} // namespace views
