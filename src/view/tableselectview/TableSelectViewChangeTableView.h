#pragma once
// The change-table pop-up of the table map: the free tables of the bill's
// outlet, one selectable at a time, and "确定", which moves the bill to the
// chosen table (updateTableNoByAccnt), shows the server's answer, asks the
// server to bring the bill's payments along and raises "changeTableEvent".
// A search clears the choice, so that "确定" never moves the bill to a table
// the operator did not choose among the tiles now shown.

#include "view/tableselectview/TablePickerPanel.h"

#include <QString>

namespace rt {
class Array;
}

namespace views {

class TableSelectViewChangeTableView : public TablePickerPanel {
public:
    static inline const QString CHANGE_TABLE = QStringLiteral("changeTableEvent");

    TableSelectViewChangeTableView();

    // Set by the opener from the selected row: outlet (position 2), table
    // (position 6) and bill (position 10).
    QString currentPcocde;
    QString oldTableNo;
    QString accnt;

    // The free tables as loaded (full rows), the search base.
    std::shared_ptr<rt::Array> freeTables() const { return m_base; }

    void search(const QString& key) override;
    void confirm() override;

protected:
    void load() override;

private:
    std::shared_ptr<rt::Array> m_base;
};

} // namespace views
