#pragma once
// Looks up invoice titles (companies invoiced before) at the
// electronic-invoice gateway: by taxpayer id or by company name.

#include "service/Service.h"

#include <QString>

namespace views {

class InvoiceUtil {
public:
    InvoiceUtil() = delete;
    static inline const QString FOCUS = QStringLiteral("focus");
    static inline const QString SEARCH = QStringLiteral("search");
    static inline const QString TAX = QStringLiteral("tax");
    static inline const QString COMPANY_NAME = QStringLiteral("companyName");

    // The whole text is one or more ASCII digits or letters.
    static bool isTaxNumber(const QString& condition);
    // "focus": the given type and condition as they are. "search" with a
    // condition: "tax" for a tax number, "companyName" otherwise (the type
    // given is not read). Anything else sends nothing.
    static void searchInvoiceInfo(const QString& inType, const QString& searchType, const QString& condition,
                                  ResultHandler callBack);
};

} // namespace views
