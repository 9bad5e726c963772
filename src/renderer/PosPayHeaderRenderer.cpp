#include "renderer/PosPayHeaderRenderer.h"

namespace widgets {

const TextColumns& posPayColumns()
{
    // the remark takes what the four fixed columns leave of the 680 px row
    static const TextColumns c = {
        {QStringLiteral("序号"), 50, [](const rt::Value&, int i) { return QString::number(i + 1); }, {}, {}},
        fieldColumn(QStringLiteral("预付方式"), 100, QStringLiteral("descript")),
        fieldColumn(QStringLiteral("预付金额"), 80, QStringLiteral("credit")),
        fieldColumn(QStringLiteral("定金单号"), 120, QStringLiteral("foliono")),
        fieldColumn(QStringLiteral("备注信息"), 330, QStringLiteral("info1")),
    };
    return c;
}

} // namespace widgets
