#include "view/checkoutview/member/PageRows.h"

#include "ruvo/component/PageList.h"
#include "runtime/value/Array.h"

namespace views {

void showObjectRows(ruvo::PageList* list, const rt::Value& answer)
{
    if (!list)
        return;
    auto rows = rt::Array::make();
    if (const auto items = answer.asArray())
        for (const rt::Value& r : items->items())
            if (r.asObject())
                rows->push(r);
    list->setSelectedIndex(-1);
    list->setDataProvider(rows);
    list->setCurrentPage(1);
}

} // namespace views
