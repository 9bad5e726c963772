/*
 * Checks the AMF3 encoder and decoder against bytes written out by hand, so a mistake made alike
 * on both sides cannot hide behind a round trip. Table cases pin scalars, strings and simple
 * objects; the other tests cover reference tables, cycles, typed records, collections, vectors,
 * dates and refused input. Fixtures that need a record class register its alias before the test
 * and reset the registry afterwards, because the decoder picks the class to build by that alias.
 */
#include "runtime/amf/Amf3.h"
#include "runtime/amf/AmfPacket.h"
#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ClassRegistry.h"
#include "runtime/value/Collections.h"
#include "runtime/value/Object.h"

#include <gtest/gtest.h>

#include <cmath>

using rt::Value;

namespace {

// fromHex skips characters that are not hex digits instead of reporting them, so a slip in a
// literal silently shortens or shifts the bytes. Splitting a literal into several strings has no
// effect on the result.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }
QString hexOf(const QByteArray& b) { return QString::fromLatin1(b.toHex(' ')); }

// A small typed record as the records layer writes them.
class MenuItem : public rt::Object {
public:
    static inline const QString kAlias = QStringLiteral("com.zarvelle.entity.PosPluAll");
    QString code;
    QString name;
    Value price;

    QString className() const override { return kAlias; }
    QStringList sealedMembers() const override
    {
        // This order is the order on the wire: the traits list these names and the values follow
        // in the same order without names. Changing it breaks the bytes expected by
        // SecondInstanceOfATypeReferencesItsTraits.
        static const QStringList names{"code", "name", "price"};
        return names;
    }
    bool isDynamic() const override { return false; }
    Value get(const QString& n) const override
    {
        if (n == "code") return Value(code);
        if (n == "name") return Value(name);
        if (n == "price") return price;
        // Undeclared names fall through to the base in get, set and has alike, which is how
        // extraFromServer survives in a class that has no field for it.
        return Object::get(n);
    }
    void set(const QString& n, const Value& v) override
    {
        if (n == "code") code = v.toString();
        else if (n == "name") name = v.toString();
        else if (n == "price") price = v;
        else Object::set(n, v);
    }
    bool has(const QString& n) const override
    {
        return n == "code" || n == "name" || n == "price" || Object::has(n);
    }
    std::shared_ptr<Object> clone() const override
    {
        auto c = std::make_shared<MenuItem>(*this);
        copyBaseInto(*c);
        return c;
    }
};

class Amf3Test : public ::testing::Test {
protected:
    // Decoding yields a MenuItem only while the alias is registered. The registration would
    // outlast the test without the reset in TearDown.
    void SetUp() override { rt::ClassRegistry::registerClass<MenuItem>(MenuItem::kAlias); }
    void TearDown() override { rt::ClassRegistry::reset(); }
};

struct BytesCase {
    const char* name;
    Value value;
    const char* bytes;
};

void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.name; }

class Amf3BytesTest : public ::testing::TestWithParam<BytesCase> {};

TEST_P(Amf3BytesTest, EncodesExactlyAndDecodesBack)
{
    const auto& c = GetParam();
    const QByteArray enc = rt::amf3Encode(c.value);
    EXPECT_EQ(hexOf(enc), hexOf(hex(c.bytes))) << c.name;
    const Value back = rt::amf3Decode(hex(c.bytes));
    EXPECT_TRUE(rt::deepEquals(back, c.value)) << c.name << ": " << back.dump().toStdString();
    // An AMF3 integer is signed and has 29 bits, from -2^28 to 2^28-1. Outside that range the
    // encoder switches to marker 05, a double: 268435456 goes out as 41b0000000000000 and comes
    // back as a Number. deepEquals accepts that change, so the kind is checked on its own.
    const bool widened = c.value.isInt() && hex(c.bytes).at(0) == 0x05;   // outside 29 bits
    EXPECT_EQ(back.kind(), widened ? Value::Kind::Number : c.value.kind()) << c.name;
}

Value arr(std::vector<Value> v) { return Value::array(std::move(v)); }

Value anon(std::initializer_list<std::pair<const char*, Value>> members)
{
    auto o = rt::Object::make();
    for (const auto& [k, v] : members) o->set(QString::fromUtf8(k), v);
    return Value(o);
}

// Builds a generic object with an alias but no class behind it. setSealed puts the names in the
// traits, whereas set in anon gives dynamic members, written as pairs of name and value.
Value typed(const char* alias, std::initializer_list<std::pair<const char*, Value>> sealed)
{
    auto o = rt::Object::make(QString::fromUtf8(alias));
    for (const auto& [k, v] : sealed) o->setSealed(QString::fromUtf8(k), v);
    return Value(o);
}

