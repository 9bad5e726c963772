#pragma once
// The field rows of the open-table form on a white rounded group: the table,
// its auxiliary tables, guests, the pick lists filled from server SQL, the
// chef toggle, the operator's code and the remark. The form reads and
// clears the controls; the pick-list queries are made here.

#include "component/FillGroup.h"

#include <QString>
#include <memory>

namespace ruvo { class Label; class NumericStepper; class ToggleButton; }
namespace widgets { class CusDropDownList2; class CusTextArea; class CusTextInput; }

namespace views {

class TableOpenBaseInfoView : public widgets::FillGroup {
public:
    TableOpenBaseInfoView();
    ~TableOpenBaseInfoView() override;

    std::shared_ptr<ruvo::Label> idNoBody;
    std::shared_ptr<widgets::CusTextInput> tableNoBody;
    std::shared_ptr<widgets::CusTextInput> tableLinkNoBody;
    std::shared_ptr<ruvo::NumericStepper> personNumBody;
    std::shared_ptr<widgets::CusDropDownList2> staticTi, saleTi, marketTi, sourceTi, type1Ti, waiterBody;
    std::shared_ptr<ruvo::ToggleButton> isOrderPlu;
    std::shared_ptr<widgets::CusTextInput> waiter2Body;
    std::shared_ptr<widgets::CusTextArea> noteBody;
    // The "辅桌:" row's top, for placing the picker.
    double linkRowY() const;

    // The pick-list queries; "" when the session's ids are not numbers or a
    // value cannot be written as a literal (nothing is sent then).
    static QString statisticsSql(const QString& pccode);
    static QString salesmanSql();
    static QString codeSql(const QString& parentCode, bool activeOnly);
    static QString waiterSql();

    // Loads the statistics codes of the outlet again, with no choice.
    void loadStatistics(const QString& pccode);
    // Empties a pick list's choice and text.
    static void clearChoice(widgets::CusDropDownList2& list);

protected:
    void createChildren() override;

private:
    std::shared_ptr<widgets::CusDropDownList2> pickList(const QString& title, bool multiple);
    void addRow(const QString& caption, bool bold, const std::shared_ptr<ruvo::UIComponent>& control,
                double height = 32);
    double m_nextY = 22;
    double m_linkRowY = 0;
};

} // namespace views
