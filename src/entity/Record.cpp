/*
 * Implements what record classes share: building a class's field table, reading and writing values
 * by name or slot, telling listeners, deep copying, JSON text and the table of registered classes.
 * A write by name finds the slot, coerces the value to the field's kind and stores it through
 * setFieldValue, which also stamps the write. toJson compares those stamps to decide whether its
 * kept text still holds. Names a class does not declare go to the dynamic members, which take no
 * stamp and do not appear in the JSON.
 */
#include "entity/Record.h"

#include "entity/BaseEntity.h"
#include "runtime/value/ClassRegistry.h"
#include "runtime/value/DeepCopy.h"

#include <QMutex>
#include <algorithm>
#include <QMutexLocker>
#include <QTimeZone>

namespace model {

QString fieldKindName(FieldKind k)
{
    switch (k) {
    case FieldKind::Text: return QStringLiteral("text");
    case FieldKind::Int: return QStringLiteral("int");
    case FieldKind::Number: return QStringLiteral("number");
    case FieldKind::Decimal: return QStringLiteral("decimal");
    case FieldKind::Bool: return QStringLiteral("bool");
    case FieldKind::DateTime: return QStringLiteral("datetime");
    case FieldKind::Bytes: return QStringLiteral("bytes");
    case FieldKind::List: return QStringLiteral("list");
    case FieldKind::Record: return QStringLiteral("record");
    case FieldKind::Any: return QStringLiteral("any");
    }
    return {};
}

// Inherited fields come first in the list, so an id declared in a base wins over one in the class
// itself. Null when no field carries the Id tag.
const FieldInfo* RecordInfo::idField() const
{
    for (const FieldInfo& f : fieldList)
        if (f.isId())
            return &f;
    return nullptr;
}

// Comparing addresses is enough because each class has a single static info. A class counts as
// inheriting from itself.
bool RecordInfo::inherits(const RecordInfo& other) const
{
    for (const RecordInfo* i = this; i; i = i->base)
        if (i == &other)
            return true;
    return false;
}

namespace detail {

// A null QString means "absent" for text fields, so the text getter swaps in this non-null empty
// string when a present value converts to a null one.
const QString& emptyText()
{
    static const QString empty = QStringLiteral("");
    return empty;
}

// Scalars become text, so an Int 5 sent to a text field is stored as "5". Null stays null rather
// than becoming a word.
rt::Value coerceText(const rt::Value& v)
{
    switch (v.kind()) {
    case rt::Value::Kind::Undefined:
    case rt::Value::Kind::Null: return rt::Value::null();
    case rt::Value::Kind::String: return v;
    case rt::Value::Kind::Bool:
    case rt::Value::Kind::Int:
    case rt::Value::Kind::Number:
    case rt::Value::Kind::Xml: return rt::Value(v.toString());
    default: return v; // kept as sent; the getter reads it as text
    }
}

// An Int is kept as an Int here; the getter converts it to double when read.
rt::Value coerceNumber(const rt::Value& v)
{
    if (v.isNumeric())
        return v;
    return rt::Value(v.toNumber());
}

rt::Value coerceDate(const rt::Value& v)
{
    if (v.isUndefined())
        return rt::Value::null();
    return v;
}

RecordInfo buildInfo(const QString& alias, const QString& name, const RecordInfo* base,
                     std::vector<FieldInfo> own, std::vector<IndexDef> indexes, bool isEntity,
                     std::function<std::shared_ptr<Record>()> factory)
{
    RecordInfo info;
    info.alias = alias;
    info.name = name;
    info.base = base;
    info.isEntity = isEntity;
    // Base fields are copied first so that a field has the same slot in base and derived classes.
    // The slot enum of MODEL_RECORD counts the same way: with 3 inherited fields, the first own
    // field gets slot 3 in both. Changing the order here would make accessors read the wrong
    // values.
    if (base)
        info.fieldList = base->fieldList;
    for (FieldInfo& f : own)
        info.fieldList.push_back(std::move(f));
    for (size_t i = 0; i < info.fieldList.size(); ++i) {
        FieldInfo& f = info.fieldList[i];
        f.slot = int(i);
        // The list already holds the base fields, so repeating an inherited name trips this too. A
        // repeated name would leave by-name access reaching just the later slot.
        Q_ASSERT_X(!info.slotByName.contains(f.name), "model::buildInfo", "field declared twice");
        info.slotByName.insert(f.name, int(i));
        if (!f.isTransient())
            info.wireMembers << f.name;
    }
    info.indexes = std::move(indexes);
    info.factory = std::move(factory);
    return info;
}

} // namespace detail

// Root of the base chain: no fields, no alias and no factory, so create() on it answers null.
const RecordInfo& Record::staticInfo()
{
    static const RecordInfo info = detail::buildInfo(QString(), QStringLiteral("Record"), nullptr, {},
                                                     {}, false, nullptr);
    return info;
}

Record::Record(const RecordInfo& info) : info_(&info)
{
    // One slot per declared field, filled with its default. The count stays fixed afterwards,
    // which is what lets accessors index without a check.
    slots_.reserve(info.fieldList.size());
    for (const FieldInfo& f : info.fieldList)
        slots_.push_back(f.defaultValue);
}

Record::~Record() = default;

// Sealed traits; the encoder adds the dynamic flag when dynamic members are held.
bool Record::isDynamic() const
{
    return false;
}

rt::Value Record::get(const QString& name) const
{
    auto it = info_->slotByName.constFind(name);
    if (it != info_->slotByName.constEnd())
        return slots_[size_t(*it)];
    return dynamic_.value(name);
}

// Gives by-name writes the types the getters expect. Decimals share the text path, so a decimal
// sent as text keeps its digits as written.
static rt::Value coerceFor(FieldKind k, const rt::Value& v)
{
    switch (k) {
    case FieldKind::Text:
    case FieldKind::Decimal: return detail::coerceText(v);
    case FieldKind::Int: return rt::Value(v.toInt());
    case FieldKind::Number: return detail::coerceNumber(v);
    case FieldKind::Bool: return rt::Value(v.toBool());
    case FieldKind::DateTime: return detail::coerceDate(v);
    case FieldKind::Bytes:
    case FieldKind::List:
    case FieldKind::Record:
    case FieldKind::Any: return v.isUndefined() ? rt::Value::null() : v;
    }
    return v;
}

// Whether coerceFor(k, v) is v itself for a value of kind `sent`.
static bool keptAsSent(FieldKind k, rt::Value::Kind sent)
{
    using K = rt::Value::Kind;
    // Must not answer true where coerceFor would change the value, or setMember would store it
    // uncoerced. A false answer for a value that would be kept, such as an object sent to a text
    // field, costs just a copy.
    switch (k) {
    case FieldKind::Text:
    case FieldKind::Decimal: return sent == K::String;
    case FieldKind::Int: return sent == K::Int;
    case FieldKind::Number: return sent == K::Int || sent == K::Number;
    case FieldKind::Bool: return sent == K::Bool;
    case FieldKind::DateTime:
    case FieldKind::Bytes:
    case FieldKind::List:
    case FieldKind::Record:
    case FieldKind::Any: return sent != K::Undefined;
    }
    return false;
}

void Record::set(const QString& name, const rt::Value& v)
{
    auto it = info_->slotByName.constFind(name);
    if (it != info_->slotByName.constEnd()) {
        setFieldValue(*it, coerceFor(info_->fieldList[size_t(*it)].kind, v));
        return;
    }
    // Dynamic members trigger no change listener, unlike declared fields.
    dynamic_.set(name, v);
}

int Record::memberSlot(const QString& name) const
{
    auto it = info_->slotByName.constFind(name);
    return it == info_->slotByName.constEnd() ? -1 : *it;
}

void Record::setMember(int slot, const QString& name, rt::Value&& v)
{
    // A slot of -1 from memberSlot lands here. The call goes through the virtual set, so a class
    // that overrides set still sees the value.
    if (slot < 0 || size_t(slot) >= slots_.size()) {
        set(name, v);
        return;
    }
    // A value the field keeps as sent (most of what a reader gives) moves in.
    const FieldKind k = info_->fieldList[size_t(slot)].kind;
    if (keptAsSent(k, v.kind()))
        setFieldValue(slot, std::move(v));
    else
        setFieldValue(slot, coerceFor(k, v));
}

// True for a declared field even while it holds null; isAbsent tells the two apart.
bool Record::has(const QString& name) const
{
    return info_->slotByName.contains(name) || dynamic_.contains(name);
}

// An undeclared name counts as absent even if a dynamic member of that name exists.
bool Record::isAbsent(const QString& name) const
{
    auto it = info_->slotByName.constFind(name);
    return it == info_->slotByName.constEnd() || slots_[size_t(*it)].isNullOrUndefined();
}

rt::Decimal Record::decimalOf(const QString& name) const
{
    auto it = info_->slotByName.constFind(name);
    if (it == info_->slotByName.constEnd())
        return rt::Decimal(0);
    const rt::Decimal d = rt::Decimal::fromValue(slots_[size_t(*it)]);
    // NaN is replaced so that sums over unset or non-numeric fields stay usable.
    return d.isNaN() ? rt::Decimal(0) : d;
}

int Record::addChangeListener(ChangeListener fn)
{
    // Ids count up and are not reused within a record, so removing an id twice cannot drop another
    // listener.
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(fn));
    return id;
}