// Integers and lengths carry seven bits per byte, with the top bit set while more follow, and
// eight bits in a fourth byte: 128 is 81 00 and 2097152 is 80 c0 80 00. In a string length the low
// bit means inline, so five bytes give 5*2+1 = 0b, and reference 0 is 00. An empty string is
// written as 01 each time, not as a reference.
INSTANTIATE_TEST_SUITE_P(Table, Amf3BytesTest, ::testing::Values(
    BytesCase{"undefined", Value(), "00"},
    BytesCase{"null", Value(nullptr), "01"},
    BytesCase{"false", Value(false), "02"},
    BytesCase{"true", Value(true), "03"},
    BytesCase{"int 0", Value(0), "0400"},
    BytesCase{"int 1", Value(1), "0401"},
    BytesCase{"int 127", Value(127), "047f"},
    BytesCase{"int 128", Value(128), "048100"},
    BytesCase{"int 16383", Value(16383), "04ff7f"},
    BytesCase{"int 16384", Value(16384), "04818000"},
    BytesCase{"int 2097152", Value(2097152), "0480c08000"},
    BytesCase{"int 2^28-1", Value((1 << 28) - 1), "04bfffffff"},
    BytesCase{"int -1", Value(-1), "04ffffffff"},
    BytesCase{"int -2^28", Value(-(1 << 28)), "04c0808000"},
    BytesCase{"int 2^28 goes as double", Value(1 << 28), "0541b0000000000000"},
    BytesCase{"int -2^28-1 goes as double", Value(-(1 << 28) - 1), "05c1b0000001000000"},
    BytesCase{"double 1.5", Value(1.5), "053ff8000000000000"},
    BytesCase{"double 1 stays double", Value(1.0), "053ff0000000000000"},
    BytesCase{"empty string", Value(""), "0601"},
    BytesCase{"string", Value("hello"), "060b68656c6c6f"},
    BytesCase{"chinese string", Value("菜单"), "060de88f9ce58d95"},
    BytesCase{"string reference", arr({Value("ab"), Value("ab"), Value(""), Value("")}),
              "0909" "01" "06056162" "0600" "0601" "0601"},
    BytesCase{"date", Value::dateFromMs(1709600823000.0), "0801" "4278e0c2656d8000"},
    BytesCase{"xml", Value::xml("<a/>"), "0b093c612f3e"},
    BytesCase{"xml document", Value::xml("<a/>", true), "07093c612f3e"},
    BytesCase{"byte array", Value::bytes(QByteArray("\x01\x02\x03", 3)), "0c07010203"},
    BytesCase{"anonymous object", anon({{"a", Value(1)}}), "0a0b01" "0361" "0401" "01"},
    BytesCase{"typed object sealed and dynamic", [] {
        // In 1b the 1 counts the sealed members and 0b means inline traits on a dynamic object.
        // Alias and sealed name come next, then the value of x alone, then y with its name, and
        // 01, the empty name, ends the list.
        Value v = typed("T", {{"x", Value(1)}});
        v.asObject()->setDynamic(true);
        v.asObject()->set("y", Value(2));
        return v; }(), "0a1b" "0354" "0378" "0401" "0379" "0402" "01"},
    BytesCase{"associative array", [] {
        // An array writes its dense count first, 03 for one item, then the named part up to an
        // empty key, and the dense items last. That puts k before the 1.
        auto a = rt::Array::make({Value(1)});
        a->set("k", Value("v"));
        return Value(a); }(), "0903" "036b" "060376" "01" "0401"}));

