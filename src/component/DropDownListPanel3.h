/*
 * Declares a paged list panel whose row count can be changed by the caller and which owns two
 * selection buttons.
 */
#pragma once

#include <memory>

#include "component/PagedPanelBase.h"
#include "component/YesButton.h"

namespace widgets {

class DropDownListPanel3 : public PagedPanelBase {
public:
    DropDownListPanel3();
    void setRows(int v) { set(m_rows, v); }
    // Null until createChildren() has run; the panel keeps ownership.
    YesButton* selectAllButton() const { return m_all.get(); }
    YesButton* invertButton() const { return m_invert.get(); }
protected:
    void createChildren() override;
    void updateDisplayList() override;
    int listRows() const override { return m_rows; }
private:
    int m_rows = 3;
    std::shared_ptr<YesButton> m_all, m_invert;
};

} // namespace widgets