void Record::removeChangeListener(int id)
{
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
        if (it->first == id) {
            listeners_.erase(it);
            return;
        }
}

void Record::notifyChange(const QString& field)
{
    // A listener may remove itself (or others) while being told.
    const auto copy = listeners_;
    for (const auto& [id, fn] : copy) {
        // Checks the live list before each call: a listener removed by an earlier one is skipped,
        // and one added meanwhile first hears of the next change.
        const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                            [id = id](const auto& l) { return l.first == id; });
        if (stillThere && fn)
            fn(*this, field);
    }
}

std::shared_ptr<rt::Object> Record::clone() const
{
    // One copy scope: parts shared inside the record stay shared in the copy.
    rt::detail::DeepCopyScope scope;
    std::shared_ptr<Record> c = info_->create();
    // The factory must make exactly this class, since the slots are copied by index below. Without
    // a factory, or with another class, the answer is null.
    if (!c || c->info_ != info_)
        return nullptr;
    // Must come before the slots are copied, so that a member pointing back to this record
    // resolves to the new copy instead of being copied again.
    rt::detail::DeepCopyScope::remember(this, rt::Value(c));
    copyBaseInto(*c);
    // Writes the slots directly, without a stamp; the copy has no kept JSON text yet, so its first
    // toJson builds it from these values.
    for (size_t i = 0; i < slots_.size(); ++i)
        c->slots_[i] = slots_[i].deepCopy();
    return c;
}