TEST_F(Amf3Test, SecondInstanceOfATypeReferencesItsTraits)
{
    auto a = std::make_shared<MenuItem>();
    a->code = "001";
    a->name = "宫保鸡丁";
    a->price = Value("38.00");
    auto b = std::make_shared<MenuItem>();
    b->code = "002";
    b->name = "宫保鸡丁";   // same text: a string reference
    b->price = Value("38.00");
    const QByteArray enc = rt::amf3Encode(arr({Value(a), Value(b)}));
    const QByteArray alias = MenuItem::kAlias.toUtf8();
    // 09 05 01 opens an array of two with no named part. In 33 the first digit counts three sealed
    // members and the second means an inline object with inline traits, neither dynamic nor
    // externalizable.
    QByteArray want = hex("0905010a33");
    // A single length byte is enough only while the alias is shorter than 64 bytes, since
    // length*2+1 has to stay below 128.
    want += char((alias.size() << 1) | 1) + alias;
    want += hex("09636f6465" "096e616d65" "0b7072696365");       // code name price
    want += hex("0607303031" "0619e5aeabe4bf9de9b8a1e4b881" "060b33382e3030");
    // The strings table holds the alias, the three member names, 001, the dish name and 38.00 at
    // places 0 to 6, so the repeats are 5*2 = 0a and 6*2 = 0c. The 01 after the object marker
    // means a new object whose traits alone are referenced.
    want += hex("0a01" "0607303032" "060a" "060c");               // traits ref 0; string refs 5 and 6
    EXPECT_EQ(hexOf(enc), hexOf(want));

    const Value back = rt::amf3Decode(enc);
    auto list = back.asArray();
    ASSERT_TRUE(list);
    auto second = list->at(1).as<MenuItem>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->code, "002");
    EXPECT_EQ(second->name, "宫保鸡丁");
    EXPECT_EQ(second->price.toString(), "38.00");
}

TEST_F(Amf3Test, ObjectReferencesCountEveryComplexValue)
{
    // The array is object 0, the date 1, the shared object 2.
    auto shared = rt::Object::make();
    const Value v = arr({Value::dateFromMs(0), Value(shared), Value(shared)});
    const QByteArray enc = rt::amf3Encode(v);
    // 0a04 is index 2 shifted left by one. If the date were not counted, the shared object would
    // be index 1 and a peer would resolve the reference to the wrong value.
    EXPECT_EQ(hexOf(enc), hexOf(hex("0907" "01" "08010000000000000000" "0a0b0101" "0a04")));
    const Value back = rt::amf3Decode(enc);
    EXPECT_EQ(back.asArray()->at(1).asObject(), back.asArray()->at(2).asObject());

    // A date referenced by index decodes to the same instant
    const Value dates = rt::amf3Decode(hex("0905" "01" "080142" "78e0c2656d8000" "0802"));
    EXPECT_EQ(dates.asArray()->at(1).dateMs(), 1709600823000.0);
}

TEST_F(Amf3Test, CyclesSurviveARoundTrip)
{
    auto o = rt::Object::make();
    o->set("me", Value(o));
    const QByteArray enc = rt::amf3Encode(Value(o));
    // 0a00 points at object 0, the one still being written. Both sides must enter an object in the
    // table before going through its members; otherwise the writer would recurse without end and
    // the reader would meet an unknown index.
    EXPECT_EQ(hexOf(enc), hexOf(hex("0a0b01" "056d65" "0a00" "01")));
    const Value back = rt::amf3Decode(enc);
    EXPECT_EQ(back.asObject()->get("me").asObject(), back.asObject());
    // Each object holds a shared pointer to itself, so its count cannot reach zero until the
    // member list is emptied. The original and the decoded object are separate cycles and both
    // need this.
    o->dynamicMembers().clear();
    back.asObject()->dynamicMembers().clear();
}

// A proxy whose body is a reference to the proxy itself, as a peer may send
// it: it reads, writes, copies and compares without walking round for ever.
TEST_F(Amf3Test, ProxyThatWrapsItselfSurvivesARoundTrip)
{
    // 07 means inline externalizable traits, so a body follows the class name and there is no
    // member list. 3b is the length of the 29 byte name, and 0a00 makes the body a reference to
    // object 0, the proxy.
    const QByteArray bytes = hex("0a07" "3b") + QByteArrayLiteral("flex.messaging.io.ObjectProxy") + hex("0a00");
    const Value back = rt::amf3Decode(bytes);
    auto proxy = back.as<rt::ObjectProxy>();
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->object(), back.asObject());
    EXPECT_EQ(hexOf(rt::amf3Encode(back)), hexOf(bytes));
    const Value again = rt::amf3Decode(rt::amf3Encode(back));
    EXPECT_TRUE(rt::deepEquals(back, again));
    const Value copy = back.deepCopy();
    EXPECT_TRUE(rt::deepEquals(back, copy));
    EXPECT_EQ(copy.as<rt::ObjectProxy>()->object(), copy.asObject());
    for (const Value& v : {back, again, copy})
        rt::releaseGraph(v);
}

