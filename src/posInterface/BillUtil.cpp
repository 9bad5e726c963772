#include "posInterface/BillUtil.h"

#include "component/CusAlertCore.h"
#include "event/IntServerEvent.h"
#include "posInterface/CompressedUtil.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/PrintUtil.h"
#include "runtime/files/Files.h"
#include "runtime/storage/Folders.h"
#include "runtime/value/Array.h"
#include "service/PosMasterFacade.h"
#include "service/facade/BillFacadeService.h"
#include "service/vo/RemoteResults.h"
#include "shell/UserManager.h"
#include "util/DateUtils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <optional>

namespace {

bool wholeNumber(const QString& id)
{
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+$"));
    return digits.match(id).hasMatch();
}

bool fileNameSafe(const QString& code)
{
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return safe.match(code).hasMatch();
}

// A business day names the hotel's day (the field "bizDate", in any case):
// it travels as that day's midnight at the hotel, whatever zone the
// workstation runs in; any other date as the instant it is.
QString textOfDate(const QString& name, const QDateTime& d)
{
    return name.compare(QLatin1String("bizDate"), Qt::CaseInsensitive) == 0 ? BillUtil::businessDayText(d)
                                                                           : BillUtil::dateText(d);
}

QJsonValue jsonOf(const rt::Value& v, int depth = 0, const QString& name = QString());

QJsonObject jsonObject(const rt::Object& o, int depth)
{
    QJsonObject out;
    for (const QString& name : o.sealedMembers())
        out.insert(name, jsonOf(o.get(name), depth + 1, name));
    for (const auto& [name, value] : o.dynamicMembers())
        out.insert(name, jsonOf(value, depth + 1, name));
    return out;
}

QJsonValue jsonOf(const rt::Value& v, int depth, const QString& name)
{
    if (depth > 32)
        return QJsonValue();
    switch (v.kind()) {
    case rt::Value::Kind::Undefined:
    case rt::Value::Kind::Null:
        return QJsonValue();
    case rt::Value::Kind::Bool:
        return v.toBool();
    case rt::Value::Kind::Int:
        return v.toInt();
    case rt::Value::Kind::Number:
        return v.toNumber();
    case rt::Value::Kind::Date:
        return textOfDate(name, v.asDate());
    case rt::Value::Kind::Array: {
        QJsonArray a;
        if (const auto arr = v.asArray())
            for (const rt::Value& item : arr->items())
                a.append(jsonOf(item, depth + 1));
        return a;
    }
    case rt::Value::Kind::Object:
        return v.asObject() ? QJsonValue(jsonObject(*v.asObject(), depth)) : QJsonValue();
    default:
        return v.toString();
    }
}

// Dates among the parameters become their text, in the object itself.
void datesToText(rt::Object& params)
{
    for (const QString& name : params.sealedMembers()) {
        const rt::Value v = params.get(name);
        if (v.isDate())
            params.set(name, rt::Value(textOfDate(name, v.asDate())));
    }
    for (auto& [name, value] : params.dynamicMembers()) {
        if (value.isDate())
            value = rt::Value(textOfDate(name, value.asDate()));
    }
}

void onPrintReply(const QString& body)
{
    const QStringList fields = body.split(IntSocketUtil::SPLIT_CHAR);
    if (fields.value(1) != QLatin1String("SUCCESS"))
        widgets::CusAlertCore::show(fields.value(2), BillUtil::PRINT_FAILED_TITLE);
}

// The print registration: made by the first print, kept for the process.
void registerPrint()
{
    if (IntSocketUtil::registered(IntSocketUtil::PRINT))
        return;
    IntSocketUtil::registerHandler(IntSocketUtil::PRINT, nullptr, onPrintReply);
    IntSocketUtil::dispatcher().addEventListener(model::IntServerEvent::typeFor(IntSocketUtil::PRINT),
                                                 [](rt::Event& e) {
                                                     widgets::CusAlertCore::show(
                                                         static_cast<model::IntServerEvent&>(e).msg);
                                                 });
}

rt::Value textOrNull(const QString& s) { return s.isNull() ? rt::Value::null() : rt::Value(s); }

void printThroughServer(int printCount, const QString& billDataId, const QString& billCode,
                        const QString& listMetaCode, const QString& filterSql,
                        const std::shared_ptr<rt::Object>& params, const QString& laguage)
{
    BillFacadeService::getBillPrinterByBillCode(
        UserManager::getWorkStationCode(), billCode,
        [=](rt::ResultEvent& e) {
            std::optional<QString> printer;
            const rt::Value answer = e.result();
            if (answer.isObject() && answer.asObject()) {
                const rt::Value p = answer.asObject()->get(QStringLiteral("printer1"));
                if (!p.isNullOrUndefined())
                    printer = p.toString();
            }
            BillFacadeService::getPdfFormat(
                textOrNull(billDataId), rt::Value(billCode), textOrNull(listMetaCode), textOrNull(filterSql),
                rt::Value(params), laguage, [=](rt::ResultEvent& pdf) {
                    rt::Value bytes = pdf.result();
                    if (bytes.isObject()) {
                        const auto ro = std::dynamic_pointer_cast<ROResult>(bytes.asObject());
                        if (!ro)
                            return;
                        try {
                            CompressedUtil::tryDecompressROResult(ro.get());
                        } catch (const std::exception&) {
                            return;   // traced by the decompression; the print ends
                        }
                        bytes = ro->result;
                    }
                    if (!bytes.isBytes() || !bytes.asBytes())
                        return;
                    const QString path = BillUtil::pdfPath(billCode);
                    if (!rt::files::writeAll(path, bytes.asBytes()->data()))
                        return;
                    PrintUtil::printPdf(printCount, path, printer);
                });
        });
}

} // namespace

