#pragma once
// The page "夜间稽核": closes the hotel's business day. It shows the
// server's audit check list of the business date and, on a local server,
// the records not yet uploaded to the cloud, with "云同步" to upload them.
// "清机关账" runs the audit chain: the right, the one registration row, no
// open bills, the preparation, no records left to upload (asked of the local
// server again at that point), the confirmation, the local server's audit
// run, and last the server registration's audit flag, after which the
// program ends. A day whose local run was done is not run again: a later
// "清机关账" on that day only sets the flag.

#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "view/settingview/ISettingPage.h"

#include <QString>
#include <functional>
#include <memory>

namespace rt { class Array; class Value; }
namespace widgets { class AppPageList; class PageBar; class YesButton; }

namespace views {

class SettingViewSyncCheck : public ruvo::UIComponent, public ISearchView, public ISettingPage {
public:
    static constexpr int AUDIT_ROWS = 7;
    static constexpr int SYNC_ROWS = 8;

    // Loads both lists again (and sets "云同步" by the deployment).
    void initData() override;
    // The audit run proper, after the confirmation.
    void updatePosAuditProcess();
    void doSearch(const QString& key) override;
    // The answers of the two loads: the check list shown; the records not
    // uploaded kept as `data` and shown.
    void takeCheckRows(const rt::Value& answer);
    void takeSyncRows(const rt::Value& answer);

    // The statements of the audit; "" when the session's ids are not numbers.
    static QString registrationSql();
    static QString openBillSql();

    widgets::AppPageList* auditList() const { return m_auditList.get(); }
    widgets::AppPageList* syncList() const { return m_syncList.get(); }
    widgets::PageBar* pager() const { return m_pager.get(); }
    widgets::YesButton* auditButton() const { return m_audit.get(); }
    widgets::YesButton* refreshButton() const { return m_refresh.get(); }
    widgets::YesButton* syncButton() const { return m_sync.get(); }
    QString url() const { return m_url; }
    QString serverCode() const { return m_serverCode; }
    // the unsynchronised rows as last loaded
    std::shared_ptr<rt::Array> data() const { return m_data; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void loadSyncList(std::function<void(bool listed)> then = {});
    void startAudit();
    void checkRegistration();
    void checkOpenBills();
    void prepare();
    void checkUnsynchronised();
    void confirm();
    void setAuditFlag();
    void cloudSync();
    void showSyncRows(const std::shared_ptr<rt::Array>& rows);

    std::shared_ptr<widgets::AppPageList> m_auditList, m_syncList;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<widgets::YesButton> m_audit, m_refresh, m_sync;
    QString m_url, m_serverCode;
    std::shared_ptr<rt::Array> m_data;
    std::shared_ptr<rt::Array> m_posMasterArr;
    // the hotel and business day ("group|hotel|day") whose local audit run answered "1"
    QString m_closedDay;
    QString m_closedUrl, m_closedCode;   // its registration row's address and code
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