// A typed record that keeps only the text of its one field, as the records
// layer does with a text column; it remembers the array it was handed.
class Note : public rt::Object {
public:
    static inline const QString kAlias = QStringLiteral("com.x.Note");
    // Weak, so that watching the array does not keep it alive. An unset weak pointer also counts
    // as expired, which is why wasHanded records separately that an array did arrive.
    static inline std::weak_ptr<rt::Array> handed;
    static inline bool wasHanded = false;
    QString text;

    QString className() const override { return kAlias; }
    QStringList sealedMembers() const override { return {QStringLiteral("text")}; }
    bool isDynamic() const override { return false; }
    Value get(const QString& n) const override { return n == "text" ? Value(text) : Object::get(n); }
    void set(const QString& n, const Value& v) override
    {
        if (n != "text") return Object::set(n, v);
        if (v.isArray()) {
            handed = v.asArray();
            wasHanded = true;
        }
        text = v.toString();
    }
    std::shared_ptr<Object> clone() const override { return std::make_shared<Note>(*this); }
};

struct DroppedCycleCase {
    const char* name;
    const char* bytes;
    bool packet;
};

void PrintTo(const DroppedCycleCase& c, std::ostream* os) { *os << c.name; }

class DroppedCycleTest : public ::testing::TestWithParam<DroppedCycleCase> {
protected:
    void SetUp() override { rt::ClassRegistry::registerClass<Note>(Note::kAlias); }
    // The statics outlive a test: a wasHanded left true by one case would satisfy the next one's
    // check even if no array had arrived.
    void TearDown() override
    {
        rt::ClassRegistry::reset();
        Note::handed.reset();
        Note::wasHanded = false;
    }
};

// An array that holds itself, handed to a field that keeps only its text, is
// reachable from nothing once the read ends: it must still be freed.
TEST_P(DroppedCycleTest, IsFreedWhenTheReadEnds)
{
    const auto& c = GetParam();
    Value note;
    if (c.packet) {
        // The packet is local to this block and note takes just the body, so the packet itself
        // cannot be what holds the array when expiry is checked.
        const rt::AmfPacket p = rt::decodePacket(hex(c.bytes));
        ASSERT_EQ(p.messages.size(), 1u);
        note = p.messages[0].body;
    } else {
        note = rt::amf3Decode(hex(c.bytes));
    }
    ASSERT_TRUE(std::dynamic_pointer_cast<Note>(note.asObject())) << note.dump().toStdString();
    ASSERT_TRUE(Note::wasHanded) << "the record was never handed the array";
    EXPECT_TRUE(Note::handed.expired()) << "the dropped array is still alive";
}

// In the AMF3 bytes the Note is object 0 and the array 090301 is object 1, so 0902 inside it
// refers to the array itself. The AMF0 row builds the same shape: 0a00000001 is a strict array of
// one and 070001 a reference to index 1.
INSTANTIATE_TEST_SUITE_P(Table, DroppedCycleTest, ::testing::Values(
    DroppedCycleCase{"AMF3 value", "0a13" "15636f6d2e782e4e6f7465" "0974657874" "090301" "0902", false},
    DroppedCycleCase{"AMF3 value in a packet",
                     "0003" "0000" "0001" "00046e756c6c" "00022f31" "ffffffff"
                     "11" "0a13" "15636f6d2e782e4e6f7465" "0974657874" "090301" "0902", true},
    DroppedCycleCase{"AMF0 typed object in a packet",
                     "0003" "0000" "0001" "00046e756c6c" "00022f31" "ffffffff"
                     "10" "000a636f6d2e782e4e6f7465" "000474657874" "0a00000001" "070001" "000009", true}));

TEST_F(Amf3Test, UnknownAliasKeepsAliasAndMembersAndEncodesTheSame)
{
    // Typed "com.x.Unknown" with sealed a, b and dynamic z, then a second one by traits ref.
    const QByteArray in = hex("0905" "01"
                              "0a2b" "1b636f6d2e782e556e6b6e6f776e" "0361" "0362"
                              "0401" "060378" "037a" "02" "01"
                              "0a01" "0402" "0606" "01");
    const Value v = rt::amf3Decode(in);
    auto first = v.asArray()->at(0).asObject();
    EXPECT_EQ(first->className(), "com.x.Unknown");
    EXPECT_EQ(first->sealedMembers(), (QStringList{"a", "b"}));
    EXPECT_EQ(first->get("b").toString(), "x");
    EXPECT_TRUE(first->get("z").isBool());
    // An empty text is a present text, not a null one
    const Value empty = rt::amf3Decode(hex("0601"));
    EXPECT_TRUE(empty.isString());
    EXPECT_FALSE(empty.asString().isNull());
    EXPECT_EQ(hexOf(rt::amf3Encode(v)), hexOf(in));
}

