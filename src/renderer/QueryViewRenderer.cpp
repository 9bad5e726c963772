/*
 * Supplies the lookup's header titles and row texts, both laid out with one set of weights. The
 * header's second title follows the search type, while a row chooses its values by which fields
 * are filled.
 */
#include "renderer/QueryViewRenderer.h"

namespace widgets {

namespace {
// Seven weights, matching the seven entries of titles() and texts().
const std::vector<double> kWeights{0.6, 1.6, 2, 1, 0.8, 1.2, 1.6};
}

QStringList QueryViewHeaderRenderer::titles() const
{
    const bool account = m_searchType == QLatin1String("1") || m_searchType == QLatin1String("2");
    return {QStringLiteral("序号"), account ? QStringLiteral("账号") : QStringLiteral("卡号"), QStringLiteral("描述"),
            QStringLiteral("称呼"), QStringLiteral("状态"), QStringLiteral("折扣模式"), QStringLiteral("销售员")};
}

std::vector<double> QueryViewHeaderRenderer::weights() const { return kWeights; }

QStringList QueryViewRenderer::texts() const
{
    // An empty account number falls back to cardNo, and an empty name to cardDescript.
    const QString accnt = field(QStringLiteral("accnt"));
    const QString name = field(QStringLiteral("name"));
    // Saldid "07" with salesdescript "Bar" gives "[07]-Bar"; without a saldid the cell stays
    // empty, whatever salesdescript holds.
    const QString saldid = field(QStringLiteral("saldid"));
    return {QString::number(m_index),
            accnt.isEmpty() ? field(QStringLiteral("cardNo")) : accnt,
            name.isEmpty() ? field(QStringLiteral("cardDescript")) : name,
            field(QStringLiteral("title")),
            field(QStringLiteral("sta")),
            field(QStringLiteral("posMode")),
            saldid.isEmpty() ? QString()
                             : QLatin1Char('[') + saldid + QStringLiteral("]-") + field(QStringLiteral("salesdescript"))};
}

std::vector<double> QueryViewRenderer::weights() const { return kWeights; }

} // namespace widgets
