#pragma once
// The totals line of a closed bill: 消费金额, 折扣费, 服务费, 税费 and
// 付款金额 as the record carries them (decimal text shown as it arrives).

#include "entity/PosMaster.h"
#include "ruvo/core/UIComponent.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace ruvo { class Label; }

namespace views {

class OrderHistoryViewTableCountView : public ruvo::UIComponent {
public:
    OrderHistoryViewTableCountView();
    ~OrderHistoryViewTableCountView() override;

    void setPosMasterHistory(const std::shared_ptr<model::PosMasterHistory>& v);
    // Back to the texts before a record.
    void clear();
    // The five texts, left to right.
    QStringList texts() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::vector<std::shared_ptr<ruvo::Label>> m_labels;
};

} // namespace views