namespace {

// "Mon Dec 28 14:00:00 GMT+0800 2026" of a date in the zone it is held in.
QString textAsHeld(const QDateTime& at)
{
    const QLocale c = QLocale::c();
    const int offset = at.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("GMT%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return c.toString(at, QStringLiteral("ddd MMM d HH:mm:ss")) + QLatin1Char(' ') + zone + QLatin1Char(' ') +
           c.toString(at, QStringLiteral("yyyy"));
}

} // namespace

QString BillUtil::dateText(const QDateTime& d) { return textAsHeld(d.toLocalTime()); }

QString BillUtil::businessDayText(const QDateTime& d)
{
    const QDateTime day = DateUtils::hotelDay(d);
    if (!day.isValid())
        return dateText(d);
    const QTimeZone hotel(8 * 3600);
    return textAsHeld(QDateTime(day.toTimeZone(hotel).date(), QTime(0, 0), hotel));
}

QString BillUtil::pdfPath(const QString& billCode)
{
    return rt::Folders::documentsDir() + QStringLiteral("/printTemp/") + billCode + QStringLiteral(".pdf");
}

void BillUtil::print(int printCount, const QString& billDataId, const QString& billCode,
                     const QString& listMetaCode, const QString& filterSql,
                     const std::shared_ptr<rt::Object>& params, const QString& laguage)
{
    if (!params || !fileNameSafe(billCode))
        return;
    printCount = std::clamp(printCount, 1, PrintUtil::MAX_COPIES);
    const QString host = IntSocketUtil::getUrlFromLocalDB(IntSocketUtil::SYS_PRINT_SERVER);
    if (host == PRINT_SERVER_MODE) {
        printThroughServer(printCount, billDataId, billCode, listMetaCode, filterSql, params, laguage);
        return;
    }
    const QString groupId = UserManager::getHotelGroupId();
    const QString hotelId = UserManager::getHotelId();
    const QString stationId = UserManager::getWorkStationId();
    for (const QString& id : {groupId, hotelId, stationId}) {
        if (!id.isEmpty() && !wholeNumber(id))
            return;
    }
    datesToText(*params);
    registerPrint();
    const bool queued = IntSocketUtil::printBill(groupId, hotelId, stationId, UserManager::getWorkStationCode(),
                                                 UserManager::getUserCode(), billDataId, billCode, listMetaCode,
                                                 filterSql, jsonObject(*params, 0), laguage,
                                                 QString::number(printCount));
    if (!queued)
        return;
    const rt::Value accnt = params->get(QStringLiteral("accnt"));
    PosMasterFacade::updatePosMasterByAccnt(accnt.isNullOrUndefined() ? QString() : accnt.toString());
}
