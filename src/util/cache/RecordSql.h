#pragma once
// Moving record fields in and out of SQLite values, by the field's kind.
// Dates are stored as whole milliseconds since the epoch, yes/no values as
// 1 and 0, texts as text.

#include "entity/Record.h"
#include "runtime/sql/Sql.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

namespace recordsql {

rt::sql::SqlValue toSql(const model::FieldInfo& f, const rt::Value& v);
// Binds v to parameter index of st as toSql(f, v) would be bound, without
// the QVariant in between.
void bindField(rt::sql::Statement& st, int index, const model::FieldInfo& f, const rt::Value& v);
rt::Value fromSql(const model::FieldInfo& f, const rt::sql::SqlValue& v);
// A column value without a field to guide it (rows as plain objects).
rt::Value plainFromSql(const rt::sql::SqlValue& v);

// The slot of the field that a result column fills: the property of that
// exact name, else one whose name matches without regard to case; -1 for
// none.
int slotForColumn(const model::RecordInfo& info, const QString& column);

// Maps each column of a statement's result to a slot (or -1).
std::vector<int> columnSlots(const model::RecordInfo& info, const rt::sql::Statement& st);

// A new record filled from the current row of st.
std::shared_ptr<model::Record> recordFromRow(const model::RecordInfo& info, const rt::sql::Statement& st,
                                             const std::vector<int>& fieldSlots);

// Runs st (values already bound) and turns every row into a record of
// info; nullptr when there is no row.
std::shared_ptr<rt::Array> recordsFromStatement(const model::RecordInfo& info, rt::sql::Statement& st);

// Runs st and gives each row as an anonymous object keyed by column name;
// nullptr when there is no row.
std::shared_ptr<rt::Array> objectsFromStatement(rt::sql::Statement& st);

QVector<rt::sql::SqlValue> toSqlValues(const std::vector<rt::Value>& values);
rt::sql::SqlValue plainToSql(const rt::Value& v);

} // namespace recordsql