TEST_F(Amf3Test, RegisteredAliasBuildsTheClassAndKeepsUndeclaredMembers)
{
    auto o = rt::Object::make(MenuItem::kAlias);
    o->setSealed("code", Value("009"));
    o->setSealed("extraFromServer", Value(5));
    const Value back = rt::amf3Decode(rt::amf3Encode(Value(o)));
    auto item = back.as<MenuItem>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->code, "009");
    EXPECT_EQ(item->get("extraFromServer").toInt(), 5);
    // Sent back: declared members sealed, the extra one as a dynamic member.
    const Value again = rt::amf3Decode(rt::amf3Encode(back));
    // isDynamic is false for MenuItem, yet the extra member must survive this second trip. A
    // writer that went by the sealed names alone would drop it.
    EXPECT_EQ(again.as<MenuItem>()->get("extraFromServer").toInt(), 5);
}

TEST_F(Amf3Test, FlexCollectionsAndProxy)
{
    auto ac = rt::ArrayCollection::make({Value("a"), Value(1)});
    const QByteArray enc = rt::amf3Encode(Value(ac));
    QByteArray want = hex("0a07");
    const QByteArray alias("flex.messaging.io.ArrayCollection");
    want += char((alias.size() << 1) | 1) + alias;
    // The body of the externalizable collection is one ordinary AMF3 value, the source array, with
    // its own marker 09.
    want += hex("0905" "01" "060361" "0401");
    EXPECT_EQ(hexOf(enc), hexOf(want));
    const Value back = rt::amf3Decode(enc);
    ASSERT_TRUE(back.as<rt::ArrayCollection>());
    auto items = back.asArray();   // a collection reads as its source list
    ASSERT_TRUE(items);
    ASSERT_EQ(items->length(), 2u);
    EXPECT_EQ(items->at(0).toString(), "a");

    auto list = std::make_shared<rt::ArrayList>(rt::Array::make({Value(true)}));
    const Value listBack = rt::amf3Decode(rt::amf3Encode(Value(list)));
    EXPECT_EQ(listBack.asObject()->className(), "flex.messaging.io.ArrayList");
    EXPECT_TRUE(listBack.asArray()->at(0).asBool());

    auto inner = rt::Object::make();
    inner->set("k", Value("v"));
    auto proxy = std::make_shared<rt::ObjectProxy>(inner);
    const Value proxyBack = rt::amf3Decode(rt::amf3Encode(Value(proxy)));
    ASSERT_TRUE(proxyBack.as<rt::ObjectProxy>());
    EXPECT_EQ(proxyBack.get("k").toString(), "v");
}

TEST_F(Amf3Test, VectorsAndDictionaryRoundTrip)
{
    auto vi = rt::Array::make({Value(-1), Value(7)});
    vi->setKind(rt::Array::Kind::VectorInt);
    // Vector items are plain four byte big-endian words, not the variable form. 05 is a count of
    // two with the inline bit, and the 00 after it says the length is not fixed.
    EXPECT_EQ(hexOf(rt::amf3Encode(Value(vi))), hexOf(hex("0d0500" "ffffffff" "00000007")));
    // The largest 32 bit unsigned value has the same bits as -1, so the vector kind decides which
    // number the reader returns. Item 1 is checked for 4294967295 below.
    auto vu = rt::Array::make({Value(4294967295u)});
    vu->setKind(rt::Array::Kind::VectorUInt);
    vu->setFixed(true);
    auto vd = rt::Array::make({Value(0.5)});
    vd->setKind(rt::Array::Kind::VectorDouble);
    auto vo = rt::Array::make({Value(1), Value("x")});
    vo->setKind(rt::Array::Kind::VectorObject);
    vo->setVectorTypeName("com.x.T");
    auto dict = std::make_shared<rt::Dictionary>();
    dict->insert(Value(1), Value("one"));
    dict->insert(Value("k"), Value(vi));
    const Value all = arr({Value(vi), Value(vu), Value(vd), Value(vo), Value(dict)});
    const Value back = rt::amf3Decode(rt::amf3Encode(all));
    EXPECT_TRUE(rt::deepEquals(back, all)) << back.dump().toStdString();
    EXPECT_EQ(back.asArray()->at(1).asArray()->at(0).toNumber(), 4294967295.0);
    auto d = back.asArray()->at(4).as<rt::Dictionary>();
    ASSERT_TRUE(d);
    // the vector inside the dictionary is the same object as item 0
    EXPECT_EQ(d->get("k").asArray(), back.asArray()->at(0).asArray());
}

