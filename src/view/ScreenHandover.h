#pragma once
// How a screen opened by its registered name takes what its opener hands it.
// The home screen opens the order, split-bill and open-table screens by name
// (they are registered by the views that build them); each such screen class
// registers its handover here, next to its registration in the registry:
//
//   ScreenRegistry::add<OrderView>("OrderView");
//   ScreenHandover::addBill<OrderView>("OrderView");
//
// A bill screen takes `accnt`, `tableNo` and `pcCode` and then its init call
// (`initPage`, or `initPageForCo` for check-out mode where the class has it);
// a table screen takes `tableData` (the table-map row, by field or by
// `setTableData`), an empty `copyTable` where it has one, and `initPage`.
// Without a registered handover nothing is handed over and the opener is
// told so (false), with a trace line.

#include "entity/TableMapRow.h"

#include <QString>

#include <functional>
#include <type_traits>

namespace ruvo {
class UIComponent;
}

namespace views {

struct BillHandover {
    QString accnt;
    QString tableNo;
    QString pcCode;
    bool checkOut = false;   // initPageForCo in place of initPage
};

class ScreenHandover {
public:
    using BillFn = std::function<bool(ruvo::UIComponent&, const BillHandover&)>;
    using TableFn = std::function<bool(ruvo::UIComponent&, const model::TableMapRow&)>;

    static void addBill(const QString& name, BillFn fn);
    static void addTable(const QString& name, TableFn fn);
    // The entry call a module screen takes each time the home rail shows it
    // (its `initPage`, or the variant the screen names).
    using EntryFn = std::function<void(ruvo::UIComponent&)>;
    static void addEntry(const QString& name, EntryFn fn);
    template <class T> static void addEntry(const QString& name)
    {
        addEntry(name, [](ruvo::UIComponent& c) {
            if (auto* t = dynamic_cast<T*>(&c))
                t->initPage();
        });
    }
    // Runs the entry call registered under the name; false (traced) without one.
    static bool enter(const QString& name, ruvo::UIComponent* screen);

    template <class T> static void addBill(const QString& name)
    {
        addBill(name, [](ruvo::UIComponent& c, const BillHandover& b) {
            auto* t = dynamic_cast<T*>(&c);
            if (!t)
                return false;
            t->accnt = b.accnt;
            t->tableNo = b.tableNo;
            t->pcCode = b.pcCode;
            if constexpr (requires { t->initPageForCo(); }) {
                if (b.checkOut) {
                    t->initPageForCo();
                    return true;
                }
            } else if (b.checkOut) {
                return false;
            }
            t->initPage();
            return true;
        });
    }
    template <class T> static void addTable(const QString& name)
    {
        addTable(name, [](ruvo::UIComponent& c, const model::TableMapRow& row) {
            auto* t = dynamic_cast<T*>(&c);
            if (!t)
                return false;
            if constexpr (requires { t->setTableData(row); }) {
                t->setTableData(row);
            } else {
                using Field = std::remove_cvref_t<decltype(t->tableData)>;
                if constexpr (std::is_assignable_v<Field&, model::TableMapRow>)
                    t->tableData = row;
                else
                    t->tableData = Field(row.cells());
            }
            // an ordinary opening: no copy marker left from an earlier copy
            if constexpr (requires { t->copyTable = QString(); })
                t->copyTable = QStringLiteral("");
            t->initPage();
            return true;
        });
    }

    // Hands the bill (or the row) to a screen shown under that name.
    static bool handBill(const QString& name, ruvo::UIComponent* screen, const BillHandover& bill);
    static bool handTable(const QString& name, ruvo::UIComponent* screen, const model::TableMapRow& row);

    static void reset();
};

} // namespace views
