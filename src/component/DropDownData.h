#pragma once
// The entries of the drop-down fields and panels, and the queries that fill them.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "component/WidgetServices.h"
#include "ruvo/component/IItemRenderer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Value.h"

namespace widgets {

// Entries {code, descript} from result rows (arrays of cells).
std::shared_ptr<rt::Array> codeRowsFromResult(const rt::Value& rows);
// Runs `sql` through WidgetServices and hands the rows to `onRows`, unless the
// widget owning `alive` has gone (or flagged itself dead) by the time they come.
void fetchRows(const QString& sql, const std::shared_ptr<bool>& alive,
               std::function<void(const rt::Value&)> onRows);
// The entry at `i` / the entries at `indices` (out-of-range ones skipped); empty without data.
rt::Value entryAt(const std::shared_ptr<rt::Array>& data, int i);
std::vector<rt::Value> entriesAt(const std::shared_ptr<rt::Array>& data, const ruvo::IndexVector& indices);
// The label of an entry: its labelField, the decimal text of a number, or the entry as text.
QString entryLabel(const rt::Value& entry, const QString& labelField);

// Sends one query; only the answer to the latest one reaches the panel.
template <class P>
void query(P* panel, const QString& sql, unsigned& counter, const std::shared_ptr<bool>& alive)
{
    if (sql.isEmpty())
        return;
    const unsigned no = ++counter;
    std::weak_ptr<bool> weak = alive;
    WidgetServices::get().getDataBySql(
        sql,
        [panel, weak, no](const rt::Value& rows) {
            if (auto a = weak.lock(); a && *a)
                panel->getResult(rows, no);
        },
        {});
}

} // namespace widgets
