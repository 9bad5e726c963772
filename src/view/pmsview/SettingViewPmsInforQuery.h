#pragma once
// The page "PMS信息查询" of the settings module: read-only lookups into the
// hotel's property-management data through the POS server. Six kinds:
// in-house guest folios (with the folios linked to a chosen one), AR
// accounts (with their signers), guest profiles (with their special
// requests behind "更多..."), contract companies, and member cards of the
// hotel's own and of an outside card system (with a card's yearly catering
// sales). Cards are read by "读卡" and, where the workstation switches it
// on, by a timer while the kind "会员" is chosen.
//
// The timer runs while the page is the settings frame's current page and the
// frame is shown; it stops when the frame switches away, when the frame is
// hidden and at logout. A tick does nothing while a box that an automatic
// read opened is still open. Every new answer clears the chosen row of the
// list it fills, so the operator acts only on a row he chose (an automatic
// read that finds exactly one card chooses it).

#include "runtime/events/EventDispatcher.h"
#include "runtime/value/Value.h"
#include "ruvo/core/UIComponent.h"
#include "shell/ITitleView.h"
#include "view/settingview/ISettingPage.h"

#include <QString>
#include <memory>

namespace rt { class Array; class Timer; }
namespace ruvo { class Alert; }
namespace widgets {
class AppPageList;
class ModeSearchTextInput;
class ModeSearchTextInputForRead;
class PageBar;
class TextColumnsHeader;
}

namespace views {

class PmsQueryDetail;
class SettingView;

class SettingViewPmsInforQuery : public ruvo::UIComponent, public ISettingPage, public ITitleView {
public:
    enum Kind { Folio = 0, Ar, Guest, Company, Card, OuterCard };
    static constexpr int ROWS = 5;
    static inline const QString SPECIALS_POPUP = QStringLiteral("SettingViewPmsGuestSpecial");

    SettingViewPmsInforQuery();
    ~SettingViewPmsInforQuery() override;

    QString title() const override { return QStringLiteral("PMS信息查询"); }

    rt::Timer* timer() const { return m_timer.get(); }
    // The yearly-sales lookup of the chosen card.
    void getCardYearSaleInfo(const QString& year);
    // The answer of a search: its rows, when it carries a list, become the
    // current rows and reach the list of the kind chosen, none of them chosen.
    void searchAnswered(const rt::Value& answer);

    // The kind chosen, or -1 for none.
    int kind() const;
    widgets::AppPageList* listList() const { return m_kinds.get(); }
    widgets::ModeSearchTextInput* keyInput() const { return m_key.get(); }
    widgets::ModeSearchTextInputForRead* cardInput() const { return m_card.get(); }
    widgets::AppPageList* resultList() const { return m_result.get(); }
    widgets::AppPageList* resultGusList() const { return m_gus.get(); }
    widgets::AppPageList* resultCardList() const { return m_cards.get(); }
    widgets::PageBar* pageBar() const { return m_pager.get(); }
    PmsQueryDetail* detail() const { return m_detail.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    void setCurrentRows(const std::shared_ptr<rt::Array>& rows, bool chooseSingle = false);
    widgets::AppPageList* listOfKind(int kind) const;
    void getData();
    void search(const QString& key);
    void listList_changed();
    void showKind(int kind);
    void resultRowChosen();
    void gusRowChosen();
    void cardRowChosen();
    void writeCard(const rt::Value& card);
    void relationRowChosen();
    void searchYearClick();
    void moreClick();
    void readCardClick();
    void autoReadCard();
    void readSuccessAuto(const QString& cardText);
    bool autoBoxOpen() const;
    void attachFrame();
    void startTimer();
    void stopTimer();

    std::shared_ptr<widgets::AppPageList> m_kinds;
    std::shared_ptr<widgets::ModeSearchTextInput> m_key;
    std::shared_ptr<widgets::ModeSearchTextInputForRead> m_card;
    std::shared_ptr<widgets::TextColumnsHeader> m_resultHeader, m_gusHeader, m_cardHeader;
    std::shared_ptr<widgets::AppPageList> m_result, m_gus, m_cards;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<PmsQueryDetail> m_detail;
    std::shared_ptr<rt::Timer> m_timer;

    std::shared_ptr<rt::Array> m_rows;       // the current rows
    bool m_rowsPending = false;
    bool m_chooseSingle = false;
    rt::Value m_chosenCard;                  // the card whose details are shown
    std::weak_ptr<ruvo::Alert> m_autoBox;    // the last box an automatic read opened
    SettingView* m_frame = nullptr;          // the settings frame, once found
    rt::ListenerId m_frameShow = 0, m_frameHide = 0, m_logout = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
