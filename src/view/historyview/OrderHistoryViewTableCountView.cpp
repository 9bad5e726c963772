/*
 * Shows a bill's five totals as one row of labels that are created once and then only given new
 * text. The position in m_labels ties everything together: creation, captions, values and layout
 * all rely on the same order.
 */
#include "view/historyview/OrderHistoryViewTableCountView.h"

#include "ruvo/component/Label.h"

namespace views {

OrderHistoryViewTableCountView::OrderHistoryViewTableCountView()
{
    setWidth(640);
    setHeight(30);
}

OrderHistoryViewTableCountView::~OrderHistoryViewTableCountView() = default;

void OrderHistoryViewTableCountView::createChildren()
{
    ruvo::UIComponent::createChildren();
    for (int i = 0; i < 5; ++i) {
        auto l = rt::make<ruvo::Label>();
        l->setFontSize(14);
        l->setBold(true);
        // The last label, the paid amount, is the red one.
        l->setColor(i == 4 ? 0xFF0000 : 0x333333);
        l->setTextAlign(QStringLiteral("right"));
        l->setMouseEnabled(false);
        addChild(l);
        m_labels.push_back(l);
    }
    clear();
}

// Leaves the bare captions without values; before the labels exist the loop simply does nothing.
void OrderHistoryViewTableCountView::clear()
{
    const QStringList first = {QStringLiteral("消费金额: "), QStringLiteral("折扣: "), QStringLiteral("服务费: "),
                               QStringLiteral("税费: "), QStringLiteral("付款金额: ")};
    for (std::size_t i = 0; i < m_labels.size(); ++i) m_labels[i]->setText(first.at(qsizetype(i)));
}

void OrderHistoryViewTableCountView::setPosMasterHistory(const std::shared_ptr<model::PosMasterHistory>& v)
{
    // A null record leaves the old texts standing, so emptying the row takes clear. The record is
    // not kept, so a call before createChildren has no effect.
    if (!v || m_labels.size() < 5) return;
    m_labels[0]->setText(QStringLiteral("消费金额: ") + v->charge());
    m_labels[1]->setText(QStringLiteral("折扣费: ") + v->dscamount());
    m_labels[2]->setText(QStringLiteral("服务费: ") + v->srvamount());
    m_labels[3]->setText(QStringLiteral("税费: ") + v->taxamount());
    m_labels[4]->setText(QStringLiteral("付款金额: ") + v->credit());
}

QStringList OrderHistoryViewTableCountView::texts() const
{
    QStringList out;
    for (const auto& l : m_labels) out << l->text();
    return out;
}

void OrderHistoryViewTableCountView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    // right-aligned, each label as wide as a fifth
    const double w = width() / 5;
    // At the default 640 by 30 each share is 128: labels start at 0, 128 and so on, are 122 wide,
    // and sit at y 5.
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i]->setX(double(i) * w);
        m_labels[i]->setY((height() - 20) / 2);
        m_labels[i]->setWidth(w - 6);
        m_labels[i]->setHeight(20);
    }
}

} // namespace views
