#pragma once
// What the member-card searches share (the checkout's ModeVipViewOne and
// the counter's FastFoodModeVipViewOne): the key row "关键字:" with its read
// button, the card list under VipListHeaderRenderer five rows a page, its
// page bar and "确定"; the card search the payment code and the options
// choose, the Pyrn search behind its password pop-up, and the card's own
// password check. What a step does with the rows, a read and a chosen card
// is its own.
//
// Card numbers and passwords never reach the trace.

#include "view/checkoutview/member/ModeStepBase.h"

#include "runtime/events/EventDispatcher.h"
#include "runtime/value/Value.h"

#include <QString>

#include <functional>
#include <memory>

namespace rt {
class Array;
}
namespace ruvo {
class PageList;
}
namespace widgets {
class ModeSearchTextInputForRead;
class PageBar;
class VipListHeaderRenderer;
class YesButton;
}

namespace views {

class MemberSearchStep : public ModeStepBase {
public:
    static inline const QString NO_KEY = QStringLiteral("请输入要查询的关键字！");
    static inline const QString NO_CHOICE = QStringLiteral("请选择转账记录！");

    ~MemberSearchStep() override;

    // A search with the key (the controls and the reads call it).
    virtual void search(const QString& key) = 0;
    // "读卡".
    virtual void readCard() = 0;
    // "确定": takes the selected card.
    virtual void confirm() = 0;

    std::shared_ptr<rt::Array> dataProvider() const { return m_rows; }
    widgets::ModeSearchTextInputForRead* keyRow() const { return m_key.get(); }
    widgets::VipListHeaderRenderer* header() const { return m_header.get(); }
    ruvo::PageList* list() const { return m_list.get(); }
    widgets::PageBar* pager() const { return m_pager.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }

protected:
    MemberSearchStep();
    void createChildren() override;
    void updateDisplayList() override;

    // The list's selection changed (a tap, or a step's own choice).
    virtual void selectionChanged() = 0;
    // The answer of a card search.
    virtual void rows(const rt::Value& answer) = 0;

    // The key field's text ("" when empty).
    QString keyText() const;
    void setKeyText(const QString& text);
    // Enter in the key field: a search of the key, or the key asked for.
    void enter();
    // Empties the key (which takes the focus) and the list.
    void clearSearch();
    // Sends the search the payment code and the options choose: the
    // Veskora searches with `outsideKey`, the Pyrn search behind its
    // password pop-up, else the hotel's cards with `key`. Only the answer of
    // the last search reaches rows().
    void sendSearch(const QString& key, const QString& outsideKey);
    // The record rows of an answer in the list, nothing selected, page 1.
    void showRows(const rt::Value& answer);
    // Asks for the card's password with the shared check; `matched` runs
    // when the check this step opened matches.
    void checkPassword(const rt::Value& card, std::function<void()> matched);

    // A text field of a card row ("" when absent).
    static QString cardField(const rt::Value& card, const char* name);
    // "[" cardNo "]" cardDescript.
    static QString accountText(const rt::Value& card);
    // cardId, cardNo when it has none.
    static QString cardKey(const rt::Value& card);

    // the password typed for the last Pyrn search
    QString m_passWord;
    std::shared_ptr<rt::Array> m_rows;
    unsigned m_answerNo = 0;
    rt::ListenerId m_passCheckListener = 0;
    std::shared_ptr<widgets::ModeSearchTextInputForRead> m_key;
    std::shared_ptr<widgets::VipListHeaderRenderer> m_header;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<widgets::YesButton> m_ok;

private:
    void pyrnSearch();
};

} // namespace views
