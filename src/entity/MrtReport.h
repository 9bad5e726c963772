/*
 * Defines a record holding a code and its report text, with the user and time stamps inherited
 * from OperationInfo.
 */
#pragma once
// A report template.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_MrtReport(F) \
    F(Text, code, setCode)                 \
    F(Text, reportString, setReportString)

class MrtReport : public OperationInfo {
    MODEL_RECORD(MrtReport, OperationInfo, "com.zarvelle.entity.MrtReport", MODEL_FIELDS_MrtReport)
    MODEL_INDEXES(MrtReport, {"index_1", "hotelGroupId,hotelId,code"})
};

} // namespace model
