/*
 * Converts values between runtime records and SQLite, with the field's kind deciding the stored
 * form and the value's own kind used where no field is known. On the way in, toSql and bindField
 * apply the same rules, one giving a QVariant and the other binding directly to a statement. On
 * the way out, columnSlots matches result columns to fields once per statement, and recordFromRow
 * then fills a record from each row through fieldFromColumn, which leaves the less direct cases to
 * fromSql. A change to how a kind is stored has to be made in toSql, bindField, fromSql and
 * fieldFromColumn together, or written rows will read back differently.
 */
#include "util/cache/RecordSql.h"

#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Object.h"
#include "util/DateUtils.h"

#include <cmath>

namespace recordsql {

using model::FieldKind;
using rt::sql::SqlValue;

// Chooses the stored form from the value alone, for query parameters and for fields whose kind has
// no case of its own. Kinds not listed, such as plain objects, become SQL null without an error.
SqlValue plainToSql(const rt::Value& v)
{
    switch (v.kind()) {
    case rt::Value::Kind::Undefined:
    case rt::Value::Kind::Null:
        return {};
    case rt::Value::Kind::Bool:
        // Integers and yes/no values are always wrapped as qlonglong, because the reading side
        // recognises whole numbers by the LongLong type id.
        return QVariant::fromValue<qlonglong>(v.asBool() ? 1 : 0);
    case rt::Value::Kind::Int:
        return QVariant::fromValue<qlonglong>(v.asInt());
    case rt::Value::Kind::Number:
        return std::isnan(v.asNumber()) ? SqlValue() : SqlValue(v.asNumber());
    case rt::Value::Kind::String:
        return SqlValue(v.asString());
    case rt::Value::Kind::Date: {
        const double ms = v.dateMs();
        // A date is stored as milliseconds and keeps no mark of being one. Read back through
        // plainFromSql it is a number; only a DateTime field turns it into a date again.
        return std::isnan(ms) ? SqlValue() : QVariant::fromValue<qlonglong>(static_cast<qlonglong>(ms));
    }
    case rt::Value::Kind::Bytes:
        return v.asBytes() ? SqlValue(v.asBytes()->data()) : SqlValue();
    case rt::Value::Kind::Xml:
        return SqlValue(v.xmlText());
    default:
        return {};
    }
}

// The field's kind wins over the value's: the number 12 in a Text field is stored as the text
// "12", and a text in an Int field goes through toInt. Text, Decimal, DateTime and Bytes fields
// can hold null, while Int and Bool fields always store a number.
SqlValue toSql(const model::FieldInfo& f, const rt::Value& v)
{
    switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::Decimal:
        if (v.isNullOrUndefined())
            return {};
        if (v.isString())
            return SqlValue(v.asString());
        return SqlValue(v.toString());
    case FieldKind::Int:
        return QVariant::fromValue<qlonglong>(v.toInt());
    case FieldKind::Number: {
        const double d = v.toNumber();
        // NaN is stored as null, and fromSql gives NaN for a null in a Number field, so a missing
        // number survives the round trip.
        return std::isnan(d) ? SqlValue() : SqlValue(d);
    }
    case FieldKind::Bool:
        return QVariant::fromValue<qlonglong>(v.toBool() ? 1 : 0);
    case FieldKind::DateTime:
        if (v.isDate()) {
            const double ms = v.dateMs();
            return std::isnan(ms) ? SqlValue() : QVariant::fromValue<qlonglong>(static_cast<qlonglong>(ms));
        }
        // Only a real date value is stored. A date written as text is not parsed here and becomes
        // null.
        return {};
    case FieldKind::Bytes:
        return v.isBytes() && v.asBytes() ? SqlValue(v.asBytes()->data()) : SqlValue();
    default:
        return plainToSql(v);
    }
}

// Each case has to agree with its twin in toSql, since a row may be written through either path
// and is read back by the same code.
void bindField(rt::sql::Statement& st, int index, const model::FieldInfo& f, const rt::Value& v)
{
    switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::Decimal:
        if (v.isNullOrUndefined())
            return st.bindNull(index);
        if (v.isString())
            return st.bindText(index, v.asString());
        return st.bindText(index, v.toString());
    case FieldKind::Int:
        return st.bindInt64(index, v.toInt());
    case FieldKind::Number: {
        const double d = v.toNumber();
        return std::isnan(d) ? st.bindNull(index) : st.bindDouble(index, d);
    }
    case FieldKind::Bool:
        return st.bindInt64(index, v.toBool() ? 1 : 0);
    case FieldKind::DateTime: {
        // A value that is not a date is given NaN as its instant, so that it and an invalid date
        // both end in the one null test below.
        const double ms = v.isDate() ? v.dateMs() : std::nan("");
        return std::isnan(ms) ? st.bindNull(index) : st.bindInt64(index, static_cast<qint64>(ms));
    }
    case FieldKind::Bytes:
        if (v.isBytes() && v.asBytes())
            return st.bindBlob(index, v.asBytes()->data());
        return st.bindNull(index);
    default:
        // Kinds without a case take the slower way through a QVariant, which keeps them the same
        // as the default case of toSql.
        return st.bind(index, plainToSql(v));
    }
}

