#pragma once
// The version of one cached table (`entityName` is its wire alias).

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_CodeCache(F) \
    F(Text, entityName, setEntityName)   \
    F(Text, flexService, setFlexService) \
    F(Text, flexMethod, setFlexMethod)

class CodeCache : public OperationInfo {
    MODEL_RECORD(CodeCache, OperationInfo, "com.zarvelle.entity.CodeCache", MODEL_FIELDS_CodeCache)
    MODEL_INDEXES(CodeCache, {"index_1", "hotelGroupId,hotelId,modifyDatetime"}, {"index_2", "hotelGroupId,hotelId,entityName"})
};

} // namespace model
