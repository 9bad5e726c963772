/*
 * Tests the packet layer, which wraps AMF values in headers and messages. In version 3 the frame
 * is AMF0 and switches to AMF3 for the objects in a body, while version 0 stays in AMF0
 * throughout. Written packets are compared with bytes spelled out by hand, and decoded values are
 * checked for content and for shared identity. Broken packets must be refused with an AmfError.
 */
#include "runtime/amf/AmfPacket.h"
#include "runtime/value/Array.h"
#include "runtime/value/ClassRegistry.h"
#include "runtime/value/Object.h"

#include <gtest/gtest.h>

using rt::Value;

namespace {

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }
QString hexOf(const QByteArray& b) { return QString::fromLatin1(b.toHex(' ')); }

TEST(AmfPacket, CallPacketHasTheRemotingLayout)
{
    rt::AmfPacket p;
    p.headers.push_back({"DSId", true, Value("nil")});
    auto msg = rt::Object::make();
    msg->set("op", Value("getPosMaterByAccnt"));
    p.messages.push_back({"null", "/1", Value::array({Value(msg)})});
    const QByteArray enc = rt::encodePacket(p);
    // Each length covers the value with its marker. The header value is 02, a two byte length and
    // three letters, so 6. The body is 33 bytes, 0x21: five for the AMF0 strict array, one for the
    // switch marker 11 and 27 for the AMF3 object.
    const QByteArray want = hex("0003" "0001"
                                "0004" "44534964" "01" "00000006" "020003" "6e696c"
                                "0001"
                                "0004" "6e756c6c" "0002" "2f31" "00000021"
                                "0a00000001" "11"
                                "0a0b01" "056f70" "0625676574506f734d6174657242794163636e74" "01");
    EXPECT_EQ(hexOf(enc), hexOf(want));

    const rt::AmfPacket back = rt::decodePacket(enc);
    EXPECT_EQ(back.version, 3);
    ASSERT_EQ(back.headers.size(), 1);
    EXPECT_EQ(back.headers[0].name, "DSId");
    EXPECT_TRUE(back.headers[0].mustUnderstand);
    EXPECT_EQ(back.headers[0].value.toString(), "nil");
    ASSERT_EQ(back.messages.size(), 1);
    EXPECT_EQ(back.messages[0].targetUri, "null");
    EXPECT_EQ(back.messages[0].responseUri, "/1");
    EXPECT_EQ(back.messages[0].body.asArray()->at(0).get("op").toString(), "getPosMaterByAccnt");
}

TEST(AmfPacket, ReferenceTablesStartAgainForEachMessage)
{
    rt::AmfPacket p;
    p.messages.push_back({"/1/onResult", "", Value(rt::Object::make())});
    p.messages.push_back({"/2/onResult", "", Value(rt::Object::make())});
    const QByteArray enc = rt::encodePacket(p);
    // Both bodies carry their traits inline: 11 0a 0b 01 01
    EXPECT_EQ(enc.count(hex("110a0b0101")), 2);
    const rt::AmfPacket back = rt::decodePacket(enc);
    ASSERT_EQ(back.messages.size(), 2);
    EXPECT_TRUE(back.messages[1].body.isObject());
}

TEST(AmfPacket, ReadsAmf0Values)
{
    // c.T has to decode as a generic object, so classes that other tests may have registered are
    // dropped first.
    rt::ClassRegistry::reset();
    const QByteArray body = hex(
        "0a00000009"                                  // strict array of 9
        "003ff8000000000000"                          // 1.5
        "0101"                                        // true
        "0c0000000161"                                // long string "a"
        "03" "0001" "6b" "020001" "76" "000009"       // {k:"v"}
        "070000"                                      // reference 0: the strict array itself
        "10" "0003" "632e54" "0001" "78" "05" "000009" // typed c.T {x:null}
        "08" "00000002" "0001" "30" "06" "0001" "6b" "05" "000009" // ecma [undefined], k:null
        "0b" "4278e0c2656d8000" "0000"                // date
        "0f" "00000004" "3c612f3e");                  // xml document
    // Target and response are empty, and with ffffffff in the length field the body ends where its
    // value ends.
    QByteArray packet = hex("0000" "0000" "0001" "0000" "0000") + hex("ffffffff") + body;
    const rt::AmfPacket p = rt::decodePacket(packet);
    ASSERT_EQ(p.messages.size(), 1);
    auto a = p.messages[0].body.asArray();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->length(), 9u);
    EXPECT_EQ(a->at(0).asNumber(), 1.5);
    EXPECT_TRUE(a->at(1).asBool());
    EXPECT_EQ(a->at(2).toString(), "a");
    EXPECT_EQ(a->at(3).get("k").toString(), "v");
    // Reference 0 names the array still being read, so the reader must enter it in the table
    // before its items.
    EXPECT_EQ(a->at(4).asArray(), a);
    EXPECT_EQ(a->at(5).asObject()->className(), "c.T");
    EXPECT_TRUE(a->at(5).get("x").isNull());
    // Key 0 becomes dense item 0 and k stays a named member, so the length is one. The undefined
    // item still holds its place.
    auto ecma = a->at(6).asArray();
    ASSERT_TRUE(ecma);
    ASSERT_EQ(ecma->length(), 1u);
    EXPECT_TRUE(ecma->at(0).isUndefined());
    EXPECT_TRUE(ecma->get("k").isNull());
    EXPECT_EQ(a->at(7).dateMs(), 1709600823000.0);
    EXPECT_TRUE(a->at(8).isXmlDocument());
    a->items().clear();   // break the self reference
}

