// Records on the wire (AMF3), by-name access, field tables and deep copies.

#include "TestRecords.h"

#include "dto/PosMasterDto.h"
#include "entity/ModelAliases.h"
#include "runtime/amf/Amf3.h"
#include "runtime/value/ClassRegistry.h"
#include "runtime/value/Collections.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace model;

namespace {

// Gives each test the model aliases plus KindsEntity, which it registers itself, and resets the
// global registry afterwards. The registry decides what decoding returns: a typed record for a
// known alias, a generic object for any other.
class RecordWire : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerModelAliases();
        registerRecord<test::KindsEntity>();
    }
    void TearDown() override { rt::ClassRegistry::reset(); }

    static rt::Value roundTrip(const rt::Value& v) { return rt::amf3Decode(rt::amf3Encode(v)); }
};

TEST_F(RecordWire, TypedRecordKeepsAbsentEmptyAndUnknownMembers)
{
    // Four states of a member travel here: set, empty, never set, and not declared by the class.
    // serverOnly is the last kind, so it can only be written and read by name.
    auto pm = std::make_shared<PosMaster>();
    pm->setAccnt(QStringLiteral("P0001"));
    pm->setInfo(QStringLiteral(""));
    // The 250 milliseconds must survive, as the wire keeps them while the JSON text drops them.
    pm->setBizDate(QDateTime(QDate(2024, 3, 5), QTime(1, 7, 3, 250), Qt::UTC));
    pm->set(QStringLiteral("serverOnly"), rt::Value(QStringLiteral("keep me")));

    const QByteArray bytes = rt::amf3Encode(rt::Value(pm));
    const rt::Value back = rt::amf3Decode(bytes);
    auto got = back.as<PosMaster>();
    ASSERT_TRUE(got) << back.dump().toStdString();
    EXPECT_EQ(got->accnt(), "P0001");
    EXPECT_TRUE(got->info().isEmpty());
    // Comparing with "" would not do here, because Qt holds a null string equal to an empty one.
    // Only isNull() tells whether the member was sent as "" or was absent.
    EXPECT_FALSE(got->info().isNull()) << "\"\" stays \"\"";
    EXPECT_TRUE(got->name().isNull()) << "absent stays absent";
    EXPECT_TRUE(got->isAbsent(QStringLiteral("name")));
    EXPECT_EQ(got->hotelGroupId(), "0");
    EXPECT_EQ(got->bizDate(), pm->bizDate());
    EXPECT_EQ(got->get(QStringLiteral("serverOnly")).toString(), "keep me");
    EXPECT_EQ(rt::amf3Encode(back), bytes) << "re-encodes identically";
}

TEST_F(RecordWire, ServerMembersTheClassDoesNotDeclareGoBack)
{
    // What a newer server sends: its own sealed traits for the alias.
    auto server = rt::Object::make(PosDetail::staticAlias());
    // Turning dynamic off leaves sealed members only, so futureField arrives as part of the
    // traits, not as a loose dynamic member.
    server->setDynamic(false);
    server->setSealed(QStringLiteral("accnt"), rt::Value(QStringLiteral("P1")));
    server->setSealed(QStringLiteral("amount"), rt::Value(QStringLiteral("10.00")));
    server->setSealed(QStringLiteral("futureField"), rt::Value(42));

    // The alias is registered, so this becomes a PosDetail. Members it declares go to their
    // fields, and futureField is carried along beside them.
    auto line = rt::amf3Decode(rt::amf3Encode(rt::Value(server))).as<PosDetail>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->amount(), "10.00");
    line->setAmount(QStringLiteral("12.00"));

    // Sent back and read by a peer that does not know the class.
    rt::ClassRegistry::reset();
    // After the reset the same alias decodes to a generic object, which shows what was really sent
    // and not what PosDetail would make of it. The record still writes its class name without the
    // registry.
    const rt::Value peer = rt::amf3Decode(rt::amf3Encode(rt::Value(line)));
    auto generic = peer.asObject();
    ASSERT_TRUE(generic);
    EXPECT_EQ(generic->className(), "com.zarvelle.entity.PosDetail");
    // The undeclared member comes through both trips unchanged, next to an amount that was edited
    // in between. Losing it would mean that saving a line wipes data the server added.
    EXPECT_EQ(generic->get(QStringLiteral("futureField")).toInt(), 42);
    EXPECT_EQ(generic->get(QStringLiteral("amount")).toString(), "12.00");
    EXPECT_TRUE(generic->get(QStringLiteral("sta")).isNull());
}

