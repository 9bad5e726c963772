// posCodeFacade: storing a changed record over the stored one.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

struct Stored {
    const char* entity;
    const char* table;
};
// the records the clients send back with updateCode
const Stored kStored[] = {{"PosMaster", "pos_master"}, {"PosDetail", "pos_detail"}, {"PosOrder", "pos_order"}};

} // namespace

void installPosCodeFacade(PosServer& s)
{
    const QString code = QStringLiteral("posCodeFacade");
    // (record): its fields that are columns of its table replace the stored
    // row of the same id; the answer is the record as stored now.
    s.setHandler(code, QStringLiteral("updateCode"), [&s](const PosServer::Call& c) -> rt::Value {
        auto o = c.arg(0).asObject();
        if (!o) fail(QStringLiteral("没有要保存的记录"));
        const QString alias = o->className();
        const Stored* target = nullptr;
        for (const auto& t : kStored)
            if (alias == kEntity + QString::fromLatin1(t.entity)) target = &t;
        if (!target) fail(QStringLiteral("不支持的记录类型 ") + alias);
        const QString table = QString::fromLatin1(target->table);
        const rt::Value id(text(o->get(QStringLiteral("id"))));
        PosDatabase& db = s.db();
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id = ?").arg(table), {id}).toInt() == 0)
            fail(QStringLiteral("记录不存在"));
        const QStringList known = db.columns(table);
        QStringList sets;
        std::vector<rt::Value> values;
        auto take = [&](const QString& field, const rt::Value& v) {
            const QString col = PosDatabase::columnOf(field);
            // an unset field keeps the stored value
            if (col == QLatin1String("id") || !known.contains(col) || v.isUndefined() || v.isArray() || v.isObject())
                return;
            sets << col + QStringLiteral(" = ?");
            values.push_back(v);
        };
        for (const QString& name : o->sealedMembers()) take(name, o->get(name));
        for (const auto& [name, value] : o->dynamicMembers()) take(name, value);
        if (!sets.isEmpty()) {
            values.push_back(id);
            db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(table, sets.join(QStringLiteral(", "))), values);
        }
        auto stored = db.record(alias, QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(table), {id});
        return stored ? rt::Value(stored) : rt::Value::null();
    });
}

} // namespace fake::destinations
