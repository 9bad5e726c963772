#pragma once
// The tile of a closed bill: the table in a box (red for a bill of a link
// group), the state in a circle and the lines 单号, 营业点, 开单时间 and
// 结账时间. The host sets `posMaster` and then `tableNo` when a record
// arrives; the table number asks the server for the outlet line.

#include "entity/PosMaster.h"
#include "ruvo/core/UIComponent.h"

#include <memory>

namespace ruvo { class Label; }

namespace views {

class OrderHistoryViewTableHeader : public ruvo::UIComponent {
public:
    OrderHistoryViewTableHeader();
    ~OrderHistoryViewTableHeader() override;

    void setPosMaster(const std::shared_ptr<model::PosMasterHistory>& v);
    void setTableNo(const QString& v);
    // Back to the texts of a tile without a record.
    void clear();

    QString tableText() const;
    unsigned tableTextColor() const;
    QString staText() const;
    QString accntText() const;
    QString outletText() const;
    QString openedText() const;
    QString settledText() const;

    // The outlet-and-table statement; throws std::invalid_argument for ids
    // that are not numbers or a table number that cannot be a literal.
    static QString outletSql(const QString& hotelGroupId, const QString& hotelId, const QString& tableNo);

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    void queryOutlet();

    std::shared_ptr<model::PosMasterHistory> m_posMaster;
    QString m_tableNo;
    std::shared_ptr<ruvo::UIComponent> m_box;
    std::shared_ptr<ruvo::Label> m_table, m_sta, m_accnt, m_outlet, m_opened, m_settled;
    int m_querySeq = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
