/*
 * Finds a hotel's POS registration among its address rows, builds and checks server addresses, and
 * matches outlets to stations and servers. Raw query rows go through rawRows, which reduces them
 * to code and address; resolveRegistration and nightAuditRegistrationRefusal each filter that
 * result and accept exactly one row. The other functions work on plain text or a single record,
 * and no state is kept between calls.
 */
#include "entity/StationRules.h"

#include "runtime/value/Array.h"
#include "runtime/value/QueryRows.h"

namespace model {

std::shared_ptr<PosIp> findPosIpByCode(const std::vector<std::shared_ptr<PosIp>>& rows, const QString& code,
                                       const QString& hotelGroupId, const QString& hotelId)
{
    // Null entries are skipped, and among duplicates the earliest in the vector wins.
    for (const auto& r : rows)
        if (r && r->hotelGroupId() == hotelGroupId && r->hotelId() == hotelId && r->code() == code)
            return r;
    return nullptr;
}

bool isRegistrationCode(const QString& code)
{
    // "LOCAL" has to open the code while "CLOUD" may stand anywhere, so "X-CLOUD" passes and
    // "X-LOCAL" does not.
    return code.startsWith(QLatin1String("LOCAL")) || code.contains(QLatin1String("CLOUD"));
}

namespace {

struct RawRow {
    QString code;
    QString address;
};

std::vector<RawRow> rawRows(const rt::Value& rows)
{
    std::vector<RawRow> out;
    for (const rt::Value& v : rt::QueryRows::rows(rows)->items()) {
        const auto cells = rt::QueryRows::cells(v);
        // Cells are read by position up to index 5, so a row needs at least six. Shorter rows are
        // dropped silently and do not count as registrations.
        if (cells->items().size() < 6)
            continue;
        const rt::Value& c = cells->items()[3];
        const rt::Value& a = cells->items()[5];
        out.push_back({c.isNullOrUndefined() ? QString() : c.toString(),
                       a.isNullOrUndefined() ? QString() : a.toString()});
    }
    return out;
}

} // namespace

Registration resolveRegistration(const rt::Value& raw)
{
    Registration out;
    std::vector<RawRow> found;
    for (const RawRow& r : rawRows(raw))
        if (isRegistrationCode(r.code))
            found.push_back(r);
    // Several matches and no match are both turned away before front() is called below, which
    // would be undefined on an empty vector.
    if (found.size() > 1) {
        out.message = QStringLiteral("服务注册错误,请检查pos_ip表设置!");
        return out;
    }
    if (found.empty()) {
        out.message = QStringLiteral("服务未注册,请检查pos_ip表设置!");
        return out;
    }
    out.ok = true;
    out.serverCode = found.front().code;
    out.serverUrl = found.front().address;
    out.isCloud = isCloudCode(out.serverCode);
    return out;
}

QString registrationRequired(const QString& serverCode, const QString& serverUrl)
{
    // Either value alone is enough; the text appears only when both are empty.
    if (serverCode.isEmpty() && serverUrl.isEmpty())
        return QStringLiteral("服务注册错误,请检查pos_ip表设置!");
    return QString();
}

QString nightAuditRegistrationRefusal(const rt::Value& raw)
{
    int n = 0;
    // Both prefixes are tested directly, unlike in isRegistrationCode: "X-CLOUD" counts for
    // resolveRegistration but not here. No row and several rows give the same text.
    for (const RawRow& r : rawRows(raw))
        if (r.code.startsWith(QLatin1String("CLOUD")) || r.code.startsWith(QLatin1String("LOCAL")))
            ++n;
    return n == 1 ? QString() : QStringLiteral("服务设置错误,请检查pos_ip表设置,夜审未完成");
}

QString probeAddress(const PosIp* row)
{
    if (!row)
        return QString();
    const QString base = row->serverIp();
    if (base.isEmpty())
        return QString();
    if (!base.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !base.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QString();
    return base + QStringLiteral("/TestServlet");
}

QString pmsPictureAddress(const PosIp& pmsRow, const QString& pictureId)
{
    return pmsRow.serverIp() + QStringLiteral("/filedownload?id=") + pictureId;
}

bool acceptsPosAddress(const QString& a)
{
    return a.contains(QLatin1String("http")) && a.contains(QLatin1String("pos"));
}

bool acceptsPmsAddress(const QString& a)
{
    return a.contains(QLatin1String("http")) && a.contains(QLatin1String("orvy"));
}

bool acceptsRegistrationCodeInput(const QString& code)
{
    return code.contains(QLatin1String("LOCAL")) || code.contains(QLatin1String("CLOUD"));
}

QString remotePosAddress(const QString& syncProperties)
{
    // Without a comma, section returns the whole text, so a single value works as well as a list.
    return QStringLiteral("http://") + syncProperties.section(QLatin1Char(','), 0, 0) + QStringLiteral("/pos");
}

bool addressDiffersFromCloud(const QString& serverIp, const QString& cloudAddress)
{
    const QString rest = serverIp.mid(7);
    const int end = rest.indexOf(QLatin1String("/pos"));
    const QString host = end < 0 ? rest : rest.left(end);
    return host != cloudAddress;
}

bool stationListsOutlet(const QString& pccodes, const QString& pccode)
{
    // Wrapping both texts in commas forces a whole-element match: "1" is found in "1,20" but not
    // in "10,20".
    return (QLatin1Char(',') + pccodes + QLatin1Char(',')).contains(QLatin1Char(',') + pccode + QLatin1Char(','));
}

bool stationTextHasOutlet(const QString& pccodes, const QString& pccode)
{
    // A plain substring test, so "1" is found in "10,20", and an empty pccode is found in any
    // text.
    return pccodes.contains(pccode);
}

QString joinOutlets(const QStringList& codes)
{
    return codes.join(QLatin1Char(','));
}

bool outletOwnedByServer(const rt::Object& outlet, const QString& serverCode)
{
    const rt::Value exp3 = outlet.get(QStringLiteral("exp3"));
    // An outlet without an owner is rejected before the comparison, so it cannot match even an
    // empty serverCode.
    if (exp3.isNullOrUndefined())
        return false;
    return exp3.toString() == serverCode;
}

} // namespace model
