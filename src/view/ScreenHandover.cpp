/*
 * Keeps three tables from screen names to functions, for bills, table rows and plain entry.
 * Screens register first; an opener then passes a name and the shown screen, and the matching
 * function fills and starts it.
 */
#include "view/ScreenHandover.h"

#include "runtime/core/Trace.h"
#include "ruvo/core/UIComponent.h"

#include <QHash>

namespace views {

namespace {
QHash<QString, ScreenHandover::BillFn>& bills()
{
    static QHash<QString, ScreenHandover::BillFn> h;
    return h;
}
QHash<QString, ScreenHandover::TableFn>& tables()
{
    static QHash<QString, ScreenHandover::TableFn> h;
    return h;
}

// Shared by bills and table rows. A null screen returns false without a trace line.
template <class Map, class Arg>
bool hand(Map& map, const QString& name, ruvo::UIComponent* screen, const Arg& arg)
{
    if (!screen)
        return false;
    const auto it = map.constFind(name);
    // The function runs only if the name was found. Its own false, for a screen of another class
    // or a check-out it does not support, is treated like a missing registration.
    if (it == map.constEnd() || !(*it)(*screen, arg)) {
        rt::trace(QStringLiteral("screen %1 takes no handover: nothing is handed over").arg(name));
        return false;
    }
    return true;
}
QHash<QString, ScreenHandover::EntryFn>& entries()
{
    static QHash<QString, ScreenHandover::EntryFn> h;
    return h;
}
} // namespace

// Registering a name again replaces the earlier function, here and in the two tables below.
void ScreenHandover::addEntry(const QString& name, EntryFn fn) { entries().insert(name, std::move(fn)); }

bool ScreenHandover::enter(const QString& name, ruvo::UIComponent* screen)
{
    if (!screen)
        return false;
    const auto it = entries().constFind(name);
    if (it == entries().constEnd()) {
        rt::trace(QStringLiteral("screen %1 takes no entry call").arg(name));
        return false;
    }
    (*it)(*screen);
    // Entry functions return nothing, so true means that one was called, not that the screen's
    // type matched.
    return true;
}

void ScreenHandover::addBill(const QString& name, BillFn fn) { bills().insert(name, std::move(fn)); }
void ScreenHandover::addTable(const QString& name, TableFn fn) { tables().insert(name, std::move(fn)); }

bool ScreenHandover::handBill(const QString& name, ruvo::UIComponent* screen, const BillHandover& bill)
{
    return hand(bills(), name, screen, bill);
}

bool ScreenHandover::handTable(const QString& name, ruvo::UIComponent* screen, const model::TableMapRow& row)
{
    return hand(tables(), name, screen, row);
}

void ScreenHandover::reset()
{
    bills().clear();
    tables().clear();
    entries().clear();
}

} // namespace views