TEST_F(Amf3Test, DatesAreInstantsWhateverTheZone)
{
    // This is 01:07:03.250 UTC, and the wire carries only the milliseconds since 1970, without a
    // zone. QDateTime compares instants, so the comparison with t holds in any zone, while the
    // text check converts to this offset first.
    const QDateTime t(QDate(2024, 3, 5), QTime(9, 7, 3, 250), Qt::OffsetFromUTC, 8 * 3600);
    const QByteArray enc = rt::amf3Encode(Value(t));
    EXPECT_EQ(hexOf(enc), hexOf(hex("0801" "4278e0c2657d2000")));   // 1709600823250 ms
    const Value back = rt::amf3Decode(enc);
    EXPECT_EQ(back.asDate(), t);
    EXPECT_EQ(back.asDate().toOffsetFromUtc(8 * 3600).toString("yyyy-MM-dd HH:mm:ss.zzz"),
              "2024-03-05 09:07:03.250");
    // NaN dates decode as invalid dates and encode back as NaN
    const Value nan = rt::amf3Decode(hex("0801" "7ff8000000000000"));
    EXPECT_TRUE(nan.isDate());
    EXPECT_FALSE(nan.asDate().isValid());
    EXPECT_EQ(hexOf(rt::amf3Encode(nan)), "08 01 7f f8 00 00 00 00 00 00");
}

