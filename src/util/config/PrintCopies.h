#pragma once
// The counts of copies the station keeps (posBillNum, posListNum).

#include "util/config/EncryptedLocalStoreUtil.h"

namespace printcopies {

// One digit 1 to 9: the most copies one print makes.
inline bool isCopies(const QString& text)
{
    return text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('9');
}

// The copies stored under name; 1 when the stored text is no such count.
inline int stored(const QString& name)
{
    const QString text = EncryptedLocalStoreUtil::getItem(name).trimmed();
    return isCopies(text) ? text.toInt() : 1;
}

} // namespace printcopies