namespace {

// Whole numbers are printed from the 64-bit value and not through a double, which would lose
// digits above 2^53: 9007199254740993 keeps its final 3.
QString numberText(const SqlValue& v)
{
    if (v.typeId() == QMetaType::LongLong)
        return QString::number(v.toLongLong());
    return rt::Value::numberToString(v.toDouble());
}

bool isNumberVariant(const SqlValue& v)
{
    return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double;
}

} // namespace

// With no field to consult, the column's storage type decides. Yes/no values therefore come back
// as 1 or 0 and dates as their millisecond number.
rt::Value plainFromSql(const SqlValue& v)
{
    if (!v.isValid() || v.isNull())
        return rt::Value::null();
    switch (v.typeId()) {
    case QMetaType::LongLong: {
        const qlonglong n = v.toLongLong();
        // A whole number that fits an int stays an int and a larger one becomes a double:
        // 2147483647 is kept as Int, 2147483648 becomes Number.
        if (n >= INT_MIN && n <= INT_MAX)
            return rt::Value(static_cast<int>(n));
        return rt::Value(static_cast<double>(n));
    }
    case QMetaType::Double:
        return rt::Value(v.toDouble());
    case QMetaType::QByteArray:
        return rt::Value::bytes(v.toByteArray());
    default:
        return rt::Value(v.toString());
    }
}

// Accepts more storage types than toSql writes, so a number found in a text column or a text found
// in a number column is still converted. A null becomes 0 for Int, NaN for Number, false for Bool
// and null for Text, Decimal, DateTime and Bytes.
rt::Value fromSql(const model::FieldInfo& f, const SqlValue& v)
{
    const bool null = !v.isValid() || v.isNull();
    switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::Decimal:
        if (null)
            return rt::Value::null();
        if (isNumberVariant(v))
            return rt::Value(numberText(v));
        if (v.typeId() == QMetaType::QByteArray)
            return rt::Value(QString::fromUtf8(v.toByteArray()));
        return rt::Value(v.toString());
    case FieldKind::Int:
        if (null)
            return rt::Value(0);
        if (v.typeId() == QMetaType::LongLong)
            return rt::Value(rt::Value::toInt32(double(v.toLongLong())));
        if (v.typeId() == QMetaType::Double)
            return rt::Value(rt::Value::toInt32(v.toDouble()));
        return rt::Value(rt::Value::toInt32(rt::Value::stringToNumber(v.toString())));
    case FieldKind::Number:
        if (null)
            return rt::Value(std::nan(""));
        if (isNumberVariant(v))
            return rt::Value(v.toDouble());
        return rt::Value(rt::Value::stringToNumber(v.toString()));
    case FieldKind::Bool: {
        if (null)
            return rt::Value(false);
        if (isNumberVariant(v))
            return rt::Value(v.toDouble() != 0);
        // Text counts as false when it is blank, "false" or "0", ignoring case and outer spaces. "
        // False " is false, but "no" is true.
        const QString s = v.toString().trimmed().toLower();
        return rt::Value(!(s.isEmpty() || s == QLatin1String("false") || s == QLatin1String("0")));
    }
    case FieldKind::DateTime: {
        if (null)
            return rt::Value::null();
        if (isNumberVariant(v))
            return rt::Value::dateFromMs(v.toDouble());
        const QString s = v.toString();
        // Numbers were taken as epoch milliseconds above. Text is tried as an ISO date first, then
        // with the application's own parser, and gives null when neither can read it.
        QDateTime d = QDateTime::fromString(s, Qt::ISODateWithMs);
        if (!d.isValid())
            d = DateUtils::parseDateString(s);
        return d.isValid() ? rt::Value(d) : rt::Value::null();
    }
    case FieldKind::Bytes:
        if (null)
            return rt::Value::null();
        if (v.typeId() == QMetaType::QByteArray)
            return rt::Value::bytes(v.toByteArray());
        return rt::Value::bytes(v.toString().toUtf8());
    default:
        return plainFromSql(v);
    }
}