// An alias without a class is no error: as<Record>() gives null, while the object and its members
// stay readable.
TEST_F(RecordWire, UnknownAliasStaysGeneric)
{
    auto o = rt::Object::make(QStringLiteral("com.zarvelle.entity.NoSuchRecord"));
    o->setSealed(QStringLiteral("code"), rt::Value(QStringLiteral("A")));
    const rt::Value back = roundTrip(rt::Value(o));
    EXPECT_FALSE(back.as<Record>());
    ASSERT_TRUE(back.asObject());
    EXPECT_EQ(back.asObject()->get(QStringLiteral("code")).toString(), "A");
}

TEST_F(RecordWire, BundleWithCollectionsOfLines)
{
    auto dto = std::make_shared<PosMasterDto>();
    auto header = std::make_shared<PosMaster>();
    header->setAccnt(QStringLiteral("P2"));
    dto->setPosMaster(header);
    auto d1 = std::make_shared<PosDetail>();
    d1->setTnumber(QStringLiteral("1"));
    auto d2 = std::make_shared<PosDetail>();
    d2->setTnumber(QStringLiteral("2"));
    // The server sends lists as collections; they keep that form.
    auto coll = rt::ArrayCollection::make({rt::Value(d1), rt::Value(d2)});
    // Set by name because the value is a collection, not a plain array. The field keeps the
    // wrapper, and placedLines() below reads the lines through it.
    dto->set(QStringLiteral("list1"), rt::Value(coll));
    dto->setAmount(QStringLiteral("100"));

    auto back = roundTrip(rt::Value(dto)).as<PosMasterDto>();
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->posMaster());
    EXPECT_EQ(back->posMaster()->accnt(), "P2");
    const auto lines = back->placedLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->tnumber(), "2");
    EXPECT_TRUE(back->get(QStringLiteral("list1")).as<rt::ArrayCollection>());
    // Only list1 was filled, so no line may turn up as unplaced.
    EXPECT_TRUE(back->unplacedLines().empty());
    EXPECT_EQ(back->amount(), "100");
}

// itemNum is missing from the sealed members, so its 7 is never sent and the receiver's new record
// keeps the default 0. count, set in the same way, arrives as 3 and shows that the record itself
// did travel.
TEST_F(RecordWire, TransientFieldsStayOffTheWire)
{
    auto e = std::make_shared<test::KindsEntity>();
    e->setItemNum(7);
    e->setCount(3);
    EXPECT_FALSE(e->sealedMembers().contains(QStringLiteral("itemNum")));
    auto back = roundTrip(rt::Value(e)).as<test::KindsEntity>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->count(), 3);
    EXPECT_EQ(back->itemNum(), 0);
}

