#pragma once
// The paged, searchable picker of a drop-down field.

#include <memory>
#include <vector>

#include "component/NoButton.h"
#include "component/PagedPanelBase.h"
#include "component/SearchTextInput.h"
#include "component/YesButton.h"
#include "ruvo/component/IItemRenderer.h"
#include "runtime/time/Timer.h"

namespace widgets {

class DropDownListPanel2 : public PagedPanelBase {
public:
    DropDownListPanel2();
    ~DropDownListPanel2() override;
    std::shared_ptr<SearchTextInput> searchInput;
    bool searchMode() const { return m_useSearch; }
    YesButton* okButton() const { return m_ok.get(); }
    NoButton* cancelButton() const { return m_cancel.get(); }
    int pickedIndex() const { return m_pickedIndex; }
    ruvo::IndexVector pickedIndices() const { return m_pickedIndices; }
    void setColumnsAndPaddings(int cols, double pl, double pt, double pr, double pb, double gap);
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    int listRows() const override { return 5; }
private:
    void onSearchChange(rt::Event&);
    void search();
    void confirm();
    void leaveSearch();
    bool m_useSearch = false;
    rt::TimeoutId m_timer = 0;
    int m_pickedIndex = -1;
    ruvo::IndexVector m_pickedIndices = std::make_shared<std::vector<int>>();
    std::shared_ptr<YesButton> m_ok;
    std::shared_ptr<NoButton> m_cancel;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace widgets
