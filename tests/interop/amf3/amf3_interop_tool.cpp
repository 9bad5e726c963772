// amf3_interop_tool: the C++ side of the AMF3 cross-check.
//   encode <dir>            writes ours-<case>.amf for every case of the fixed set
//   decode <file>...        prints one JSON line per file: {"file","ok","value"|"error"}
//   menu <file> <count>     writes a list of <count> typed menu items (for timing)
//   time <file> <rounds>    decodes and encodes <file> <rounds> times, prints MB/s as JSON
// The JSON form is the canonical one of interop.js: $int / $dbl keep ints
// apart from doubles, arrays and objects get an $id at first sight and a
// $ref after, object members are sorted by name.

#include "MenuItems.h"

#include "runtime/amf/Amf3.h"
#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Collections.h"
#include "runtime/value/Object.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

using rt::Value;

namespace {

// Builds an object with a class alias whose members are sealed, so they belong to the class's
// traits; anon() below makes dynamic members on an object without an alias. The two take different
// paths through the encoder.
Value typed(const QString& alias, std::initializer_list<std::pair<const char*, Value>> sealed)
{
    auto o = rt::Object::make(alias);
    for (const auto& [k, v] : sealed) o->setSealed(QString::fromUtf8(k), v);
    return Value(o);
}

Value anon(std::initializer_list<std::pair<const char*, Value>> members)
{
    auto o = rt::Object::make();
    for (const auto& [k, v] : members) o->set(QString::fromUtf8(k), v);
    return Value(o);
}

const QString kPlu = QStringLiteral("com.zarvelle.entity.PosPluAll");
const QString kSort = QStringLiteral("com.zarvelle.entity.PosSortAll");

// The values depend only on i, so the case is the same on every run. For i = 1: id "100001", code
// "P00001", the second name, price "19.50" (18 + 1, odd gives "50") and a date 60000 ms after the
// base. Id and price are strings, sortOrder is an int. The sort object is passed in, so several
// items can share one.
Value menuItem(int i, const Value& sort)
{
    static const char* names[] = {"宫保鸡丁", "鱼香肉丝", "麻婆豆腐", "清蒸鲈鱼", "扬州炒饭"};
    return typed(kPlu, {
        {"id", Value(QString::number(100000 + i))},
        {"code", Value(QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')))},
        {"descript", Value(QString::fromUtf8(names[i % 5]))},
        {"price", Value(QStringLiteral("%1.%2").arg(18 + i % 50).arg(i % 2 ? "50" : "00"))},
        {"sortOrder", Value(i)},
        {"modifyDatetime", Value::dateFromMs(1709600823000.0 + i * 60000.0)},
        {"sort", sort},
    });
}

// The fixed set, the same as CASES in interop.js.
std::map<QString, Value> cases()
{
    // A std::map, so encode writes the files in name order whatever the order of the lines below.
    std::map<QString, Value> c;
    // The values sit on the edges of AMF3's variable-length integers: 127 is the last that fits
    // one byte and 128 needs two, 16383 is the last for two and 16384 needs three. The last two
    // are the ends of the signed 29-bit range.
    c["ints"] = Value::array({Value(0), Value(1), Value(-1), Value(127), Value(128), Value(16383), Value(16384),
                              Value((1 << 28) - 1), Value(-(1 << 28))});
    c["int-2p28"] = Value(1 << 28);                 // outside 29 bits: a double on the wire
    c["int-2p28m1"] = Value((1 << 28) - 1);         // the largest int
    c["int-m2p28m1"] = Value(-(1 << 28) - 1);       // below the smallest int
    // Covers a fraction with no exact binary form, numbers JavaScript prints with an exponent
    // (1e21, 1.5e-7) and 2^53, a whole number that must stay a double.
    c["doubles"] = Value::array({Value(1.5), Value(-0.1), Value(1e21), Value(1.5e-7), Value(9007199254740992.0)});
    // The repeated string should go out as a reference into the string table the second and third
    // time. The empty string is a special case in AMF3, as it is not entered in that table; a side
    // that did enter it would shift the later references.
    c["strings"] = Value::array({Value("宫保鸡丁"), Value("宫保鸡丁"), Value(""), Value("ascii"),
                                 Value("鱼香肉丝 ×2 — ¥38.00"), Value("宫保鸡丁")});
    const Value d1 = Value::dateFromMs(1709600823000.0);   // 2024-03-05 09:07:03 UTC+8
    const Value d2 = Value::dateFromMs(0);
    // Covers an ordinary date, the epoch itself and one day before it, which needs a negative
    // millisecond count.
    c["dates"] = Value::array({d1, d2, Value::dateFromMs(-86400000.0)});
    // The length is given explicitly because the data starts with a zero byte, at which a plain C
    // string would end. The same array appears twice to exercise object references.
    auto bytes = rt::ByteArray::make(QByteArray("\x00\x01\xfe\xff\x41", 5));
    c["bytes"] = Value::array({Value(bytes), Value(bytes), Value::bytes(QByteArray())});
    auto shared = rt::Object::make();
    shared->set("name", Value("宫保鸡丁"));
    shared->set("price", Value("38.00"));
    // One object stands in three places, so the canonical form shows it in full once and as $ref
    // twice; losing the shared identity would print three $id entries.
    c["object-refs"] = anon({{"a", Value(shared)}, {"b", Value(shared)}, {"list", Value::array({Value(shared)})}});
    // Has dense items as well as a named one, which AMF3 writes as two separate sections of an
    // array.
    auto mixed = rt::Array::make({Value(1), Value("two")});
    mixed->set("key", Value("value"));
    c["mixed-array"] = Value(mixed);
    const Value sort = typed(kSort, {{"code", Value("01")}, {"descript", Value("热菜")}});
    // The first two items share one sort object and the third has null, so the case covers
    // repeated traits, a reference to a typed object and a null member.
    c["typed"] = Value::array({menuItem(1, sort), menuItem(2, sort), menuItem(3, Value(nullptr))});
    c["collection"] = Value(rt::ArrayCollection::make({Value("a"), Value("b"), Value(3)}));
    // Vector items have a fixed 32-bit width, so 2147483647 stays an int here although it is past
    // the 29-bit limit that applies to plain ints. The kind is set after the array is filled.
    auto vi = rt::Array::make({Value(-1), Value(0), Value(2147483647)});
    vi->setKind(rt::Array::Kind::VectorInt);
    c["vector-int"] = Value(vi);
    // The second item is the largest unsigned 32-bit value; read as signed it would turn into -1.
    auto vu = rt::Array::make({Value(0u), Value(4294967295u)});
    vu->setKind(rt::Array::Kind::VectorUInt);
    c["vector-uint"] = Value(vu);
    auto vd = rt::Array::make({Value(0.5), Value(-1e300)});
    vd->setKind(rt::Array::Kind::VectorDouble);
    c["vector-double"] = Value(vd);
    return c;
}

// Turns a value graph into JSON that can be compared as text. The id table is keyed by object
// address, so the graph must stay alive while a Canon is used, and one Canon should serve one
// graph: a second would continue the numbering and could meet a reused address.
class Canon {
public:
    QJsonValue of(const Value& v)
    {
        switch (v.kind()) {
        case Value::Kind::Undefined: return QJsonObject{{"$undef", 1}};
        case Value::Kind::Null: return QJsonValue::Null;
        case Value::Kind::Bool: return v.asBool();
        case Value::Kind::Int: return QJsonObject{{"$int", v.asInt()}};
        // The number is written as text because JSON has no NaN or infinity, and because a JSON
        // writer may choose its own form for a double.
        case Value::Kind::Number: return QJsonObject{{"$dbl", Value::numberToString(v.asNumber())}};
        case Value::Kind::String: return v.asString();
        case Value::Kind::Date: {
            const double ms = v.dateMs();
            // JSON cannot hold NaN, so an invalid date gets a string in place of the number.
            if (std::isnan(ms)) return QJsonObject{{"$date", "NaN"}};
            return QJsonObject{{"$date", ms}};
        }
        case Value::Kind::Xml: return QJsonObject{{"$xml", v.xmlText()}};
        case Value::Kind::Bytes: {
            auto b = v.asBytes();
            // The lookup comes before id() here and in the array and object cases; a hit ends the
            // visit, and only a first sight takes a new number.
            if (auto r = ref(b.get())) return *r;
            return QJsonObject{{"$id", id(b.get())}, {"$bytes", QString::fromLatin1(b->data().toHex())}};
        }
        case Value::Kind::Array: {
            auto a = v.asArray();
            // Vectors are printed in full each time and take no id, so they do not shift the
            // numbers of the objects around them. Double items become text, for the same reason as
            // $dbl.
            if (a->isVector()) {
                QJsonArray items;
                for (const Value& it : a->items())
                    items.append(a->kind() == rt::Array::Kind::VectorDouble ? QJsonValue(Value::numberToString(it.toNumber()))
                                                                         : QJsonValue(it.toNumber()));
                const char* k = a->kind() == rt::Array::Kind::VectorInt ? "$vint"
                    : a->kind() == rt::Array::Kind::VectorUInt ? "$vuint" : a->kind() == rt::Array::Kind::VectorDouble ? "$vdbl" : "$vobj";
                return QJsonObject{{k, items}};
            }
            if (auto r = ref(a.get())) return *r;
            // The id is taken before the items are visited, so a cycle ends in a $ref: an array
            // holding only itself becomes $id 1 with one item, $ref 1. Taking it afterwards would
            // recurse without end.
            QJsonObject out{{"$id", id(a.get())}};
            QJsonArray items;
            for (const Value& it : a->items()) items.append(of(it));
            out["$array"] = items;
            if (!a->associative().empty()) {
                // Sorting before the visit matters for more than the key order: ids are handed out
                // as members are visited, so two equal graphs with different insertion orders
                // would otherwise get different numbers.
                std::map<QString, Value> sorted(a->associative().begin(), a->associative().end());
                QJsonObject assoc;
                for (const auto& [k, it] : sorted) assoc[k] = of(it);
                out["$assoc"] = assoc;
            }
            return out;
        }
        case Value::Kind::Object: {
            auto o = v.asObject();
            if (auto r = ref(o.get())) return *r;
            QJsonObject out{{"$id", id(o.get())}, {"$class", o->className()}};
            // A collection is reduced to its source array, leaving out its other members. Both
            // take an id: a collection at the root is 1 and its source 2.
            if (auto ac = std::dynamic_pointer_cast<rt::ArrayCollection>(o)) {
                out["$source"] = of(Value(ac->source()));
                return out;
            }
            std::map<QString, Value> sorted;
            // Sealed and dynamic members are merged into one sorted list, so the text does not
            // show which kind a member was. A dynamic member replaces a sealed one of the same
            // name.
            for (const QString& n : o->sealedMembers()) sorted[n] = o->get(n);
            for (const auto& [k, it] : o->dynamicMembers()) sorted[k] = it;
            QJsonObject members;
            for (const auto& [k, it] : sorted) members[k] = of(it);
            out["$members"] = members;
            return out;
        }
        }
        return QJsonValue::Null;
    }

private:
    std::optional<QJsonValue> ref(const void* p) const
    {
        auto it = ids_.constFind(p);
        if (it == ids_.constEnd()) return std::nullopt;
        return QJsonObject{{"$ref", it.value()}};
    }
    int id(const void* p)
    {
        // Numbers start at 1 and follow the order of first sight. The pointer must not be in the
        // table yet, which the callers ensure by asking ref() first; inserting it again would
        // change its number.
        const int n = static_cast<int>(ids_.size()) + 1;
        ids_.insert(p, n);
        return n;
    }
    QHash<const void*, int> ids_;
};

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // A short write counts as failure too, not just a file that cannot be opened.
    return f.write(data) == data.size();
}

QByteArray menuList(int count) { return rt::amf3Encode(menubench::menuList(count)); }

// Returns 2, which lets a script tell a wrong command line from the 1 given for a file that cannot
// be read or written.
int usage()
{
    std::fprintf(stderr, "usage: amf3_interop_tool encode <dir> | decode <file>... | menu <file> <count> | time <file> <rounds>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Each command needs at least one argument after its name, so args[2] can be read without a
    // further check.
    if (args.size() < 3) return usage();
    const QString cmd = args[1];
    if (cmd == "encode") {
        QDir().mkpath(args[2]);
        for (const auto& [name, v] : cases()) {
            // The first failure ends the run, and files written before it stay in the folder.
            if (!writeFile(QDir(args[2]).filePath("ours-" + name + ".amf"), rt::amf3Encode(v))) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
        return 0;
    }
    if (cmd == "decode") {
        // A file that cannot be read or decoded gets a line with ok false, and the loop goes on.
        // The exit code is 0 even then, so the caller has to look at each line.
        for (int i = 2; i < args.size(); ++i) {
            QFile f(args[i]);
            QJsonObject line{{"file", QFileInfo(args[i]).fileName()}};
            if (!f.open(QIODevice::ReadOnly)) {
                line["ok"] = false;
                line["error"] = "cannot read";
            } else {
                try {
                    const Value v = rt::amf3Decode(f.readAll());
                    // A new Canon for each file, so ids start at 1 again and no address from an
                    // earlier graph remains in the table.
                    Canon canon;
                    line["ok"] = true;
                    line["value"] = canon.of(v);
                    // Must come after canon.of(), which walks the live graph. A decoded graph may
                    // hold cycles, and shared pointers in a cycle do not free one another.
                    rt::releaseGraph(v);
                } catch (const rt::AmfError& e) {
                    line["ok"] = false;
                    line["error"] = e.message();
                }
            }
            std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
        }
        return 0;
    }
    if (cmd == "menu" && args.size() >= 4) {
        // A count that is not a number is read by toInt() as 0.
        return writeFile(args[2], menuList(args[3].toInt())) ? 0 : 1;
    }
    if (cmd == "time" && args.size() >= 4) {
        QFile f(args[2]);
        if (!f.open(QIODevice::ReadOnly)) return 1;
        // Read in full before the clock starts, so disk time is not part of the decode rate.
        const QByteArray data = f.readAll();
        // At least one round runs, even for 0 or text that is not a number. With none, v would not
        // be the decoded file when the encode loop starts.
        const int rounds = std::max(1, args[3].toInt());
        QElapsedTimer t;
        t.start();
        Value v;
        for (int i = 0; i < rounds; ++i) v = rt::amf3Decode(data);
        const double dec = t.nsecsElapsed() / 1e9;
        t.restart();
        QByteArray out;
        for (int i = 0; i < rounds; ++i) out = rt::amf3Encode(v);
        const double enc = t.nsecsElapsed() / 1e9;
        // Megabytes are 10^6 bytes, and the input size counts for both directions. With 2,500,000
        // bytes and 10 rounds mb is 25, so 0.5 s of decoding gives 50 MB/s.
        const double mb = data.size() / 1e6 * rounds;
        // sameBytes compares the last encoding with the file. False need not mean lost data, as
        // AMF3 allows more than one encoding of the same value, for instance with or without
        // references.
        QJsonObject r{{"bytes", double(data.size())}, {"decodeMBs", mb / dec}, {"encodeMBs", mb / enc},
                      {"sameBytes", out == data}};
        std::printf("%s\n", QJsonDocument(r).toJson(QJsonDocument::Compact).constData());
        return 0;
    }
    return usage();
}
