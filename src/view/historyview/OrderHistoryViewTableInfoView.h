#pragma once
// The read-only grid of a closed bill's header: fifteen fields in three
// columns. Codes are shown by their descriptions from the code lists the
// grid loads (menu type, discount mode, market, source, discount reason and
// salesman when it is first shown; the statistics codes of the bill's outlet
// with each record). A field resolves as soon as both its list and the
// record are there, in either order; a code no list row has shows blank.

#include "entity/PosMaster.h"
#include "ruvo/core/UIComponent.h"

#include <QStringList>
#include <map>
#include <memory>
#include <vector>

namespace ruvo { class Label; }

namespace views {

class OrderHistoryViewTableInfoView : public ruvo::UIComponent {
public:
    OrderHistoryViewTableInfoView();
    ~OrderHistoryViewTableInfoView() override;

    void setPosMasterHistory(const std::shared_ptr<model::PosMasterHistory>& v);

    // The labels in grid order and what the field of a label shows.
    static const QStringList& labels();
    QString fieldText(const QString& label) const;

    // The code-list statements by list name ("menuType", "discountMode",
    // "market", "source", "discountReason", "salesman"), and the statistics
    // codes of an outlet; they throw std::invalid_argument for ids that are
    // not numbers or an outlet that cannot be a literal.
    static QString codeListSql(const QString& list, const QString& hotelGroupId, const QString& hotelId);
    static QString statisticsSql(const QString& hotelGroupId, const QString& hotelId, const QString& pccode);

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    void loadList(const QString& list, const QString& sql);
    QString valueOf(int field) const;

    std::shared_ptr<model::PosMasterHistory> m_record;
    std::map<QString, std::map<QString, QString>> m_lists;   // list → code → description
    std::vector<std::shared_ptr<ruvo::Label>> m_titles, m_values;
    int m_statisticsSeq = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