TEST(AmfPacket, VersionZeroWritesPlainAmf0)
{
    auto typedObj = rt::Object::make("c.T");
    typedObj->setSealed("x", Value("宫保鸡丁"));
    auto mixed = rt::Array::make({Value(1.5)});
    mixed->set("k", Value(true));
    auto shared = rt::Object::make();
    rt::AmfPacket p;
    p.version = 0;
    p.messages.push_back({"t", "r", Value::array({Value(typedObj), Value(mixed), Value::dateFromMs(1709600823000.0),
                                                 Value(shared), Value(shared), Value(7)})});
    const QByteArray enc = rt::encodePacket(p);
    // The search covers lengths and payload as well as markers, so values added to this test must
    // not happen to contain that byte.
    EXPECT_FALSE(enc.contains(char(rt::amf0::AvmPlus)));
    EXPECT_TRUE(enc.contains(hex("10" "0003" "632e54" "0001" "78" "02000c")));   // typed object, text member
    // The date at item 2 takes no index here, whereas in AMF3 a date is counted among the objects.
    EXPECT_TRUE(enc.contains(hex("070003")));   // reference 3: array 0, typed 1, mixed 2, shared 3
    const rt::AmfPacket back = rt::decodePacket(enc);
    ASSERT_EQ(back.messages.size(), 1);
    auto a = back.messages[0].body.asArray();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->at(0).asObject()->className(), "c.T");
    EXPECT_EQ(a->at(0).get("x").toString(), "宫保鸡丁");
    EXPECT_EQ(a->at(1).asArray()->at(0).asNumber(), 1.5);
    EXPECT_TRUE(a->at(1).get("k").asBool());
    EXPECT_EQ(a->at(2).dateMs(), 1709600823000.0);
    EXPECT_EQ(a->at(3).asObject(), a->at(4).asObject());
    EXPECT_TRUE(a->at(5).isNumber());   // AMF0 has doubles only
    EXPECT_EQ(a->at(5).toInt(), 7);
}

struct BadPacket {
    const char* name;
    QByteArray bytes;
};

void PrintTo(const BadPacket& c, std::ostream* os) { *os << c.name; }

class AmfPacketMalformedTest : public ::testing::TestWithParam<BadPacket> {};

TEST_P(AmfPacketMalformedTest, IsRefused)
{
    EXPECT_THROW(rt::decodePacket(GetParam().bytes), rt::AmfError) << GetParam().name;
}

// One message whose body is depth strict arrays of one item each, nested around a null.
QByteArray deepAmf0(int depth)
{
    QByteArray b = hex("0003" "0000" "0001" "0000" "0000" "ffffffff");
    for (int i = 0; i < depth; ++i) b += hex("0a00000001");
    b += hex("05");
    return b;
}

// The repeated prefix is version 3, no headers and one message with empty names and an open
// length, so the body after it is what gets refused. A length of 00001000 promises 4096 bytes
// where one is left, and 070003 points into an empty table.
INSTANTIATE_TEST_SUITE_P(Table, AmfPacketMalformedTest, ::testing::Values(
    BadPacket{"empty", QByteArray()},
    BadPacket{"truncated header count", hex("0003" "00")},
    BadPacket{"header name past the end", hex("0003" "0001" "00ff")},
    BadPacket{"many headers claimed", hex("0003" "ffff")},
    BadPacket{"message longer than packet", hex("0003" "0000" "0001" "0000" "0000" "00001000" "05")},
    BadPacket{"bad reference", hex("0003" "0000" "0001" "0000" "0000" "ffffffff" "070003")},
    BadPacket{"missing object end", hex("0003" "0000" "0001" "0000" "0000" "ffffffff" "03" "0000" "05")},
    BadPacket{"huge strict array", hex("0003" "0000" "0001" "0000" "0000" "ffffffff" "0affffffff")},
    BadPacket{"object key sent twice",
              hex("0003" "0000" "0001" "0000" "0000" "ffffffff" "03" "0001" "61" "05" "0001" "61" "05" "000009")},
    BadPacket{"movie clip", hex("0003" "0000" "0001" "0000" "0000" "ffffffff" "04")},
    BadPacket{"bad amf3 inside", hex("0003" "0000" "0001" "0000" "0000" "ffffffff" "11" "0900")},
    BadPacket{"trailing bytes", hex("0003" "0000" "0000" "00")},
    BadPacket{"deep nesting", deepAmf0(300)}));

} // namespace
