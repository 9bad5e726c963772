#pragma once
// The checkout screen of one bill. Upper left the amount rows, upper right the
// form navigator with the payment form of the chosen code, lower left the five
// code tabs with their code tiles, lower right the first four payment lines as
// tiles and the two action buttons ("折扣"/"账单" above, "入账"/"撤销" below,
// by the bill's state). A host shows it in its navigator, sets `accnt` (which
// sorts the codes and loads the bill at once) and then `tableNo`, and reloads
// its own view of the bill on "checkOutBackRideEvent", raised after every load.

#include "entity/PaymentRouting.h"
#include "ruvo/core/UIComponent.h"

#include <QString>
#include <array>
#include <memory>
#include <set>

namespace rt {
class Array;
class Object;
}
namespace ruvo {
class ButtonGroup;
class Label;
}
namespace model {
class CodeTransaction;
class PosAccount;
class PosMaster;
class PosMasterDto;
}
namespace widgets {
class ButtonGroupWithMore;
class CheckOutItem;
class CheckoutButton;
class FillGroup;
class TitleLabel;
}

namespace views {

class CheckOutViewModeView;

class OrderViewCheckOutView : public ruvo::UIComponent {
public:
    static inline const QString CHECK_OUT_BACK_RIDE_EVENT = QStringLiteral("checkOutBackRideEvent");
    static constexpr double UPPER_HEIGHT = 360;
    static constexpr double LEFT_WIDTH = 360;
    // The double-press guard of the lower button, in milliseconds.
    static constexpr std::int64_t PRESS_GUARD_MS = 1000;

    OrderViewCheckOutView();
    ~OrderViewCheckOutView() override;

    QString accnt() const { return m_accnt; }
    // Every assignment, also of the same value, sorts the codes into the tabs
    // again, puts the tabs back on "现付" and loads the bill.
    void setAccnt(const QString& accnt);
    // Handed to each payment form when it is opened.
    QString tableNo;

    // The info panel and its cover of the screen that loaded a bill last; the
    // member and hotel-account forms fill the panel and show or hide the cover.
    static ruvo::UIComponent* pmsAdd();
    static widgets::FillGroup* fillGroup1();

    // Loads the bill again (the answer is applied as it arrives).
    void load();
    void loadResult(const rt::Value& answer);
    // The figures of a bill read again by a payment form (a member card's
    // discount mode taken by the bill) shown by the screen that loaded that
    // bill last, the form it shows kept.
    static void showFigures(const rt::Value& answer);

    // What the screen holds and shows.
    const std::shared_ptr<model::PosMasterDto>& bundle() const { return m_dto; }
    const std::shared_ptr<model::PosMaster>& posMaster() const { return m_master; }
    QString billNo() const { return m_billNo; }
    QString amountDue() const;
    QString rowText(const QString& caption) const;
    QString upperLabel() const;
    QString lowerLabel() const;
    widgets::CheckoutButton* upperButton() const { return m_upper.get(); }
    widgets::CheckoutButton* lowerButton() const { return m_lower.get(); }
    widgets::CheckOutItem* tile(int n) const { return n >= 0 && n < 4 ? m_tiles[std::size_t(n)].get() : nullptr; }
    ruvo::ButtonGroup* tabBar() const { return m_tabBar.get(); }
    widgets::ButtonGroupWithMore* codeTiles() const { return m_codes.get(); }
    CheckOutViewModeView* modeView() const { return m_modeView.get(); }
    widgets::FillGroup* cover() const { return m_cover.get(); }
    ruvo::Label* detailLink() const { return m_detailLink.get(); }
    // The codes of a tab (0 "现付", 1 "扫码", 2 "银行卡", 3 "转账", 4 "款待").
    const std::shared_ptr<rt::Array>& codeList(int tab) const { return m_lists[std::size_t(tab)]; }
    int lastTab() const { return m_lastTab; }
    // The print data of the settled bill gathered last (null before).
    const std::shared_ptr<rt::Object>& printData() const { return m_printData; }

    // The form a load opens for the highlighted code (PaymentForm::None: the
    // form shown stays).
    static model::PaymentForm loadFormFor(const model::CodeTransaction& code, const model::PaymentOptions& options);
    static model::PaymentOptions readOptions();
    // The fields of a bill's print data (getPosBillDtoByAccnt) that a print
    // takes, with `printMode` "P" for a bill printed before, else "N".
    static std::shared_ptr<rt::Object> billPrintData(const rt::Value& answer);

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void sortCodes();
    void showTab(int tab);
    void tabChanged();
    void codeChanged();
    std::shared_ptr<model::CodeTransaction> highlightedCode() const;
    void chooseCode(const std::shared_ptr<model::CodeTransaction>& code, model::PaymentForm form);
    void openLoadForm();

    // forms and choosers
    ruvo::UIComponent* showForm(const QString& className, bool navigatorKind, const QString& extraField = {},
                                const rt::Value& extraValue = {});
    void prepare(ruvo::UIComponent* form, bool navigatorKind, const QString& extraField, const rt::Value& extraValue);
    void listenTo(ruvo::UIComponent* form);
    void setAddType(const QString& addType);
    void openCoupon(const std::shared_ptr<model::CodeTransaction>& code);
    void openTicketWindow();
    void openDepositChooser();
    void openHotelChooser();
    std::shared_ptr<ruvo::UIComponent> choosePopUp(const QString& className, rt::DisplayObject* over);

    // the buttons and what follows
    void showHeldCharge();
    void fillTiles();
    void setButtons();
    void fillRows();
    void tileCancel(int n);
    void lowerPress();
    void post();
    void revoke();
    void upperPress();
    void discount();
    void fetchPrintData(bool print = false);
    void checkOutAnswer(const QString& billNo);
    void showDetail();
    void detailWatch(rt::Event& e);
    void detailClosed();

    QString m_accnt;
    std::shared_ptr<model::PosMasterDto> m_dto;
    std::shared_ptr<model::PosMaster> m_master;
    std::vector<std::shared_ptr<model::PosAccount>> m_lines;
    QString m_billNo;
    // the answer of the last posting, checked against the load that follows
    QString m_postAnswer;
    bool m_postAnswered = false;
    QString m_isReturn;
    std::int64_t m_lastPress = 0;
    bool m_posting = false;
    bool m_faultWatch = false;
    // the held terminal charge of the bill shown since it was set
    bool m_heldShown = false;
    model::PaymentOptions m_options;

    std::array<std::shared_ptr<rt::Array>, 5> m_lists;
    int m_lastTab = 0;

    std::vector<std::pair<QString, std::shared_ptr<widgets::TitleLabel>>> m_rows;
    std::shared_ptr<ruvo::Label> m_detailLink, m_caption;
    std::shared_ptr<CheckOutViewModeView> m_modeView;
    std::shared_ptr<ruvo::ButtonGroup> m_tabBar;
    std::shared_ptr<widgets::ButtonGroupWithMore> m_codes;
    std::array<std::shared_ptr<widgets::CheckOutItem>, 4> m_tiles;
    std::shared_ptr<widgets::CheckoutButton> m_upper, m_lower;
    std::shared_ptr<widgets::FillGroup> m_cover;
    std::shared_ptr<ruvo::UIComponent> m_pmsAdd;
    std::shared_ptr<ruvo::UIComponent> m_priceDec, m_priceDec2, m_priceDetail;
    std::shared_ptr<rt::Object> m_printData;
    std::set<const ruvo::UIComponent*> m_listened;
    bool m_watchingDetail = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
