/*
 * Binds each field name to a callback that converts the incoming value, to text or to a typed
 * record, and passes it on to the payment form.
 */
#include "view/checkoutview/CheckOutFormFields.h"

#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "view/checkoutview/IModeView.h"

namespace views {

void addCheckOutFields(OpenerFieldTable& table, ICheckOutForm& form)
{
    // The callbacks copy this pointer, so the form must outlive any use of the table's entries.
    ICheckOutForm* f = &form;
    table.field(QStringLiteral("amount"), [f](const rt::Value& v) { f->setAmount(OpenerFieldTable::textOf(v)); });
    table.field(QStringLiteral("accnts"), [f](const rt::Value& v) { f->setAccnts(OpenerFieldTable::textOf(v)); });
    table.field(QStringLiteral("accnt"), [f](const rt::Value& v) { f->setAccnt(OpenerFieldTable::textOf(v)); });
    table.field(QStringLiteral("tableNo"), [f](const rt::Value& v) { f->setTableNo(OpenerFieldTable::textOf(v)); });
    table.field(QStringLiteral("pm"), [f](const rt::Value& v) { f->setPm(v.as<model::PosMaster>()); });
    table.field(QStringLiteral("ta"), [f](const rt::Value& v) { f->setTa(v.as<model::CodeTransaction>()); });
}

} // namespace views
