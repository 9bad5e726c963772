#pragma once
// Identifier and scope fields of every server row.

#include "entity/BaseEntity.h"

namespace model {

#define MODEL_FIELDS_EntityInfo(F)              \
    F(Text, id, setId, absent, model::Id)       \
    F(Text, hotelGroupId, setHotelGroupId, "0") \
    F(Text, hotelId, setHotelId, "0")

class EntityInfo : public BaseEntity {
    MODEL_RECORD(EntityInfo, BaseEntity, "", MODEL_FIELDS_EntityInfo)
};

} // namespace model
