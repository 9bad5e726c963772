// codeCacheFacadeService: the register of cached code tables and each
// table's rows as a compressed AMF list.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include "runtime/amf/AmfPacket.h"
#include "runtime/files/Zlib.h"

namespace fake::destinations {

using namespace kit;

namespace {

struct CachedTable {
    const char* entity;
    const char* table;
};
// the five the seed fills first, then the rest of the tables the client caches
const CachedTable kCached[] = {{"SysOption", "sys_option"},
                               {"PosSortAll", "pos_sort_all"},
                               {"PosPluAll", "pos_plu_all"},
                               {"CodeTransaction", "code_transaction"},
                               {"PosIp", "pos_ip"},
                               {"CodeBase", "code_base"},
                               {"PosCondst", "pos_condst"},
                               {"PosConddtl", "pos_conddtl"},
                               {"PosPccodeNote", "pos_pccode_note"},
                               {"UserPosAuth", "user_pos_auth"},
                               {"UserPosAuthUserAuth", "user_pos_auth_user_auth"},
                               {"MrtReport", "mrt_report"}};

// The register entry of the cached table at `index` (its id is index + 1).
rt::Value entry(PosServer& s, std::size_t index)
{
    const auto hotel = s.db().query(QStringLiteral("SELECT hotel_group_id, id FROM hotel ORDER BY id LIMIT 1"));
    auto cc = rt::Object::make(kEntity + QStringLiteral("CodeCache"));
    cc->setDynamic(false);
    cc->setSealed(QStringLiteral("id"), QString::number(index + 1));
    cc->setSealed(QStringLiteral("hotelGroupId"), hotel.rows.empty() ? QString() : text(hotel.rows[0][0]));
    cc->setSealed(QStringLiteral("hotelId"), hotel.rows.empty() ? QString() : text(hotel.rows[0][1]));
    cc->setSealed(QStringLiteral("entityName"), kEntity + QString::fromLatin1(kCached[index].entity));
    cc->setSealed(QStringLiteral("modifyDatetime"), rt::Value(s.bizDate()));
    return rt::Value(cc);
}

} // namespace

void installCodeCacheFacade(PosServer& s)
{
    const QString cache = QStringLiteral("codeCacheFacadeService");
    s.setHandler(cache, QStringLiteral("findAllCodeCaches"), [&s](const PosServer::Call&) {
        std::vector<rt::Value> out;
        for (std::size_t i = 0; i < std::size(kCached) && (i < 5 || s.listAllCachedTables()); ++i)
            out.push_back(entry(s, i));
        return rt::Value::array(std::move(out));
    });
    // (hotelId, entity name): that table's register entry
    s.setHandler(cache, QStringLiteral("findCodecacheByCode"), [&s](const PosServer::Call& c) -> rt::Value {
        for (std::size_t i = 0; i < std::size(kCached); ++i)
            if (text(c.arg(1)) == kEntity + QString::fromLatin1(kCached[i].entity)) return entry(s, i);
        return rt::Value::null();
    });
    // (hotelId, since): the hotel's payment codes
    s.setHandler(cache, QStringLiteral("findCodeTransaction2"), [&s](const PosServer::Call& c) {
        return list(s.db().records(kEntity + QStringLiteral("CodeTransaction"),
                                   QStringLiteral("SELECT * FROM code_transaction WHERE hotel_id = ? ORDER BY id"),
                                   {rt::Value(text(c.arg(0)))}));
    });
    s.setHandler(cache, QStringLiteral("findCompressedCache"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString entity = text(c.arg(1));
        for (const auto& e : kCached)
            if (entity == kEntity + QString::fromLatin1(e.entity)) {
                const rt::Value rows = list(s.db().records(
                    entity, QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(QString::fromLatin1(e.table))));
                return rt::Value::bytes(rt::zlib::deflate(rt::amf3Encode(s.encodeLists(rows))));
            }
        return rt::Value::null();
    });
}

} // namespace fake::destinations
