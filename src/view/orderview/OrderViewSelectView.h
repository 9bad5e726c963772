#pragma once
// The menu browser of the order screens: the outlet's menu categories in a
// paged column at the left, the chosen category's dishes in a paged grid,
// both read from the local menu cache, narrowed by the global search text.
// A tap on a dish becomes a choice with a quantity, announced to the host
// with "foodChanged" (the host reads foodList's selectedItem and dishNum);
// the browser adds nothing to a bill itself. Timed dishes go to the timed-dish
// form and open dishes (keyboard mode) to the open-dish entry, both opened
// through the screen registry. Host order: masterType, then pcCode, then
// accnt and tableno.

#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "view/orderview/IOrderMenu.h"
#include "view/orderview/MenuSearch.h"

#include "runtime/value/Value.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rt { class Array; class Object; }
namespace ruvo { class Button; class PageList; }
namespace model { class PosPluAll; }
namespace widgets { class CalculateView; class ModeTitleTextInput; class PageBar; }

namespace views {

class OrderViewSelectView : public ruvo::UIComponent, public ISearchView, public IOrderMenu {
public:

    OrderViewSelectView();
    ~OrderViewSelectView() override;

    // --- set by the host
    QString masterType;
    QString pcCode() const { return m_pcCode; }
    // A value that is not blank and not "null" rebuilds categories and dishes.
    void setPcCode(const QString& v) override;
    QString accnt;
    QString tableno;
    int columns() const { return m_columns; }
    void setColumns(int v) override;
    void setMasterType(const QString& v) override { masterType = v; }
    void setAccnt(const QString& v) override { accnt = v; }
    void setTableno(const QString& v) override { tableno = v; }
    int rows() const { return m_rows; }
    void setRows(int v);

    // --- read by the host after "foodChanged"
    std::shared_ptr<ruvo::PageList> foodList;
    std::shared_ptr<ruvo::PageList> categoryList;
    QString dishNum = QStringLiteral("1");
    QString dishDescript;
    QString dishUnit;
    QString dishPrice = QStringLiteral("0");
    QString dishCook;
    std::shared_ptr<model::PosPluAll> chosenDish() const override;
    QString chosenNum() const override { return dishNum; }
    QString chosenDescript() const override { return dishDescript; }
    QString chosenUnit() const override { return dishUnit; }
    QString chosenPrice() const override { return dishPrice; }
    QString chosenCook() const override { return dishCook; }

    void doSearch(const QString& key) override;
    // The dish of the whole list with exactly this code (the last of several);
    // a new empty record when there is none.
    std::shared_ptr<model::PosPluAll> getPosPluByCode(const QString& code) const override;
    void setVisible(bool v) override;
    // Forgets the dish forms and the quantity panel made so far.
    static void reset();

    // The server query of the menu books a menu type uses at the outlet; ""
    // when the session's ids are not numbers or a value cannot be written.
    static QString noteTypeSql(const QString& pccode, const QString& masterType);
    // The keypad's quantity: a plain number, a sign allowed.
    static bool isQuantity(const QString& text);

    bool levelMode() const { return m_levelMode; }
    std::shared_ptr<rt::Array> allDishes() const { return m_allArr; }
    std::shared_ptr<rt::Array> recommended() const { return m_recommendArr; }
    bool keypadShown() const;
    widgets::ModeTitleTextInput* keypadInput() const { return m_keyInput.get(); }
    widgets::CalculateView* keypad() const { return m_keypad.get(); }
    ruvo::Button* backButton() const { return m_back.get(); }
    ruvo::Button* kitchenButton() const { return m_kitchen.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    void rebuild();
    void rebuildWith(const std::shared_ptr<rt::Array>& categories);
    void rebuildLevels();
    void showDishes(const std::shared_ptr<rt::Array>& dishes);
    void categoryChanged();
    void dishTapped();
    // A modal pop-up, centred, heard on its "ui_enter" and "ui_close" for this
    // opening; either closes it and gives the focus back to the search box.
    void openModal(const std::shared_ptr<ruvo::UIComponent>& popUp, const std::function<void()>& entered);
    // A dish form by its registered name, its fields set by name and then
    // its init operation run; a form that does not take a field does not open.
    void openPopUp(const QString& name, const std::vector<std::pair<QString, rt::Value>>& fields,
                   const QString& operation, const std::function<void(ruvo::UIComponent&)>& entered);
    void openQuantityPanel(const rt::Value& dish, const QString& quantity);
    void openKeypad(const rt::Value& dish, const QString& quantity);
    void closeKeypad();
    void keypadOk();
    void raiseFoodChanged();
    void focusSearch();
    void backToTables();
    void kitchenMessages();

    QString m_pcCode;
    int m_columns = 5;
    int m_rows = 10;
    bool m_levelMode = false;
    std::shared_ptr<rt::Array> m_orgArr, m_allArr, m_recommendArr;
    MenuSearch m_search;
    std::shared_ptr<rt::Object> m_allEntry, m_recommendEntry;
    std::shared_ptr<widgets::PageBar> m_categoryPager, m_foodPager;
    std::shared_ptr<ruvo::Button> m_back, m_kitchen;
    std::shared_ptr<ruvo::UIComponent> m_mask;
    std::shared_ptr<widgets::ModeTitleTextInput> m_keyInput;
    std::shared_ptr<widgets::CalculateView> m_keypad;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
