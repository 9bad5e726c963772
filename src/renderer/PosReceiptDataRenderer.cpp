/*
 * Supplies titles, texts and weights for the invoice-record list; header and rows return the same
 * weights so that their columns line up.
 */
#include "renderer/PosReceiptDataRenderer.h"

namespace widgets {

namespace {
// One weight for each of the seven columns, in the order of titles().
const std::vector<double> kWeights{1.6, 0.8, 0.6, 2, 1.4, 1, 2};
}

QStringList PosReceiptListRenderer::titles() const
{
    return {QStringLiteral("账号"),   QStringLiteral("桌号"), QStringLiteral("状态"), QStringLiteral("抬头"),
            QStringLiteral("发票号"), QStringLiteral("金额"), QStringLiteral("备注")};
}

std::vector<double> PosReceiptListRenderer::weights() const { return kWeights; }

QStringList PosReceiptDataRenderer::texts() const
{
    QStringList out;
    // This order must match titles(), or values land under the wrong heading.
    for (const char* f : {"accnt", "tableno", "sta", "companyName", "receiptNo", "amount", "remark"})
        out << field(QString::fromLatin1(f));
    return out;
}

std::vector<double> PosReceiptDataRenderer::weights() const { return kWeights; }

} // namespace widgets
