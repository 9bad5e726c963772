#pragma once
// The page "扫码记录" of the settings module: the scan-payment transactions
// the server logged, today's of every channel, of Alipay or of WeChat, or
// those of a chosen date ("历史"); a search over bill number, amount and
// transaction number; "核对" has the server check a record that did not
// fully succeed. The chosen row stays on its record through searches and is
// cleared when the record is no longer shown.

#include "runtime/value/Value.h"
#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"
#include "view/settingview/ISettingPage.h"

#include <QString>
#include <memory>

namespace rt { class Array; class Object; }
namespace ruvo { class ButtonGroup; }
namespace widgets { class AppPageList; class CusLabel; class PageBar; class TitleDateInput; class YesButton; }

namespace views {

class ScanHeaderRenderer;

class SettingViewScan : public ruvo::UIComponent, public ISearchView, public ISettingPage, public ITitleView {
public:
    static constexpr int ROWS = 12;

    void initPage() override;
    void doSearch(const QString& key) override;
    QString title() const override { return QStringLiteral("扫码记录"); }
    // Loads today's records of a tab code.
    void getTheData(const QString& code);
    // The answer of a load: the records received and shown, none chosen.
    void loaded(const rt::Value& answer);

    QString currentCode() const { return m_code; }
    ruvo::ButtonGroup* tabs() const { return m_tabs.get(); }
    widgets::AppPageList* list() const { return m_list.get(); }
    widgets::TitleDateInput* dateField() const { return m_date.get(); }
    widgets::CusLabel* note() const { return m_note.get(); }
    widgets::YesButton* checkButton() const { return m_check.get(); }
    widgets::YesButton* refreshButton() const { return m_refresh.get(); }
    widgets::YesButton* queryButton() const { return m_query.get(); }
    std::shared_ptr<rt::Object> chosen() const { return m_chosen; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void tabPressed();
    void showForm();
    void show(const std::shared_ptr<rt::Array>& rows);
    void rowTapped();
    void check();
    void query();

    std::shared_ptr<ruvo::ButtonGroup> m_tabs;
    std::shared_ptr<ScanHeaderRenderer> m_header;
    std::shared_ptr<widgets::AppPageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<widgets::CusLabel> m_note;
    std::shared_ptr<widgets::TitleDateInput> m_date;
    std::shared_ptr<widgets::YesButton> m_check, m_refresh, m_query;
    std::shared_ptr<rt::Array> m_received, m_shown;
    std::shared_ptr<rt::Object> m_chosen;
    QString m_code = QStringLiteral("ALL");
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
