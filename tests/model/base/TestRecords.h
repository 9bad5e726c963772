/*
 * Defines three records whose fields are listed once in a macro taking F, which MODEL_RECORD
 * expands into accessors, field table and alias. Entry order is part of the contract: the JSON
 * tests compare whole strings whose members follow it.
 */
#pragma once
// Small records used by the mechanism tests: one field of every kind.

#include "entity/BaseEntity.h"
#include "entity/OperationInfo.h"

namespace model::test {

// The trailing underscore avoids the C++ keyword; by name and in JSON the property is "operator".
// itemNum is transient: written to JSON, kept off the wire.
#define MODEL_FIELDS_KindsEntity(F)                 \
    F(Text, text, setText)                          \
    F(Decimal, amount, setAmount)                   \
    F(Int, count, setCount)                         \
    F(Number, ratio, setRatio)                      \
    F(Bool, flagged, setFlagged)                    \
    F(DateTime, when, setWhen)                      \
    F(Bytes, blob, setBlob)                         \
    F(List, items, setItems)                        \
    F(Rec<KindsEntity>, child, setChild)            \
    F(Any, extra, setExtra)                         \
    F(Text, operator_, setOperator)                 \
    F(Int, itemNum, setItemNum, 0, model::Transient)

class KindsEntity : public BaseEntity {
    MODEL_RECORD(KindsEntity, BaseEntity, "com.zarvelle.test.KindsEntity", MODEL_FIELDS_KindsEntity)
};

// A record outside the BaseEntity tree (not nested in JSON).
#define MODEL_FIELDS_PlainBundle(F) F(Text, note, setNote, "n")

class PlainBundle : public Record {
    MODEL_RECORD(PlainBundle, Record, "com.zarvelle.test.PlainBundle", MODEL_FIELDS_PlainBundle)
};

#define MODEL_FIELDS_IndexedRow(F) F(Text, code, setCode)

// index_1 mixes two inherited columns with the record's own code.
class IndexedRow : public OperationInfo {
    MODEL_RECORD(IndexedRow, OperationInfo, "com.zarvelle.test.IndexedRow", MODEL_FIELDS_IndexedRow)
    MODEL_INDEXES(IndexedRow, {"index_1", "hotelGroupId,hotelId,code"}, {"index_2", "code"})
};

} // namespace model::test
