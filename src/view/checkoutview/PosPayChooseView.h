#pragma once
// The deposit chooser of the checkout: the open deposits of the bill's
// reservation, one row each in the order the server answers, paged. "确定"
// with a row chosen raises "posPayChoose" carrying that deposit and closes;
// without one it says "请选择一条记录!". "取消" closes and nothing else
// happens. The opener sets `posMaster`, adds it as a pop-up and calls
// initPage.

#include "component/CusPanel.h"
#include "shell/IOpenerFields.h"

#include <memory>

namespace model {
class PosMaster;
}
namespace ruvo {
class Button;
class PageList;
}
namespace widgets {
class PageBar;
class PosPayHeaderRenderer;
}

namespace views {

class PosPayChooseView : public widgets::CusPanel, public IOpenerFields {
public:
    static inline const QString POS_PAY_CHOOSE = QStringLiteral("posPayChoose");
    static inline const QString NONE_CHOSEN = QStringLiteral("请选择一条记录!");

    PosPayChooseView();
    ~PosPayChooseView() override;

    std::shared_ptr<model::PosMaster> posMaster;

    // Asks the server for the open deposits of the bill's reservation; a bill
    // without a reservation number asks nothing and lists nothing.
    void initPage();
    void confirm();
    void cancel();

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    ruvo::PageList* list() const { return m_list.get(); }
    widgets::PosPayHeaderRenderer* header() const { return m_header.get(); }
    widgets::PageBar* pager() const { return m_pager.get(); }
    ruvo::Button* okButton() const { return m_ok.get(); }
    ruvo::Button* cancelButton() const { return m_cancel.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void show(const rt::Value& answer);

    std::shared_ptr<widgets::PosPayHeaderRenderer> m_header;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Button> m_ok, m_cancel;
    unsigned m_loadNo = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
