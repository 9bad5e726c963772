#pragma once
// One tab of the cooking-request form: a group name and its items.

#include "entity/Record.h"
#include "entity/PosConddtl.h"

namespace model {

#define MODEL_FIELDS_CondstDto(F) \
    F(Text, type, setType)               \
    F(ListOf<PosConddtl>, list, setList)

class CondstDto : public model::Record {
    MODEL_RECORD(CondstDto, model::Record, "com.zarvelle.dto.CondstDto", MODEL_FIELDS_CondstDto)
};

} // namespace model
