#pragma once
// The page "类别菜本设置": which menu books an outlet offers for a bill
// category (`pos_pccode_note_type`). It lists the assignments and the
// hotel's outlets; "保存" replaces the menu books of the chosen outlet and
// category (the delete first, the new rows on its answer), "删除" removes an
// outlet's assignments, of one category when an assignment row is chosen.
// The chosen row and outlet are bound to their records through reloads and
// searches.

#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "view/settingview/ISettingPage.h"

#include <QString>
#include <memory>

namespace rt { class Array; class Object; }
namespace widgets { class AppPageList; class CusDropDownList2; class PageBar; class YesButton; }

namespace views {

class SettingViewPccodeNoteType : public ruvo::UIComponent, public ISearchView, public ISettingPage {
public:
    static constexpr int ROWS = 12;

    void initPage() override;
    void doSearch(const QString& key) override;

    // The statements of the page; "" when the session's ids are not numbers or a code cannot be written.
    static QString listSql();
    static QString pickerSql(const QString& parent);
    static QString replaceSql(const QString& outlet, const QString& category);
    static QString deleteSql(const QString& outlet, const QString& category);

    widgets::AppPageList* assignmentList() const { return m_rowsList.get(); }
    widgets::AppPageList* outletList() const { return m_outletList.get(); }
    widgets::CusDropDownList2* categoryPicker() const { return m_category.get(); }
    widgets::CusDropDownList2* bookPicker() const { return m_books.get(); }
    widgets::YesButton* saveButton() const { return m_save.get(); }
    widgets::YesButton* deleteButton() const { return m_delete.get(); }
    std::shared_ptr<rt::Object> chosenRow() const { return m_chosenRow; }
    std::shared_ptr<rt::Object> chosenOutlet() const { return m_chosenOutlet; }

protected:
    void createChildren() override;

private:
    void load();
    void showRows(const std::shared_ptr<rt::Array>& rows);
    void showOutlets(const std::shared_ptr<rt::Array>& entries);
    void save();
    void remove();
    void done();

    std::shared_ptr<widgets::AppPageList> m_rowsList, m_outletList;
    std::shared_ptr<widgets::PageBar> m_rowsPager, m_outletPager;
    std::shared_ptr<widgets::CusDropDownList2> m_category, m_books;
    std::shared_ptr<widgets::YesButton> m_save, m_delete;
    std::shared_ptr<rt::Array> m_outlets;
    std::shared_ptr<rt::Object> m_chosenRow, m_chosenOutlet;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
