#pragma once
// The open-dish entry: name, quantity, price, unit and cooking note of a
// dish whose name and price are given when it is ordered, beside the names
// used before for the same menu item (the server's open-dish history).
// One instance for the process. The host sets `code`, `descript` and `num`,
// adds it as a modal pop-up and calls initPage; "确定" checks the texts,
// stores the name in the history (a new entry, or one more use of the
// chosen one) and raises "ui_enter" without waiting; "取消" raises
// "ui_close". The host removes the entry on either.

#include "component/CusPanel.h"
#include "shell/IOpenerFields.h"
#include "shell/IPopUpPage.h"
#include "shell/ISearchView.h"
#include "view/orderview/IOpenFoodEntry.h"

#include <memory>
#include <vector>

namespace rt { class Array; }
namespace ruvo { class Button; }
namespace model { class PosOpenFoodHistory; }
namespace widgets { class AppPageList; class OpenFoodHeaderRenderer; class PageBar; class TitleTextInput; }

namespace views {

class OpenFoodOrderView : public widgets::CusPanel,
                          public IPopUpPage,
                          public IOpenerFields,
                          public ISearchView,
                          public IOpenFoodEntry {
public:
    OpenFoodOrderView();
    ~OpenFoodOrderView() override;
    static std::shared_ptr<OpenFoodOrderView> shared();
    static OpenFoodOrderView* getInstance() { return shared().get(); }
    static void reset();

    QString code;
    QString descript;
    QString num = QStringLiteral("1");
    std::shared_ptr<widgets::TitleTextInput> nameTi, numberTi, priceTi, unitTi, cookTi;

    void initPage() override;
    void doSearch(const QString& key) override;
    void setDataProvider(const std::vector<std::shared_ptr<model::PosOpenFoodHistory>>& entries);

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;
    QString enteredName() const override;
    QString enteredNumber() const override;
    QString enteredPrice() const override;
    QString enteredUnit() const override;
    QString enteredCook() const override;

    widgets::AppPageList* historyList() const { return m_list.get(); }
    void confirm();
    void resetForm();
    void deleteEntry();

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void load();
    void show(const std::vector<std::shared_ptr<model::PosOpenFoodHistory>>& entries);
    void entryTapped();
    std::shared_ptr<model::PosOpenFoodHistory> highlighted() const;

    std::vector<std::shared_ptr<model::PosOpenFoodHistory>> m_entries;
    std::shared_ptr<widgets::OpenFoodHeaderRenderer> m_header;
    std::shared_ptr<widgets::AppPageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Button> m_ok, m_reset, m_delete, m_cancel;
    int m_lastIndex = -1;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    static inline std::shared_ptr<OpenFoodOrderView> s_instance;
};

} // namespace views
