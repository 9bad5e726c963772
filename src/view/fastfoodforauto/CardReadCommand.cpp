#include "view/fastfoodforauto/CardReadCommand.h"

#include "posInterface/IntSocketUtilForAutoVipReadUtil.h"
#include "posInterface/ReadCardHandle.h"

namespace views::cardread {

bool send()
{
    const QString key = ReadCardHandle::sectorKey();
    if (key.isEmpty())
        return false;
    IntSocketUtilForAutoVipReadUtil::memCard(QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("115200"),
                                             QStringLiteral("4"), key, QString());
    return true;
}

} // namespace views::cardread