int slotForColumn(const model::RecordInfo& info, const QString& column)
{
    if (const model::FieldInfo* f = info.field(column))
        return f->slot;
    // Reached only when no property has the exact name. If several names differ only in case, the
    // first one in fields() order gets the column.
    for (const model::FieldInfo& f : info.fields())
        if (f.name.compare(column, Qt::CaseInsensitive) == 0)
            return f.slot;
    return -1;
}

// Entry i belongs to result column i. Working this out once spares a search by name for every row.
std::vector<int> columnSlots(const model::RecordInfo& info, const rt::sql::Statement& st)
{
    std::vector<int> fieldSlots;
    const int n = st.columnCount();
    fieldSlots.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        fieldSlots.push_back(slotForColumn(info, st.columnName(i)));
    return fieldSlots;
}

namespace {

// One column of the current row into a field, as fromSql does, without the
// QVariant in between.
rt::Value fieldFromColumn(const model::FieldInfo& f, const rt::sql::Statement& st, int i)
{
    using T = rt::sql::Statement::Type;
    // The column's storage type is looked at first, so that the common cases can be read straight
    // from the statement. Each shortcut must give what fromSql would give for the same column.
    const T t = st.columnType(i);
    switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::Decimal:
        switch (t) {
        case T::Null: return rt::Value::null();
        case T::Integer: return rt::Value(QString::number(st.int64At(i)));
        case T::Real: return rt::Value(rt::Value::numberToString(st.doubleAt(i)));
        default: return rt::Value(st.textAt(i));
        }
    case FieldKind::DateTime:
        if (t == T::Integer)
            return rt::Value::dateFromMs(double(st.int64At(i)));
        return fromSql(f, st.value(i));
    case FieldKind::Int:
        if (t == T::Integer)
            return rt::Value(rt::Value::toInt32(double(st.int64At(i))));
        return fromSql(f, st.value(i));
    default:
        return fromSql(f, st.value(i));
    }
}

} // namespace

// Needs fieldSlots made by columnSlots for this same info and statement, and a statement standing
// on a row. Fields that no column fills keep the value info.create() gave them.
std::shared_ptr<model::Record> recordFromRow(const model::RecordInfo& info, const rt::sql::Statement& st,
                                             const std::vector<int>& fieldSlots)
{
    auto rec = info.create();
    if (!rec)
        throw std::runtime_error("cannot create a record of " + info.name.toStdString());
    const auto& fields = info.fields();
    for (size_t i = 0; i < fieldSlots.size(); ++i) {
        const int slot = fieldSlots[i];
        if (slot < 0)
            continue;
        // The slot serves both as the record's field number and as the index into info.fields(),
        // so a field's slot has to equal its position in that list.
        rec->setFieldValue(slot, fieldFromColumn(fields[size_t(slot)], st, int(i)));
    }
    return rec;
}

std::shared_ptr<rt::Array> recordsFromStatement(const model::RecordInfo& info, rt::sql::Statement& st)
{
    const std::vector<int> fieldSlots = columnSlots(info, st);
    std::shared_ptr<rt::Array> out;
    while (st.step()) {
        // The array is made at the first row, which is how an empty result stays nullptr; callers
        // test for that and not for an empty array.
        if (!out)
            out = rt::Array::make();
        out->push(rt::Value(recordFromRow(info, st, fieldSlots)));
    }
    return out;
}

std::shared_ptr<rt::Array> objectsFromStatement(rt::sql::Statement& st)
{
    std::shared_ptr<rt::Array> out;
    const int n = st.columnCount();
    QStringList names;
    // The names are the same for every row, so they are collected once before stepping.
    for (int i = 0; i < n; ++i)
        names << st.columnName(i);
    while (st.step()) {
        if (!out)
            out = rt::Array::make();
        const rt::Value row = rt::Value::object();
        const auto o = row.asObject();
        for (int i = 0; i < n; ++i)
            o->set(names[i], plainFromSql(st.value(i)));
        out->push(row);
    }
    return out;
}

// Keeps order and count, nulls included, so value i still belongs to placeholder i of the query.
QVector<SqlValue> toSqlValues(const std::vector<rt::Value>& values)
{
    QVector<SqlValue> out;
    out.reserve(qsizetype(values.size()));
    for (const rt::Value& v : values)
        out.push_back(plainToSql(v));
    return out;
}

} // namespace recordsql