// A member read off the wire lands in its field as set(name, value) would
// put it there: kept when it is of the field's kind, converted when not.
TEST_F(RecordWire, MembersReadOffTheWireTakeTheDeclaredKind)
{
    using K = rt::Value::Kind;
    const rt::Value when = rt::Value(QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::UTC));
    // Each row sends one value and gives the kind and text expected back. 3.75 in an Int field is
    // cut to 3, and the string "x" in a Bool field becomes true. A Number field accepts an integer
    // as it is, so ratio sent as 2 reads back as kind Int. Null stays null for text, dates and
    // Any.
    const struct {
        const char* member;
        rt::Value sent;
        K kind;
        QString text;
    } cases[] = {
        {"text", rt::Value(5), K::String, QStringLiteral("5")},
        {"text", rt::Value(QStringLiteral("abc")), K::String, QStringLiteral("abc")},
        {"text", rt::Value(), K::Null, QString()},
        {"amount", rt::Value(2.5), K::String, QStringLiteral("2.5")},
        {"count", rt::Value(QStringLiteral("7")), K::Int, QStringLiteral("7")},
        {"count", rt::Value(4), K::Int, QStringLiteral("4")},
        {"count", rt::Value(3.75), K::Int, QStringLiteral("3")},
        {"ratio", rt::Value(QStringLiteral("1.5")), K::Number, QStringLiteral("1.5")},
        {"ratio", rt::Value(2), K::Int, QStringLiteral("2")},
        {"flagged", rt::Value(QStringLiteral("x")), K::Bool, QStringLiteral("true")},
        {"flagged", rt::Value(false), K::Bool, QStringLiteral("false")},
        {"when", rt::Value(), K::Null, QString()},
        {"when", when, K::Date, when.toString()},
        {"extra", rt::Value(), K::Null, QString()},
        {"extra", rt::Value(QStringLiteral("any")), K::String, QStringLiteral("any")},
    };
    for (const auto& c : cases) {
        const QString member = QString::fromLatin1(c.member);
        // A generic object carrying the record's alias can hold a value of the wrong kind. Going
        // through KindsEntity would convert it on set, before it reached the wire.
        auto sent = rt::Object::make(test::KindsEntity::staticInfo().alias);
        sent->setSealedMembers({member}, {c.sent});
        const rt::Value back = rt::amf3Decode(rt::amf3Encode(rt::Value(sent)));
        auto got = back.as<test::KindsEntity>();
        ASSERT_TRUE(got) << back.dump().toStdString();
        const rt::Value v = got->get(member);
        EXPECT_EQ(v.kind(), c.kind) << c.member << " sent as " << c.sent.dump().toStdString();
        // Rows that expect null have only a filler text, so the kind is their whole check.
        if (c.kind != K::Null) {
            EXPECT_EQ(v.toString(), c.text) << c.member << " sent as " << c.sent.dump().toStdString();
        }
    }
}

// The same conversions without the wire. No alias is needed, since nothing is decoded, so this
// runs outside the fixture.
TEST(RecordByName, SetCoercesToTheDeclaredKind)
{
    test::KindsEntity e;
    e.set(QStringLiteral("text"), rt::Value(5));
    EXPECT_EQ(e.text(), "5");
    EXPECT_TRUE(e.get(QStringLiteral("text")).isString());
    e.set(QStringLiteral("amount"), rt::Value(2.5));
    EXPECT_EQ(e.amount(), "2.5");
    e.set(QStringLiteral("text"), rt::Value());
    EXPECT_TRUE(e.text().isNull());
    // 3.0 is passed as a floating-point value; the field stores an integer, and get() reports it
    // as one.
    e.set(QStringLiteral("count"), rt::Value(3.0));
    EXPECT_EQ(e.count(), 3);
    EXPECT_TRUE(e.get(QStringLiteral("count")).isInt());
    e.set(QStringLiteral("flagged"), rt::Value(QStringLiteral("x")));
    EXPECT_TRUE(e.flagged());

    // has() is about the name, not the value: the declared "when" counts although it was never
    // set. An undeclared name reads as undefined until it is set, and from then on it is listed
    // among the dynamic members. Declared fields never show up in that list, even after the writes
    // above.
    EXPECT_TRUE(e.has(QStringLiteral("when")));
    EXPECT_FALSE(e.has(QStringLiteral("later")));
    EXPECT_TRUE(e.get(QStringLiteral("later")).isUndefined());
    e.set(QStringLiteral("later"), rt::Value(1));
    EXPECT_TRUE(e.has(QStringLiteral("later")));
    EXPECT_EQ(e.dynamicMembers().names(), QStringList{QStringLiteral("later")});
}

