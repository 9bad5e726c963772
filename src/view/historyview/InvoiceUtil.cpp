/*
 * Chooses the search type for an invoice-title lookup and hands it, with the callback, to the
 * gateway facade.
 */
#include "view/historyview/InvoiceUtil.h"

#include "service/ferrow/FerrowInvoiceFacade.h"

#include <QRegularExpression>

namespace views {

bool InvoiceUtil::isTaxNumber(const QString& condition)
{
    static const QRegularExpression tax(QStringLiteral("^[0-9A-Za-z]+$"));
    return tax.match(condition).hasMatch();
}

void InvoiceUtil::searchInvoiceInfo(const QString& inType, const QString& searchType, const QString& condition,
                                    ResultHandler callBack)
{
    if (inType == FOCUS) {
        FerrowInvoiceFacade::postInvoiceDataByCondition(searchType, condition, std::move(callBack));
        return;
    }
    // "AB12" is searched as a tax number, "AB 12" as a company name because of its space. An empty
    // condition sends nothing and callBack is not run.
    if (inType == SEARCH && !condition.isEmpty())
        FerrowInvoiceFacade::postInvoiceDataByCondition(isTaxNumber(condition) ? TAX : COMPANY_NAME, condition,
                                                        std::move(callBack));
}

} // namespace views
