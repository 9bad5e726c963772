// posCodeFacade: a bill header or line stored over the stored one.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include <map>

namespace fake::destinations {

using namespace kit;

void installPosCodeFacade(PosServer& s)
{
    const QString code = QStringLiteral("posCodeFacade");
    // (record): the fields the record carries replace the stored row's of
    // the same id; a record of another kind, or without a stored row, faults.
    s.setHandler(code, QStringLiteral("updateCode"), [&s](const PosServer::Call& c) -> rt::Value {
        const auto o = c.arg(0).asObject();
        static const std::map<QString, QString> tables{{kEntity + QStringLiteral("PosMaster"), QStringLiteral("pos_master")},
                                                       {kEntity + QStringLiteral("PosDetail"), QStringLiteral("pos_detail")},
                                                       {kEntity + QStringLiteral("PosOrder"), QStringLiteral("pos_order")}};
        const auto table = o ? tables.find(o->className()) : tables.end();
        if (table == tables.end()) fail(QStringLiteral("不能保存此记录"));
        const rt::Value id(text(o->get(QStringLiteral("id"))));
        PosDatabase& db = s.db();
        const QStringList known = db.columns(table->second);
        QStringList sets;
        std::vector<rt::Value> values;
        auto take = [&](const QString& field, const rt::Value& v) {
            const QString column = PosDatabase::columnOf(field);
            if (column == QLatin1String("id") || !known.contains(column) || v.isUndefined() || v.isArray() || v.isObject())
                return;
            sets << column + QStringLiteral(" = ?");
            values.push_back(v);
        };
        for (const QString& name : o->sealedMembers()) take(name, o->get(name));
        for (const auto& [name, value] : o->dynamicMembers()) take(name, value);
        if (sets.isEmpty()) fail(QStringLiteral("记录不存在"));
        values.push_back(id);
        if (db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(table->second, sets.join(QStringLiteral(", "))),
                    values) == 0)
            fail(QStringLiteral("记录不存在"));
        return QStringLiteral("1");
    });
}

} // namespace fake::destinations