TEST(RecordFieldTable, DescribesEveryFieldOnce)
{
    const RecordInfo& info = PosMaster::staticInfo();
    EXPECT_EQ(info.name, "PosMaster");
    EXPECT_EQ(info.alias, "com.zarvelle.entity.PosMaster");
    // Seven inherited fields come first, then sixty of the class's own, which is why index 7 below
    // is accnt. Adding or moving a field shifts these numbers.
    ASSERT_EQ(info.fields().size(), 7u + 60u);
    EXPECT_EQ(info.fields()[0].name, "id");
    EXPECT_TRUE(info.fields()[0].isId());
    // Compared by address: idField() points into the table itself and returns null for a record
    // without an id, as PosMasterDto shows below.
    EXPECT_EQ(info.idField(), &info.fields()[0]);
    EXPECT_EQ(info.fields()[4].kind, FieldKind::DateTime);
    EXPECT_EQ(info.fields()[7].name, "accnt");
    EXPECT_EQ(info.fields().back().name, "qrCode");
    EXPECT_EQ(info.field(QStringLiteral("bizDate"))->kind, FieldKind::DateTime);
    EXPECT_EQ(info.field(QStringLiteral("amount"))->kind, FieldKind::Decimal);
    EXPECT_EQ(info.field(QStringLiteral("hotelId"))->defaultValue.toString(), "0");
    EXPECT_TRUE(info.field(QStringLiteral("accnt"))->defaultValue.isNull());
    EXPECT_EQ(info.wireMembers.size(), 67);
    EXPECT_TRUE(info.indexes.empty());
    EXPECT_EQ(WeChatPosMaster::staticInfo().fields().back().name, "stateFlag");
    EXPECT_EQ(PosMasterHistory::staticInfo().fields().size(), 67u);

    const RecordInfo& dto = PosMasterDto::staticInfo();
    EXPECT_EQ(dto.field(QStringLiteral("list1"))->kind, FieldKind::List);
    // elementInfo is called on the next line, so this must stop the test if it is not set. For
    // lists it leads to the record type of the elements, and for a nested record to that record's
    // own type.
    ASSERT_TRUE(dto.field(QStringLiteral("list1"))->elementInfo);
    EXPECT_EQ(dto.field(QStringLiteral("list1"))->elementInfo().name, "PosDetail");
    EXPECT_EQ(dto.field(QStringLiteral("posMaster"))->elementInfo().name, "PosMaster");
    EXPECT_EQ(dto.idField(), nullptr);

    const RecordInfo& row = test::IndexedRow::staticInfo();
    ASSERT_EQ(row.indexes.size(), 2u);
    EXPECT_EQ(row.indexes[0].key, "index_1");
    EXPECT_EQ(row.indexes[0].columns, "hotelGroupId,hotelId,code");
    EXPECT_TRUE(test::KindsEntity::staticInfo().field(QStringLiteral("itemNum"))->isTransient());
}

TEST(RecordRegistry, AliasesAreRegistered)
{
    registerModelAliases();
    for (const char* alias : {"com.zarvelle.entity.PosMaster", "com.zarvelle.dto.PosMasterDto",
                              "com.zarvelle.dto.UserDto", "com.zarvelle.dto.QRCodeRSDto",
                              "com.zarvelle.dto.PosCheckOutInfoDto", "com.zarvelle.entity.PosHotelTransfer",
                              "com.zarvelle.dto.SessionDto", "com.zarvelle.entity.PosMasterHistory"}) {
        auto o = rt::ClassRegistry::create(QString::fromLatin1(alias));
        ASSERT_TRUE(o) << alias;
        EXPECT_EQ(o->className(), QLatin1String(alias));
        EXPECT_TRUE(std::dynamic_pointer_cast<Record>(o)) << alias;
    }
    // Lookup by alias or by name must return the class's own static info, hence the comparison of
    // addresses.
    EXPECT_EQ(recordInfoByAlias(QStringLiteral("com.zarvelle.entity.PosOrder")), &PosOrder::staticInfo());
    EXPECT_EQ(recordInfoByName(QStringLiteral("PosAccount")), &PosAccount::staticInfo());
    rt::ClassRegistry::reset();
}

