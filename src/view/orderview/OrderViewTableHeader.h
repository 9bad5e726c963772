#pragma once
// The bill header strip at the top left of the bill screens: the table
// number in a box, the bill number, the opening time, the persons, the
// number of tables, the bill's state letter in a badge and the outlet and
// table name. A click on the strip is the host's; a click on the table box
// of a bill with more than one table sends "iconClick" instead.

#include "entity/PosMaster.h"
#include "ruvo/core/UIComponent.h"
#include "theme/IThemeView.h"

#include <QString>
#include <memory>

namespace ruvo {
class Label;
}

namespace views {

class OrderViewTableHeader : public ruvo::UIComponent, public widgets::IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    static inline const QString ICON_CLICK = QStringLiteral("iconClick");

    OrderViewTableHeader();
    ~OrderViewTableHeader() override;

    // Set once, before the strip is first shown.
    bool showDetail() const { return m_showDetail; }
    void setShowDetail(bool v);
    // Set by the host in this order after each load of the bill.
    const std::shared_ptr<model::PosMaster>& posMaster() const { return m_posMaster; }
    void setPosMaster(const std::shared_ptr<model::PosMaster>& v);
    QString tableNo() const { return m_tableNo; }
    void setTableNo(const QString& v);
    QString tableNos() const { return m_tableNos; }
    void setTableNos(const QString& v);
    // Back to the texts of a strip without a bill.
    void clear();

    int tableCount() const { return m_tableCount; }
    // The texts as shown.
    QString tableText() const;
    unsigned tableTextColor() const;
    QString accntText() const;
    QString timeText() const;
    QString personsText() const;
    QString tablesText() const;
    QString staText() const;
    QString outletTableText() const;
    ruvo::UIComponent* tableBox() const { return m_box.get(); }

    // The outlet-table query of a table number for the session's hotel; ""
    // when the hotel's ids are not numbers (nothing is sent then).
    static QString outletTableSql(const QString& tableNo);

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    void queryOutletTable();
    void boxClick(rt::Event& e);

    bool m_showDetail = true;
    std::shared_ptr<model::PosMaster> m_posMaster;
    QString m_tableNo;
    QString m_tableNos;
    int m_tableCount = 0;
    std::shared_ptr<ruvo::UIComponent> m_box;
    std::shared_ptr<ruvo::Label> m_table, m_accnt, m_time, m_persons, m_tables, m_sta, m_outletTable;
    // the answer of the last query sent is the one shown
    int m_querySeq = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
