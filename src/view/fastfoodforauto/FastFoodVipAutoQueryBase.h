#pragma once
// The quick cashier's member-card panel: finds cards by a typed keyword or by
// a card read for the host's outlet, shows the selected card's details and,
// once the operator confirms, hands the card to the host screen with
// "queryCardChangeEvent" followed by "ui_close". It binds nothing itself.
//
// Its two forms differ only in the pushed reads the panel takes while it is
// open (FastFoodVipAutoQueryView) or does not (FastFoodVipAutoQueryActiveView).

#include "runtime/value/Value.h"
#include "ruvo/core/UIComponent.h"

#include <QString>

#include <memory>

namespace rt {
class Array;
class Object;
}
namespace ruvo {
class Alert;
class Label;
class PageList;
}
namespace widgets {
class PageBar;
class TitleTextInput;
class YesButton;
}

namespace views {

class FastFoodVipAutoQueryBase : public ruvo::UIComponent {
public:
    static inline const QString CARD_CHANGE = QStringLiteral("queryCardChangeEvent");

    ~FastFoodVipAutoQueryBase() override;

    QString pccode;
    QString cardNoNow;
    QString cardNoOld;
    QString searchType = QStringLiteral("3");

    // Rows handed over by the host: one row is shown selected, unasked.
    void setData(const std::shared_ptr<rt::Array>& rows);
    // A keyword lookup, the key sent as it is.
    void getData(const QString& key);

    // What the panel shows (tests read them).
    QString keyword() const;
    QString detailText(const QString& label) const;
    ruvo::PageList* resultList() const { return m_list.get(); }
    widgets::TitleTextInput* keywordInput() const { return m_key.get(); }
    widgets::YesButton* queryButton() const { return m_query.get(); }
    widgets::YesButton* readButton() const { return m_read.get(); }

protected:
    FastFoodVipAutoQueryBase() = default;
    void createChildren() override;
    void updateDisplayList() override;
    // A card text read for this panel.
    void cardText(const QString& text);

    std::shared_ptr<int> m_alive = std::make_shared<int>(0);

private:
    void enterKey();
    void readCard();
    void lookUp(const QString& key, bool fromRead);
    void answered(const rt::Value& answer, bool fromRead);
    void selectionChanged();
    void showDetails(const rt::Value& row);
    void change();

    std::shared_ptr<widgets::TitleTextInput> m_key;
    std::shared_ptr<widgets::YesButton> m_query, m_read;
    std::vector<std::pair<QString, std::shared_ptr<ruvo::Label>>> m_details;
    std::shared_ptr<ruvo::UIComponent> m_listHeader;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Alert> m_question;
    int m_lookupSeq = 0;
};

} // namespace views