// Changes the copy at each depth: a nested record, a line inside the list, the list itself and an
// array set by name. A clone that shared any of these pointers would let the change show in the
// original, which must keep P3, 10.00 and one element in each container.
TEST(RecordClone, DeepCopyIsIndependent)
{
    auto dto = std::make_shared<PosMasterDto>();
    auto header = std::make_shared<PosMaster>();
    header->setAccnt(QStringLiteral("P3"));
    dto->setPosMaster(header);
    auto line = std::make_shared<PosDetail>();
    line->setAmount(QStringLiteral("10.00"));
    dto->setList1(listOf<PosDetail>({line}));
    dto->set(QStringLiteral("extra"), rt::Value(rt::Array::make({rt::Value(1)})));

    auto copy = dto->cloneAs<PosMasterDto>();
    ASSERT_TRUE(copy);
    copy->posMaster()->setAccnt(QStringLiteral("P4"));
    copy->placedLines()[0]->setAmount(QStringLiteral("3.33"));
    copy->list1()->push(rt::Value(std::make_shared<PosDetail>()));
    copy->get(QStringLiteral("extra")).asArray()->push(rt::Value(2));

    EXPECT_EQ(header->accnt(), "P3");
    EXPECT_EQ(line->amount(), "10.00");
    EXPECT_EQ(dto->placedLines().size(), 1u);
    EXPECT_EQ(dto->get(QStringLiteral("extra")).asArray()->length(), 1u);
    EXPECT_EQ(copy->placedLines().size(), 2u);
    EXPECT_EQ(copy->posMaster()->accnt(), "P4");
    EXPECT_EQ(copy->get(QStringLiteral("extra")).asArray()->length(), 2u);
}

TEST(RecordClone, SharedPartsStaySharedInTheCopy)
{
    auto dto = std::make_shared<PosMasterDto>();
    auto line = std::make_shared<PosDetail>();
    // One line stands in the list twice, and the list itself is held under two names. The clone
    // has to remember what it has already copied: it makes one new line for both places and one
    // new array for both names. Copying each reference separately would break these identities,
    // and a later edit through one name would no longer show under the other.
    auto list = listOf<PosDetail>({line, line});
    dto->setList1(list);
    dto->set(QStringLiteral("sameList"), rt::Value(list));
    auto copy = dto->cloneAs<PosMasterDto>();
    const auto lines = copy->placedLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], lines[1]);
    // Still shared inside the copy, but not with the original.
    EXPECT_NE(lines[0], line);
    EXPECT_EQ(copy->get(QStringLiteral("sameList")).asArray(), copy->list1());
}

} // namespace

namespace {

// Four writes lead to two notices. Writing P1 again changes nothing and is not reported, a
// declared field set by name is reported like one set by its setter, and an undeclared member is
// not reported at all.
TEST(RecordChange, SettersTellListenersOfRealChanges)
{
    PosMaster pm;
    QStringList seen;
    const int id = pm.addChangeListener([&](Record&, const QString& f) { seen << f; });
    pm.setAccnt(QStringLiteral("P1"));
    pm.setAccnt(QStringLiteral("P1"));
    pm.set(QStringLiteral("gsts"), rt::Value(4));
    pm.set(QStringLiteral("notDeclared"), rt::Value(1));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("accnt"), QStringLiteral("gsts")}));
    EXPECT_EQ(pm.gsts(), "4");
    // gsts holds text, "4" after the conversion; decimalOf() reads that text as a number.
    EXPECT_EQ(pm.decimalOf(QStringLiteral("gsts")), rt::Decimal(4));

    auto copy = pm.cloneAs<PosMaster>();
    copy->setAccnt(QStringLiteral("P2"));
    EXPECT_EQ(seen.size(), 2) << "a copy has no listeners";

    // The id returned by addChangeListener is the handle for removing it. The write after this
    // does change accnt, yet the count stays at two.
    pm.removeChangeListener(id);
    pm.setAccnt(QStringLiteral("P3"));
    EXPECT_EQ(seen.size(), 2);
}

} // namespace
