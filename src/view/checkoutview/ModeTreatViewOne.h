#pragma once
// The treat reasons (code list "pos_dsc_reason" of the server, in list
// order), read once when the page is built. A press on a reason opens the
// treat form with it and clears the choice; "入账" here posts nothing.

#include "view/checkoutview/ModeTreatPage.h"

namespace widgets {
class SQLListPanel;
}

namespace views {

class ModeTreatViewOne : public ModeTreatPage {
public:
    void doOk() override {}

    widgets::SQLListPanel* reasonList() const { return m_list.get(); }
    // The query of the reasons; "" when the login's hotel ids are no numbers.
    static QString reasonSql();

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<widgets::SQLListPanel> m_list;
};

} // namespace views
