#pragma once
// The page "本站点参数": eighteen workstation settings of this computer, each
// in a row of caption, value field and a button that reads "修改" (shown) or
// "保存" (editing). A save writes one key of the workstation settings at once
// and nothing else; a refused text leaves the row editing. `initData` fills
// the texts only, never the rows' states.

#include "ruvo/core/UIComponent.h"
#include "view/settingview/ISettingPage.h"

#include <memory>
#include <vector>

namespace ruvo { class TextInput; }
namespace widgets { class CusLabel; class YesButton; }

namespace views {

class SettingViewPrint : public ruvo::UIComponent, public ISettingPage {
public:
    static constexpr int ROWS = 18;

    void initData() override;

    // Row r (0 for the first of the eighteen).
    ruvo::TextInput* field(int r) const { return m_rows.at(std::size_t(r)).field.get(); }
    widgets::YesButton* button(int r) const { return m_rows.at(std::size_t(r)).button.get(); }
    widgets::CusLabel* caption(int r) const { return m_rows.at(std::size_t(r)).caption.get(); }
    bool editing(int r) const { return m_rows.at(std::size_t(r)).editing; }

protected:
    void createChildren() override;

private:
    struct Row {
        std::shared_ptr<widgets::CusLabel> caption;
        std::shared_ptr<ruvo::TextInput> field;
        std::shared_ptr<widgets::YesButton> button;
        bool editing = false;
    };
    void buttonClick(int r);
    void save(int r);
    void setEditing(int r, bool on);
    void store(int r);

    std::vector<Row> m_rows;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
