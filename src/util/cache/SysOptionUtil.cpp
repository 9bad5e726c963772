/*
 * Answers system options by catalog and item, either from the local SYSOPTION table or through
 * replaceable remote finders. The direct getters share one query, which is always bound to a hotel
 * group and a hotel, and differ mainly in how they treat a missing row, a null value or a halted
 * option. The callback-style finders pass their answer to a success or fault function instead. Two
 * pieces of state outlive a call: the set of remote finders and the parsed colour map, which is
 * filled on first use and kept until reset().
 */
#include "util/cache/SysOptionUtil.h"

#include "runtime/value/Array.h"
#include "runtime/remoting/RemotingEvents.h"
#include "service/RemoteConn.h"
#include "service/SysOptionFacadeService.h"
#include "util/cache/BaseDaoImpl.h"
#include "util/config/SessionScope.h"
#include "util/StringUtils.h"

#include <QHash>

#include <cmath>
#include <optional>


namespace {

// The callback is captured by value, since the handler can run after the caller's reference has
// gone. With an empty callback the answer is dropped.
ResultHandler toResult(const SysOptionUtil::Result& ok)
{
    return [ok](rt::ResultEvent& e) {
        if (ok)
            ok(e.result());
    };
}

// An empty callback gives an empty handler, not a wrapper that would throw when it called nothing.
// A null event reaches the callback as a null value.
FaultHandler toFault(const SysOptionUtil::Fault& fault)
{
    if (!fault)
        return {};
    return [fault](rt::FaultEvent* e) { fault(e ? rt::Value(e->faultString()) : rt::Value::null()); };
}

SysOptionUtil::Remote facadeRemote()
{
    SysOptionUtil::Remote r;
    r.findSysOptionByCatalogItem1 = [](const QString& c, const QString& i, SysOptionUtil::Result ok,
                                       SysOptionUtil::Fault f) {
        SysOptionFacadeService::findSysOptionByCatalogItem1(c, i, toResult(ok), toFault(f));
    };
    r.findSysOptionByCatalogItem2 = [](const QString& c, const QString& i, const QString& g, const QString& h,
                                       SysOptionUtil::Result ok, SysOptionUtil::Fault f) {
        SysOptionFacadeService::findSysOptionByCatalogItem2(c, i, g, h, toResult(ok), toFault(f));
    };
    return r;
}

// Built on first use with the facade's finders; setRemote() and reset() assign to this same
// object.
SysOptionUtil::Remote& remoteFinders()
{
    static SysOptionUtil::Remote r = facadeRemote();
    return r;
}

// An unset optional means the colours have not been parsed yet, which differs from a parsed map
// that lacks a status.
std::optional<QHash<QString, QString>>& colours()
{
    static std::optional<QHash<QString, QString>> m;
    return m;
}

// A null item selects the whole catalog. Values are bound by position, so the insertValue calls
// must keep the order of the question marks: group, hotel, catalog, then item.
std::shared_ptr<rt::Array> lookup(const QString& catalog, const QString* item, const QString& group,
                                  const QString& hotel)
{
    SQLHelper sh(QStringLiteral("SELECT * FROM SYSOPTION WHERE hotelGroupId = ? and hotelId = ? "));
    sh.insertValue(group).insertValue(hotel);
    if (item)
        sh.appendSql(QStringLiteral(" and catalog = ? and item = ? ")).insertValue(catalog).insertValue(*item);
    else
        sh.appendSql(QStringLiteral(" and catalog = ?")).insertValue(catalog);
    BaseDaoImpl dao;
    return dao.findShWithClass(sh, model::SysOption::staticInfo());
}

std::shared_ptr<model::SysOption> first(const std::shared_ptr<rt::Array>& rows)
{
    return rows ? rows->at(0).as<model::SysOption>() : nullptr;
}

// The trimmed value of an option in force, or nothing.
std::optional<QString> inForce(const QString& catalog, const QString& item)
{
    // Called without an argument, setValue() reads the option's value. The halt flag must be
    // exactly "F": a row with any other flag counts as no option, so the callers fall back to
    // their default.
    auto o = SysOptionUtil::getSysOption(catalog, item);
    if (!o || !StringUtils::isNotEmpty(o->setValue()) || o->isHalt() != QLatin1String("F"))
        return std::nullopt;
    return StringUtils::trim(o->setValue());
}

} // namespace

std::shared_ptr<model::SysOption> SysOptionUtil::getSysOption(const QString& catalog, const QString& item)
{
    return first(lookup(catalog, &item, SessionScope::hotelGroupId(), SessionScope::hotelId()));
}

