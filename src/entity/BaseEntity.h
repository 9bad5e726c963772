#pragma once
// Root of the records that are written into JSON when nested (toJson).

#include "entity/Record.h"

namespace model {

#define MODEL_FIELDS_BaseEntity(F)

class BaseEntity : public Record {
    MODEL_RECORD(BaseEntity, Record, "", MODEL_FIELDS_BaseEntity)
};

} // namespace model
