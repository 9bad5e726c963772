#pragma once
// Start values that a field table cannot give: the moment a record is made,
// new empty records and empty lists. A record class holds one of these as a
// member, so they are set by every constructor after the field defaults.

#include "entity/Record.h"
#include "runtime/time/Clock.h"

#include <initializer_list>
#include <utility>

namespace model {

// Date fields that start as the moment the record is made (the process clock,
// so a test clock decides it).
class CreationStamp {
public:
    CreationStamp(Record& record, std::initializer_list<int> fieldSlots)
    {
        const rt::Value now{rt::Clock::wall()};
        for (int slot : fieldSlots)
            record.setFieldValue(slot, now);
    }
};

// Record fields that start as a new empty record of their class.
class NewRecords {
public:
    NewRecords(Record& record, std::initializer_list<std::pair<int, const RecordInfo& (*)()>> fieldSlots)
    {
        for (const auto& [slot, info] : fieldSlots)
            record.setFieldValue(slot, rt::Value(std::static_pointer_cast<rt::Object>(info().create())));
    }
};

// List fields that start as an empty list.
class EmptyLists {
public:
    EmptyLists(Record& record, std::initializer_list<int> fieldSlots)
    {
        for (int slot : fieldSlots)
            record.setFieldValue(slot, rt::Value(std::make_shared<rt::Array>()));
    }
};

} // namespace model
