// Lists and query rows read the same whichever way a server encodes them:
// every answer here goes through AMF3 bytes first, as the client gets it.
#include "runtime/amf/Amf3.h"
#include "runtime/value/Array.h"
#include "runtime/value/Collections.h"
#include "runtime/value/Object.h"
#include "runtime/value/QueryRows.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <functional>

using rt::QueryRows;
using rt::Value;

namespace {

// One way of sending a list.
struct ListForm {
    const char* name;
    std::function<Value(std::vector<Value>)> wrap;
};

const ListForm kForms[] = {
    {"array", [](std::vector<Value> v) { return Value::array(std::move(v)); }},
    {"ArrayCollection", [](std::vector<Value> v) { return Value(rt::ArrayCollection::make(std::move(v))); }},
    {"ArrayList",
     [](std::vector<Value> v) { return Value(std::make_shared<rt::ArrayList>(rt::Array::make(std::move(v)))); }},
    {"ObjectProxy(ArrayCollection)",
     [](std::vector<Value> v) { return Value(std::make_shared<rt::ObjectProxy>(rt::ArrayCollection::make(std::move(v)))); }},
};

Value overTheWire(const Value& v) { return rt::amf3Decode(rt::amf3Encode(v)); }

// The column values of an anonymous object row, members in this order.
Value objectRow(std::vector<std::pair<const char*, Value>> members)
{
    auto o = rt::Object::make();
    for (auto& [k, v] : members)
        o->set(QString::fromLatin1(k), v);
    return Value(o);
}

TEST(ListAccessor, EveryListFormGivesItsItemsAndOtherValuesNone)
{
    for (const auto& f : kForms) {
        SCOPED_TRACE(f.name);
        const Value got = overTheWire(f.wrap({Value("a"), Value(2), Value::null()}));
        const auto items = got.asArray();
        ASSERT_TRUE(items);
        ASSERT_EQ(items->length(), 3u);
        EXPECT_EQ(items->at(0).toString(), "a");
        EXPECT_EQ(items->at(1).toInt(), 2);
        EXPECT_TRUE(items->at(2).isNull());
        EXPECT_EQ(QueryRows::rows(got)->length(), 3u);
    }
    auto plain = rt::Object::make();
    plain->set("source", Value::array({Value(1)}));   // an object that only looks like one
    for (const Value& v : {Value(), Value::null(), Value("1"), Value(1), overTheWire(Value(plain)),
                           overTheWire(Value(std::make_shared<rt::ObjectProxy>(plain)))}) {
        SCOPED_TRACE(v.dump().toStdString());
        EXPECT_FALSE(v.asArray());
        EXPECT_EQ(QueryRows::rows(v)->length(), 0u);
        EXPECT_TRUE(QueryRows::firstValue(v).isUndefined());
    }
}

// A single-column statement: rows that are the value itself, or a row of
// one value as a list of any form or as an object.
TEST(QueryRows, FirstValueOfASingleColumnAnswerInEveryForm)
{
    const QDateTime when(QDate(2026, 12, 28), QTime(8, 30), QTimeZone::utc());
    for (const auto& outer : kForms) {
        std::vector<std::pair<std::string, std::function<Value(Value)>>> rowForms = {
            {"bare value", [](Value v) { return v; }},
            {"object of one", [](Value v) { return objectRow({{"shift", v}}); }},
            {"ObjectProxy of one",
             [](Value v) { return Value(std::make_shared<rt::ObjectProxy>(objectRow({{"shift", v}}).asObject())); }},
        };
        for (const auto& inner : kForms)
            rowForms.push_back({std::string(inner.name) + " of one", [w = inner.wrap](Value v) { return w({v}); }});
        for (const auto& [rowName, row] : rowForms) {
            SCOPED_TRACE(std::string(outer.name) + " of " + rowName);
            EXPECT_EQ(QueryRows::firstValue(overTheWire(outer.wrap({row(Value("2")), row(Value("3"))}))).toString(), "2");
            EXPECT_EQ(QueryRows::firstValue(overTheWire(outer.wrap({row(Value(17))}))).toInt(), 17);
            EXPECT_EQ(QueryRows::firstValue(overTheWire(outer.wrap({row(Value(when))}))).asDate(), when);
            EXPECT_TRUE(QueryRows::firstValue(overTheWire(outer.wrap({row(Value::null())}))).isNull());
            EXPECT_TRUE(QueryRows::firstValue(overTheWire(outer.wrap({}))).isUndefined());
        }
    }
}

// Rows of several columns by position, whatever carries the row.
TEST(QueryRows, CellsOfAManyColumnRowInEveryForm)
{
    for (const auto& outer : kForms) {
        std::vector<std::pair<std::string, Value>> rows;
        for (const auto& inner : kForms)
            rows.push_back({inner.name, inner.wrap({Value("81"), Value(1), Value::null(), Value("LOCAL01")})});
        rows.push_back({"object", objectRow({{"id", Value("81")}, {"hotel_group_id", Value(1)},
                                             {"note", Value::null()}, {"code", Value("LOCAL01")}})});
        for (const auto& [rowName, row] : rows) {
            SCOPED_TRACE(std::string(outer.name) + " of " + rowName);
            const auto list = QueryRows::rows(overTheWire(outer.wrap({row})));
            ASSERT_EQ(list->length(), 1u);
            const auto cells = QueryRows::cells(list->at(0));
            ASSERT_EQ(cells->length(), 4u);
            EXPECT_EQ(cells->at(0).toString(), "81");
            EXPECT_EQ(cells->at(1).toInt(), 1);
            EXPECT_TRUE(cells->at(2).isNull());
            EXPECT_EQ(cells->at(3).toString(), "LOCAL01");
            EXPECT_TRUE(cells->at(4).isUndefined());
        }
    }
    // A typed row gives its declared members in traits order, then the others.
    auto typed = rt::Object::make(QStringLiteral("com.example.Row"));
    typed->setDynamic(true);
    typed->setSealed("code", Value("A"));
    typed->setSealed("descript", Value("B"));
    typed->set("extra", Value("C"));
    const auto cells = QueryRows::cells(overTheWire(Value(typed)));
    ASSERT_EQ(cells->length(), 3u);
    EXPECT_EQ(cells->join(), "A,B,C");
}

} // namespace
