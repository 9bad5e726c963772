#pragma once
// The cooking-request form of one unsent line: a remark row "备注：", a
// column of requirement-group tabs, a three-column grid of the active
// group's requirements with multiple choice, and "确定" / "取消". Everything
// comes from the local cache. The opener sets `codes`, `cook`, `remark`,
// `pluCode` and `sortCode` and calls getCondDate; "确定" answers
// "detailOpraEventSeven" (codes, cook text, remark, priced requirements),
// "取消" answers "detailOpraEventcancle". The form never closes itself.

#include "view/operationview/OpenerForm.h"

#include "dto/CondstDto.h"
#include "entity/PosConddtl.h"

#include <memory>
#include <vector>

namespace ruvo {
class Button;
class ButtonGroup;
class List;
}
namespace widgets {
class ModeTitleTextArea;
}

namespace views {

class OrderViewOperationViewSeven : public OpenerForm {
public:
    static inline const QString ANSWER = QStringLiteral("detailOpraEventSeven");

    OrderViewOperationViewSeven();
    ~OrderViewOperationViewSeven() override;

    QString codes;
    QString cook; // taken and not used: the cooking text is built again
    QString remark;
    QString pluCode;
    QString sortCode;

    // Loads the tabs and the preselection, activates the first tab and puts
    // `remark` into the remark row.
    void getCondDate();
    void confirm();
    void cancel();

    widgets::ModeTitleTextArea* remarkRow() const { return m_remark.get(); }
    ruvo::ButtonGroup* tabGroup() const { return m_tabs.get(); }
    ruvo::List* itemList() const { return m_items.get(); }
    const std::vector<std::shared_ptr<model::CondstDto>>& tabs() const { return m_tabData; }

protected:
    void createChildren() override;
    void updateDisplayList() override;
    // The tabs this form offers.
    virtual std::vector<std::shared_ptr<model::CondstDto>> loadTabs() const;
    // Whether the line's own codes are preselected and its remark shown.
    virtual bool takesLine() const { return true; }

private:
    void showTab(int index);
    void itemsChanged();

    std::shared_ptr<widgets::ModeTitleTextArea> m_remark;
    std::shared_ptr<ruvo::ButtonGroup> m_tabs;
    std::shared_ptr<ruvo::List> m_items;
    std::shared_ptr<ruvo::Button> m_ok, m_cancel;
    std::vector<std::shared_ptr<model::CondstDto>> m_tabData;
    // per tab, the positions of its chosen requirements in the order chosen
    std::vector<std::vector<int>> m_chosen;
    int m_shown = -1;
};

} // namespace views
