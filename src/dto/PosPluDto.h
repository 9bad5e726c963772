#pragma once
// The menu bundle of a workstation: its outlets' items in `list1`.

#include "entity/Record.h"
#include "entity/PosPluAll.h"

namespace model {

#define MODEL_FIELDS_PosPluDto(F) \
    F(ListOf<PosPluAll>, list1, setList1) \
    F(List, list2, setList2)

class PosPluDto : public model::Record {
    MODEL_RECORD(PosPluDto, model::Record, "com.zarvelle.dto.PosPluDto", MODEL_FIELDS_PosPluDto)
};

} // namespace model