struct BadCase {
    const char* name;
    QByteArray bytes;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class Amf3MalformedTest : public ::testing::TestWithParam<BadCase> {};

// Both entry points see each input: amf3Decode throws, and amf3TryDecode turns the failure into
// false and a message. Neither call asks how much was read, so bytes left after a complete value
// are an error.
TEST_P(Amf3MalformedTest, IsRefusedWithAnError)
{
    const auto& c = GetParam();
    EXPECT_THROW(rt::amf3Decode(c.bytes), rt::AmfError) << c.name;
    Value out;
    QString err;
    EXPECT_FALSE(rt::amf3TryDecode(c.bytes, &out, &err)) << c.name;
    EXPECT_FALSE(err.isEmpty());
}

// Each 090301 opens an array of one item, and 01, null, fills the innermost. nested(2) is 09 03 01
// 09 03 01 01, three values deep.
QByteArray nested(int depth)
{
    QByteArray b;
    for (int i = 0; i < depth; ++i) b += hex("090301");
    b += hex("01");
    return b;
}

// As an array length, ffffffff decodes to 2^29-1: the low bit marks it inline and the rest claims
// 268435455 items, though a single byte follows. Where traits name a member twice, the 00 is
// string reference 0, which is a, because the empty alias takes no place in the table.
INSTANTIATE_TEST_SUITE_P(Table, Amf3MalformedTest, ::testing::Values(
    BadCase{"empty", QByteArray()},
    BadCase{"truncated int", hex("04")},
    BadCase{"truncated u29", hex("04ffff")},
    BadCase{"truncated double", hex("053ff0")},
    BadCase{"truncated string length", hex("06")},
    BadCase{"string shorter than its length", hex("060b6865")},
    BadCase{"huge string length", hex("06ffffffff")},
    BadCase{"bad string reference", hex("0600")},
    BadCase{"bad object reference", hex("0900")},
    BadCase{"bad traits reference", hex("0a01")},
    BadCase{"bad date reference", hex("0802")},
    BadCase{"huge dense array", hex("09ffffffff01")},
    BadCase{"huge byte array", hex("0cffffffff00")},
    BadCase{"huge int vector", hex("0dffffffff00")},
    BadCase{"huge double vector", hex("0f8080800300")},
    BadCase{"huge dictionary", hex("11ffffffff00")},
    BadCase{"huge sealed count", hex("0affffffff01")},
    BadCase{"unterminated dynamic members", hex("0a0b010361")},
    BadCase{"unknown externalizable", hex("0a070358")},
    BadCase{"externalizable collection with a non-array body",
            hex("0a07") + QByteArray(1, char(67)) + QByteArray("flex.messaging.io.ArrayCollection") + hex("0401")},
    BadCase{"dynamic member sent twice", hex("0a0b01" "0361" "0401" "0361" "0402" "01")},
    BadCase{"traits name a member twice", hex("0a2301" "0361" "00" "0401" "0402")},
    BadCase{"sealed member sent again as dynamic", hex("0a1b" "0354" "0378" "0401" "0378" "0402" "01")},
    BadCase{"associative key sent twice", hex("0901" "036b" "0401" "036b" "0402" "01")},
    BadCase{"unknown marker", hex("12")},
    BadCase{"trailing bytes", hex("0101")},
    BadCase{"deep nesting", nested(300)}));

TEST_F(Amf3Test, NestingUpToTheLimitIsAccepted)
{
    EXPECT_NO_THROW(rt::amf3Decode(nested(255)));
    rt::Amf3Limits tight;
    tight.maxDepth = 8;
    // nested(n) puts n arrays around a null and so has n+1 levels. With maxDepth 8, seven arrays
    // pass and eight do not, as the null inside them is at level nine.
    EXPECT_THROW(rt::amf3Decode(nested(8), nullptr, tight), rt::AmfError);
    EXPECT_NO_THROW(rt::amf3Decode(nested(7), nullptr, tight));
}

TEST_F(Amf3Test, DecodesAPrefixAndReportsWhatItRead)
{
    qsizetype used = 0;
    // Passing a pointer for the count changes the contract: the ff after the value is left unread
    // rather than refused, and used tells where the next value would start.
    const Value v = rt::amf3Decode(hex("0401" "ff"), &used);
    EXPECT_EQ(v.asInt(), 1);
    EXPECT_EQ(used, 2);
}

TEST_F(Amf3Test, ReaderAndWriterShareTablesAcrossValues)
{
    rt::Amf3Writer w;
    w.writeValue(Value("abc"));
    // writeInt and writeUTF put out raw fields without a marker: four big-endian bytes, and a two
    // byte length followed by the text. They leave the earlier string in place, so the second abc
    // is still reference 0, written 0600.
    w.writeInt(-2);
    w.writeUTF("菜");
    w.writeValue(Value("abc"));
    EXPECT_EQ(hexOf(w.data()), hexOf(hex("0607616263" "fffffffe" "0003e88f9c" "0600")));
    const QByteArray bytes = w.take();
    rt::Amf3Reader r(bytes);
    // Reads must follow the order of the writes, since raw fields carry nothing that says what
    // they are, and the last value needs the string met by the first.
    EXPECT_EQ(r.readValue().toString(), "abc");
    EXPECT_EQ(r.readInt(), -2);
    EXPECT_EQ(r.readUTF(), "菜");
    EXPECT_EQ(r.readValue().toString(), "abc");
    EXPECT_TRUE(r.atEnd());
    EXPECT_THROW(r.readUnsignedByte(), rt::AmfError);
}


// Rows of anonymous objects as a server's lists send them, with few and with
// many members (members are found by a scan or by an index, depending on
// their number), one row longer than the others.
class Amf3AnonymousRowsTest : public ::testing::TestWithParam<int> {};

TEST_P(Amf3AnonymousRowsTest, KeepEveryMemberByNameAndInOrder)
{
    const int n = GetParam();
    std::vector<Value> rows;
    for (int r = 0; r < 3; ++r) {
        auto o = rt::Object::make();
        const int count = r == 1 ? n + 1 : n;
        // Names count down while values count up, so sorting the members would be noticed. With n
        // = 1 the middle row is m1 = 100, m0 = 101, and the other rows hold m0 alone.
        for (int i = 0; i < count; ++i) o->set(QStringLiteral("m%1").arg(count - 1 - i), Value(r * 100 + i));
        rows.push_back(Value(o));
    }
    const QByteArray bytes = rt::amf3Encode(Value::array(rows));
    const Value back = rt::amf3Decode(bytes);
    ASSERT_EQ(back.asArray()->length(), 3u);
    for (int r = 0; r < 3; ++r) {
        const auto o = back.asArray()->at(size_t(r)).asObject();
        const int count = r == 1 ? n + 1 : n;
        ASSERT_EQ(o->dynamicMembers().size(), size_t(count)) << "row " << r;
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(o->dynamicMembers().at(size_t(i)).first, QStringLiteral("m%1").arg(count - 1 - i));
            EXPECT_EQ(o->get(QStringLiteral("m%1").arg(count - 1 - i)).asInt(), r * 100 + i);
        }
        // One past the highest name in this row. For the first and last rows that is the member
        // only the middle row has, so a lookup reaching into another row is caught.
        EXPECT_TRUE(o->get(QStringLiteral("m%1").arg(count)).isUndefined());
    }
    EXPECT_EQ(hexOf(rt::amf3Encode(back)), hexOf(bytes));
}

