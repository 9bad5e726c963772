#pragma once
// The one call with which screens print a bill, a receipt or a report by
// bill code.
//
// With the print host (setting "fserver_print") naming a local interface
// service, the bill goes to its print service as a kind "2" request, and
// only a request that was queued is followed by the print notice
// updatePosMasterByAccnt for the bill of params' `accnt`. With the host
// "JUSK" (print-server mode) the server renders the bill as a PDF, which
// is stored as printTemp/<billCode>.pdf under the documents folder and
// handed to PrintUtil once per copy.
//
// The session's ids must be whole numbers and the bill code letters,
// digits, "_" or "-" (it names a file); otherwise nothing is printed.
#include "runtime/value/Object.h"

#include <QString>

#include <memory>

class BillUtil {
public:
    static inline const QString PRINT_SERVER_MODE = QStringLiteral("JUSK");
    static inline const QString PRINT_FAILED_TITLE = QStringLiteral("打印出错");

    // Prints printCount copies of the bill billCode. Dates among params are
    // replaced, in params itself, by their text form (a business day
    // "bizDate" by its business-day text). Returns at once.
    static void print(int printCount, const QString& billDataId, const QString& billCode,
                      const QString& listMetaCode = {}, const QString& filterSql = {},
                      const std::shared_ptr<rt::Object>& params = nullptr, const QString& laguage = QString(""));

    // The standard text form of a date: "Mon Dec 28 14:00:00 GMT+0800 2026" (local time).
    static QString dateText(const QDateTime& d);
    // A business day's text: the hotel's day at the hotel's midnight (UTC+8),
    // "Wed Dec 30 00:00:00 GMT+0800 2026", on a workstation in any zone.
    static QString businessDayText(const QDateTime& d);
    // The path the print-server mode stores the PDF of a bill code at.
    static QString pdfPath(const QString& billCode);
};
