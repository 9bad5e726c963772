#pragma once
// A pop-up or screen reached through the screen registry whose opener sets
// its public fields by their names in the documents ("data", "isLink",
// "accnt", ...) and then runs its init operation by name ("initPage",
// "getCondDate"). Openers that know the class set the fields directly; an
// opener that reaches it by name only opens it when it takes its fields.

#include "runtime/value/Value.h"

#include <QString>

class IOpenerFields {
public:
    virtual ~IOpenerFields() = default;
    // Sets a public field; false when the class has no field of that name.
    virtual bool setOpenerField(const QString& name, const rt::Value& value) = 0;
    // Runs a public operation without arguments; false when it has none of that name.
    virtual bool runOpenerOperation(const QString& name) = 0;
};
