#pragma once
// The open-table form: the table and the bill-header fields that can be
// given at opening, the required-field checks, and the opening itself
// (savePosMaster, then the stored header completed with updateCode). "点菜"
// goes on to the order screen of the new bill, "开台" back to the home
// screen; "opensucess" is raised once the table is open. One instance for
// the process, reused through tableData, copyTable and initPage().
//
// Once the server has answered an account number the opening always
// finishes, whatever fails afterwards (a failure is shown), and no second
// bill is opened while one opening is under way.

#include "entity/PosMaster.h"
#include "entity/TableMapRow.h"
#include "ruvo/core/UIComponent.h"
#include "shell/ITitleView.h"

#include <QString>
#include <memory>

namespace ruvo { class Button; }

namespace views {

class TableOpenBaseInfoView;
class TableOpenExtTableView;

class TableOpenView : public ruvo::UIComponent, public ITitleView {
public:
    static inline const QString OPEN_SUCCESS = QStringLiteral("opensucess");

    TableOpenView();
    ~TableOpenView() override;
    QString title() const override { return QStringLiteral("开台"); }

    model::TableMapRow tableData() const { return m_tableData; }
    void setTableData(const model::TableMapRow& row);
    QString copyTable;
    QString doType;

    void initPage();

    // The required-field option as positions ("00000" when missing or short).
    static QString requiredOption();
    // The message of the first missing required field, "" when none is missing.
    QString missingRequired() const;

    TableOpenBaseInfoView* baseInfo() const { return m_info.get(); }
    ruvo::Button* orderButton() const { return m_order.get(); }
    ruvo::Button* openButton() const { return m_open.get(); }
    ruvo::Button* cancelButton() const { return m_cancel.get(); }
    TableOpenExtTableView* extTablePicker() const { return m_picker.get(); }
    // An opening is under way (from the save until it has finished).
    bool opening() const { return m_opening; }

    void orderClick();
    void openClick();
    void cancelClick();

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    bool copyCheckPasses() const;
    // The checks both buttons make, then the save started by that button.
    void startOpening(const QString& button, const QString& right);
    void save();
    void saved(const QString& answer);
    void completeHeader(const QString& accnt, const rt::Value& stored);
    void finish(const QString& accnt);
    void clearForm();
    void openPicker();
    model::PosMaster::OpenTableForm formChoices() const;

    model::TableMapRow m_tableData;
    bool m_rowPending = false;
    QString m_pccode;
    QString m_option = QStringLiteral("00000");
    QString m_statisticsCode;
    model::PosMaster::OpenTableForm m_sent;
    bool m_opening = false;
    std::shared_ptr<TableOpenBaseInfoView> m_info;
    std::shared_ptr<ruvo::Button> m_order, m_open, m_cancel;
    std::shared_ptr<TableOpenExtTableView> m_picker;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
