#pragma once
// The shift-close page of the home rail: the outlets, business date, user
// and shift to report on, one of six reports, "预览" listing the report's
// figures from the server and "打印" having the local print service print it.

#include "ruvo/core/UIComponent.h"
#include "shell/ITitleView.h"

#include "runtime/value/Value.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace ruvo {
class ButtonGroup;
class Label;
}
namespace rt {
class Array;
class Object;
}
namespace widgets {
class AppPageList;
class PageBar;
class TitleDateInput;
class TitleDropDownList;
class TitleDropDownList2;
class YesButton;
}

namespace views {

class TransferListHeaderRenderer;

class TableSelectViewTransferView : public ruvo::UIComponent, public ITitleView {
public:
    TableSelectViewTransferView();
    ~TableSelectViewTransferView() override;
    QString title() const override { return QStringLiteral("交班关账"); }

    void initPage();
    void preview();
    void print();

    struct Report {
        QString label, printCode, number;
    };
    static const std::vector<Report>& reports();

    // The print parameters the current choices make.
    std::shared_ptr<rt::Object> printParams() const;
    // The chosen outlets' codes in the order chosen.
    QStringList chosenOutletCodes() const;

    ruvo::ButtonGroup* outlets() const { return m_outlets.get(); }
    ruvo::ButtonGroup* reportList() const { return m_reports.get(); }
    widgets::TitleDateInput* dateField() const { return m_date.get(); }
    widgets::TitleDropDownList2* userField() const { return m_users.get(); }
    widgets::TitleDropDownList* shiftField() const { return m_shifts.get(); }
    widgets::YesButton* previewButton() const { return m_preview.get(); }
    widgets::YesButton* printButton() const { return m_print.get(); }
    widgets::AppPageList* list() const { return m_list.get(); }
    const std::vector<rt::Value>& rows() const { return m_rows; }

    static constexpr int kSelfLoadMs = 300;
    static constexpr int kRows = 12;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void loadLists();
    void loadOutlets();
    void loadUsers();
    void loadShifts();
    void showRows(std::vector<rt::Value> rows);
    // What the current choices name: outlets, date, user, shift and report.
    QString choiceKey() const;
    void choiceChanged();
    bool allowed() const;
    rt::Value chosenUser() const;
    rt::Value chosenShift() const;
    int chosenReport() const;

    std::shared_ptr<ruvo::Label> m_headings[3];
    std::shared_ptr<ruvo::ButtonGroup> m_outlets, m_reports;
    std::shared_ptr<widgets::TitleDateInput> m_date;
    std::shared_ptr<widgets::TitleDropDownList2> m_users;
    std::shared_ptr<widgets::TitleDropDownList> m_shifts;
    std::shared_ptr<widgets::YesButton> m_preview, m_print;
    std::shared_ptr<TransferListHeaderRenderer> m_header;
    std::shared_ptr<widgets::AppPageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;

    bool m_requested = false; // the lists were asked for at least once
    bool m_outletsLoaded = false, m_usersLoaded = false, m_shiftsLoaded = false;
    std::vector<rt::Value> m_rows;
    QString m_shownFor;     // the choices the rows shown belong to
    int m_previews = 0;     // an answer of an older preview is dropped
    bool m_calendarHooked = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