// ---- JSON -----------------------------------------------------------------

static void appendJsonText(QString& out, const QString& s)
{
    out += QLatin1Char('"');
    for (QChar c : s) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        default:
            if (u < 0x20) {
                out += QStringLiteral("\\u%1").arg(unsigned(u), 4, 16, QLatin1Char('0'));
            } else {
                out += c;
            }
        }
    }
    out += QLatin1Char('"');
}

// Dates are written as the wall time of UTC+8, whatever the local zone.
static QString jsonDate(const QDateTime& d)
{
    // The shifted time is still marked UTC, so toString prints it without a local conversion:
    // 20:00 UTC on 1 January gives 04:00:00 on 2 January.
    const QDateTime wall = d.toUTC().addSecs(8 * 3600);
    return wall.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Appends the value text of `v`, or nothing when the kind is left out.
static bool appendJsonValue(QString& out, const rt::Value& v)
{
    // False tells buildJson to drop the field, name included. Null, Undefined and Bool values take
    // that path through the default case.
    switch (v.kind()) {
    case rt::Value::Kind::String: appendJsonText(out, v.asString()); return true;
    case rt::Value::Kind::Int: out += QString::number(v.asInt()); return true;
    case rt::Value::Kind::Number: {
        const double d = v.asNumber();
        // JSON has no NaN, and NaN is the default of a Number field declared without one, so an
        // unset number is left out.
        if (std::isnan(d))
            return false;
        out += rt::Value::numberToString(d);
        return true;
    }
    case rt::Value::Kind::Date: {
        const QDateTime d = v.asDate();
        if (!d.isValid())
            return false;
        out += QLatin1Char('"') + jsonDate(d) + QLatin1Char('"');
        return true;
    }
    case rt::Value::Kind::Object: {
        // Nested entity records write their own kept text. The nesting must not form a cycle, as
        // neither this nor jsonStamp would end.
        auto r = v.as<Record>();
        if (!r || !r->recordInfo().isEntity)
            return false;
        out += r->toJson();
        return true;
    }
    default: return false;
    }
}

std::uint64_t Record::jsonStamp() const
{
    // Takes the highest stamp in the tree: a parent at 5 with a child at 9 gives 9, and a later
    // write to the child raises it. Swapping in an older child raises it as well, because the
    // parent's own write takes a new stamp. The test for nested records must match the Object case
    // of appendJsonValue.
    std::uint64_t stamp = written_;
    for (const rt::Value& v : slots_) {
        if (v.kind() != rt::Value::Kind::Object)
            continue;
        auto r = v.as<Record>();
        if (r && r->recordInfo().isEntity)
            stamp = std::max(stamp, r->jsonStamp());
    }
    return stamp;
}

// Any write inside the tree takes a stamp above every earlier one, so the
// kept text stands exactly while the tree's latest stamp is the one it was
// made at.
QString Record::toJson() const
{
    const std::uint64_t stamp = jsonStamp();
    // The null test covers the first call; built text is at least "{}", so it is never null
    // afterwards.
    if (jsonStamp_ != stamp || json_.isNull()) {
        json_ = buildJson();
        jsonStamp_ = stamp;
    }
    return json_;
}

// Goes through the slots in order and includes Transient fields, which are held back from the wire
// members but not from this text.
QString Record::buildJson() const
{
    QString out = QStringLiteral("{");
    const auto& fields = info_->fieldList;
    bool first = true;
    for (size_t i = 0; i < fields.size(); ++i) {
        // Each value is built apart, so a field that is left out adds neither its name nor a
        // comma, even when it comes first.
        QString value;
        if (!appendJsonValue(value, slots_[i]))
            continue;
        if (!first)
            out += QLatin1Char(',');
        first = false;
        out += QLatin1Char('"') + fields[i].name + QLatin1String("\":") + value;
    }
    out += QLatin1Char('}');
    return out;
}

// ---- registration -----------------------------------------------------------

namespace {
// The pointers are not owned: a registered info must outlive the table, as the static ones from
// staticInfo() do. The mutex guards the three containers together.
struct RecordTable {
    QMutex mutex;
    QHash<QString, const RecordInfo*> byName;
    QHash<QString, const RecordInfo*> byAlias;
    std::vector<const RecordInfo*> ordered;
};
// A function-local static is created on first use, so registration also works from static
// initialisers in other source files.
RecordTable& table()
{
    static RecordTable t;
    return t;
}
} // namespace

void registerRecordInfo(const RecordInfo& info)
{
    {
        RecordTable& t = table();
        QMutexLocker lock(&t.mutex);
        // Registering a class again keeps its first place in the ordered list and adds no second
        // entry, while the map entries are simply replaced.
        if (!t.byName.contains(info.name))
            t.ordered.push_back(&info);
        t.byName.insert(info.name, &info);
        if (!info.alias.isEmpty())
            t.byAlias.insert(info.alias, &info);
    }
    // The table lock is released before the class registry is called. A record without an alias
    // can be found by name but gets no registry factory.
    if (!info.alias.isEmpty()) {
        const RecordInfo* p = &info;
        rt::ClassRegistry::registerClassAlias(info.alias,
                                              [p]() -> std::shared_ptr<rt::Object> { return p->create(); });
    }
}

// Answers null for a name that was not registered.
const RecordInfo* recordInfoByName(const QString& className)
{
    RecordTable& t = table();
    QMutexLocker lock(&t.mutex);
    return t.byName.value(className, nullptr);
}

const RecordInfo* recordInfoByAlias(const QString& alias)
{
    RecordTable& t = table();
    QMutexLocker lock(&t.mutex);
    return t.byAlias.value(alias, nullptr);
}

// Clears the three containers under one lock, so a lookup cannot see them half emptied. The infos
// themselves stay alive.
void resetRegisteredRecords()
{
    RecordTable& t = table();
    QMutexLocker lock(&t.mutex);
    t.byName.clear();
    t.byAlias.clear();
    t.ordered.clear();
}

// Returns a copy in order of first registration, so callers can loop over it without holding the
// lock.
std::vector<const RecordInfo*> registeredRecordInfos()
{
    RecordTable& t = table();
    QMutexLocker lock(&t.mutex);
    return t.ordered;
}

} // namespace model
