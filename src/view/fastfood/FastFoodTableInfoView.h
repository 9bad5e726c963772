#pragma once
// The counter's bill panel: the few header fields that matter at the
// counter (discount mode, the user of the last change, contract company,
// member card, remark) over the right-hand side of the counter. It edits the
// counter's own header record: a company or a card chosen in the lookup is
// written into the header at once, "保存" writes the whole header to the
// server and tells the counter ("fastFoodMasterChanged", then "ui_close").
// The remark is shown, not edited: the save does not carry it.

#include "ruvo/core/UIComponent.h"

#include <QString>
#include <memory>

namespace model {
class PosMaster;
class QueryViewEvent;
}
namespace widgets {
class TitleDropDownList2;
class TitleTextInput;
class YesButton;
}

namespace views {

class FastFoodTableInfoView : public ruvo::UIComponent {
public:
    static inline const QString MASTER_CHANGED = QStringLiteral("fastFoodMasterChanged");

    FastFoodTableInfoView();
    ~FastFoodTableInfoView() override;

    const std::shared_ptr<model::PosMaster>& posMaster() const { return m_pm; }
    void setPosMaster(const std::shared_ptr<model::PosMaster>& pm);
    // Refreshes the fields from the header at the next commit.
    void initView();

    // The discount-mode query: the modes of the login's hotel; "" when the
    // ids are not numbers.
    static QString modeSql(const QString& hotelGroupId, const QString& hotelId);

    // What the panel shows.
    QString modeText() const;
    QString staffText() const;
    QString companyText() const;
    QString memberText() const;
    QString remarkText() const;
    widgets::TitleDropDownList2* modeField() const { return m_mode.get(); }
    widgets::TitleTextInput* companyField() const { return m_company.get(); }
    widgets::TitleTextInput* memberField() const { return m_member.get(); }
    widgets::TitleTextInput* remarkField() const { return m_remark.get(); }
    widgets::YesButton* saveButton() const { return m_save.get(); }
    widgets::YesButton* backButton() const { return m_back.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    void refresh();
    void lookUp(const QString& searchType);
    void companyChosen(const model::QueryViewEvent& e);
    void cardChosen(const model::QueryViewEvent& e);
    void save();
    void close();

    std::shared_ptr<widgets::TitleDropDownList2> m_mode;
    std::shared_ptr<widgets::TitleTextInput> m_staff, m_company, m_member, m_remark;
    std::shared_ptr<widgets::YesButton> m_save, m_back;
    std::shared_ptr<model::PosMaster> m_pm;
    bool m_refresh = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