INSTANTIATE_TEST_SUITE_P(Counts, Amf3AnonymousRowsTest, ::testing::Values(1, 15, 16, 17, 40));

// An anonymous object of `n` members m0..m(n-1), then (unless `again` is -1)
// member `again` sent a second time, its name inline or as a reference.
QByteArray membersWithRepeat(int n, int again, bool byReference)
{
    QByteArray b = hex("0a0b01");
    auto name = [&](int i) {
        const QByteArray t = QByteArray("m") + QByteArray::number(i);
        b += char((t.size() << 1) | 1);
        b += t;
    };
    for (int i = 0; i < n; ++i) {
        name(i);
        b += char(0x04);
        b += char(i);
    }
    if (again >= 0) {
        if (byReference) b += char(again << 1);   // the strings table holds m0..m(n-1) in order
        else name(again);
        b += hex("0405");
    }
    b += hex("01");
    return b;
}

TEST(Amf3MemberSentTwice, IsRefusedWithFewOrManyMembers)
{
    for (int n : {1, 16, 17, 40}) {
        for (int again : {0, n - 1}) {
            for (bool byReference : {false, true}) {
                const QByteArray bytes = membersWithRepeat(n, again, byReference);
                Value out;
                QString err;
                EXPECT_FALSE(rt::amf3TryDecode(bytes, &out, &err))
                    << n << " members, m" << again << (byReference ? " by reference" : " inline");
                // The text is checked too, so that an input refused for another reason, such as a
                // badly built length, does not count.
                EXPECT_TRUE(err.contains(QStringLiteral("sent twice"))) << qPrintable(err);
            }
        }
        // the same members without the repeat are read
        Value v;
        // Control case: it shows that the refusals above come from the repeat and not from the way
        // the members are built.
        ASSERT_TRUE(rt::amf3TryDecode(membersWithRepeat(n, -1, false), &v)) << n;
        EXPECT_EQ(v.asObject()->dynamicMembers().size(), size_t(n));
        EXPECT_EQ(v.get(QStringLiteral("m%1").arg(n - 1)).asInt(), n - 1);
    }
}


// A message of many texts, each sent twice: the second time as a reference
// to the first, by its place in the strings table, also once the table has
// grown many times.
TEST(Amf3Texts, RepeatedTextsGoAsReferencesToTheirFirstPlace)
{
    constexpr int kTexts = 3000;
    // A separate encoder keeps the expected bytes independent of the writer under test. The array
    // header, 6000*2+1 = 12001, goes out as dd 61.
    auto u29 = [](QByteArray& b, quint32 v) {
        if (v < 0x80) {
            b += char(v);
        } else if (v < 0x4000) {
            b += char(((v >> 7) & 0x7F) | 0x80);
            b += char(v & 0x7F);
        } else {
            b += char(((v >> 14) & 0x7F) | 0x80);
            b += char(((v >> 7) & 0x7F) | 0x80);
            b += char(v & 0x7F);
        }
    };
    std::vector<Value> items;
    QByteArray expected = hex("09");
    u29(expected, (2 * kTexts << 1) | 1);
    expected += char(0x01);
    for (int i = 0; i < kTexts; ++i) {
        const QString t = QStringLiteral("菜%1").arg(i);
        items.push_back(Value(t));
        const QByteArray u = t.toUtf8();
        expected += char(0x06);
        u29(expected, quint32(u.size() << 1) | 1);
        expected += u;
    }
    // again, in another order and as texts of their own (not shared with the first)
    for (int i = kTexts - 1; i >= 0; --i) {
        items.push_back(Value(QStringLiteral("菜") + QString::number(i)));
        expected += char(0x06);
        // Text i was the i-th new string, so its reference is i*2: the first repeat is 5998,
        // written ae 6e, and below i = 64 one byte is enough.
        u29(expected, quint32(i) << 1);
    }
    const QByteArray bytes = rt::amf3Encode(Value::array(items));
    ASSERT_EQ(bytes.size(), expected.size());
    EXPECT_TRUE(bytes == expected);
    const Value back = rt::amf3Decode(bytes);
    ASSERT_EQ(back.asArray()->length(), size_t(2 * kTexts));
    EXPECT_EQ(back.asArray()->at(0).toString(), QStringLiteral("菜0"));
    EXPECT_EQ(back.asArray()->at(2 * kTexts - 1).toString(), QStringLiteral("菜0"));
    EXPECT_EQ(back.asArray()->at(kTexts).toString(), QStringLiteral("菜%1").arg(kTexts - 1));
}

} // namespace