// The caller names the hotel group and hotel here, so the session's own are not consulted.
std::shared_ptr<model::SysOption> SysOptionUtil::getSysOption2(const QString& catalog, const QString& item,
                                                               const QString& hotelGroupId, const QString& hotelId)
{
    return first(lookup(catalog, &item, hotelGroupId, hotelId));
}

QString SysOptionUtil::getSysOptionByCatalogItem(const QString& catalog, const QString& item)
{
    auto o = getSysOption(catalog, item);
    if (!o || o->setValue().isNull())
        return QStringLiteral("");
    return o->setValue();
}

// Only a missing row becomes empty text; a row whose value is null returns that null string, where
// getSysOptionByCatalogItem turns it into empty text as well.
QString SysOptionUtil::getSysOptionString(const QString& catalog, const QString& item)
{
    auto o = getSysOption(catalog, item);
    return o ? o->setValue() : QStringLiteral("");
}

QString SysOptionUtil::getSysOptionByCatalogItem2(const QString& catalog, const QString& item,
                                                  const QString& hotelGroupId, const QString& hotelId)
{
    auto o = getSysOption2(catalog, item, hotelGroupId, hotelId);
    return o ? o->setValue() : QString();
}

std::shared_ptr<rt::Array> SysOptionUtil::getSysOptionsByCatalog(const QString& catalog)
{
    return lookup(catalog, nullptr, SessionScope::hotelGroupId(), SessionScope::hotelId());
}

QString SysOptionUtil::getStringSysOptionByCatalogAndItem(const QString& catalog, const QString& item,
                                                          const QString& defReturn)
{
    auto v = inForce(catalog, item);
    return v ? *v : defReturn;
}

int SysOptionUtil::getIntSysOptionByCatalogAndItem(const QString& catalog, const QString& item, int defReturn)
{
    auto v = inForce(catalog, item);
    if (!v)
        return defReturn;
    // A value that is not a number answers the default.
    bool ok = false;
    const double d = v->toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return defReturn;
    return int(std::trunc(d));
}

// Goes to the remote finder when NEED_LOCAL_QUERY is false and a finder is installed. Otherwise
// the local table answers before the function returns, with null for a missing row, and fault is
// not used.
void SysOptionUtil::findSysOptionByCatalogItem(const QString& catalog, const QString& item, const Result& success,
                                               const Fault& fault)
{
    if (!RemoteConn::NEED_LOCAL_QUERY && remoteFinders().findSysOptionByCatalogItem1) {
        remoteFinders().findSysOptionByCatalogItem1(catalog, item, success, fault);
        return;
    }
    auto o = getSysOption(catalog, item);
    if (success)
        success(o ? rt::Value(o) : rt::Value::null());
}

// There is no local fallback: without an installed finder, fault is called at once with a null
// value.
void SysOptionUtil::findSysOptionByCatalogItem2(const QString& catalog, const QString& item,
                                                const QString& hotelGroupId, const QString& hotelId,
                                                const Result& success, const Fault& fault)
{
    if (remoteFinders().findSysOptionByCatalogItem2)
        remoteFinders().findSysOptionByCatalogItem2(catalog, item, hotelGroupId, hotelId, success, fault);
    else if (fault)
        fault(rt::Value::null());
}

QString SysOptionUtil::getCateringColor(const QString& sta)
{
    // A missing or empty option returns before the map is stored, so the next call queries again.
    // Once a map is stored, later changes to the option are not seen until reset().
    if (!colours()) {
        const QString v = getSysOptionString(QStringLiteral("sales"), QStringLiteral("catering_colors"));
        if (v.isEmpty())
            return QString();
        QHash<QString, QString> m;
        for (const QString& piece : v.split(QLatin1Char(','))) {
            // Splits at the first colon and keeps the text up to the next one: "A:red:x,B" maps A
            // to "red" and B to a null string. If a status occurs twice, the later piece wins.
            const int at = piece.indexOf(QLatin1Char(':'));
            if (at < 0)
                m.insert(piece, QString());
            else
                m.insert(piece.left(at), piece.mid(at + 1).split(QLatin1Char(':')).value(0));
        }
        colours() = m;
    }
    return colours()->value(sta, QString());
}

// Replaces both finders together, so a member left empty in r switches its function to the
// behaviour for no finder.
void SysOptionUtil::setRemote(Remote r)
{
    remoteFinders() = std::move(r);
}

void SysOptionUtil::reset()
{
    colours().reset();
    remoteFinders() = facadeRemote();
}
