#pragma once
// The lookup of the bill header: guest profiles ("1"), contract companies
// ("2") or member cards ("3", also by reading a card) found on the server by
// a keyword. "确定" hands the chosen row back as a QueryViewEvent on the
// dialog ("queryGuestEvent", "queryCompanyEvent" or "queryCardEvent") and
// closes it. The opener sets the fields before showing it; `searchType` is
// read once, when the dialog builds its children.

#include "component/CusPanel.h"
#include "runtime/value/Value.h"

#include <QString>
#include <memory>
#include <vector>

namespace ruvo {
class PageList;
}
namespace widgets {
class CusLabel;
class CusTextInput;
class PageBar;
class QueryViewHeaderRenderer;
class YesButton;
}

namespace views {

class QueryView : public widgets::CusPanel {
public:
    static inline const QString GUEST_EVENT = QStringLiteral("queryGuestEvent");
    static inline const QString COMPANY_EVENT = QStringLiteral("queryCompanyEvent");
    static inline const QString CARD_EVENT = QStringLiteral("queryCardEvent");

    QueryView();
    ~QueryView() override;

    QString searchType;
    QString pmaccnt;
    QString pccode;
    QString type1;

    // Searches with the key (the dialog's own controls call it).
    void getData(const QString& key);
    void confirm();
    void cancel();

    widgets::CusTextInput* keyInput() const { return m_key.get(); }
    ruvo::PageList* list() const { return m_list.get(); }
    widgets::YesButton* button(const QString& label) const;
    // The detail box: caption and text per line.
    std::vector<std::pair<QString, QString>> details() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void enter();
    void search();
    void readCard();
    void rows(const rt::Value& answer);
    void selectionChange();
    void showDetail(const rt::Value& row);

    std::shared_ptr<widgets::CusLabel> m_keyCaption;
    std::shared_ptr<widgets::CusTextInput> m_key;
    std::shared_ptr<widgets::QueryViewHeaderRenderer> m_header;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    struct Detail {
        QString caption, field;
        std::shared_ptr<widgets::CusLabel> label;
        std::shared_ptr<widgets::CusTextInput> text;
    };
    std::vector<Detail> m_details;
    unsigned m_answerNo = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
