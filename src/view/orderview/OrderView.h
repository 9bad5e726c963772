#pragma once
// The order screen: one bill. Its left column holds the bill's header strip,
// its lines (sent first, then the unsent ones in red), the totals, the
// whole-bill remark and the row of buttons; its right side shows the menu
// browser while the operator orders. The home frame keeps one instance for
// the whole run: every opener shows it, sets `accnt`, `tableNo` and `pcCode`
// and calls initPage().

#include "component/IKeyboardOpertaionTarget.h"
#include "dto/PosMasterDto.h"
#include "runtime/value/Decimal.h"
#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"
#include "theme/IThemeView.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace rt {
class Array;
class Object;
}
namespace model {
class PosPluAll;
}
namespace ruvo {
class Label;
class PageList;
class Tween;
}
namespace widgets {
class AppViewNavigator;
class CusTextArea;
class DropDownListPanel4;
class PageBar;
class YesButton;
}

namespace views {

class ConfirmOrderView;
class IOrderMenu;
class OrderViewTableHeader;

class OrderView : public ruvo::UIComponent,
                  public ISearchView,
                  public ITitleView,
                  public widgets::IKeyboardOpertaionTarget,
                  public widgets::IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    static constexpr double LEFT_WIDTH = 300;
    static constexpr int ROWS = 10;
    static inline const QString MASTER_CHANGED = QStringLiteral("masterChanged");

    OrderView();
    ~OrderView() override;
    QString title() const override { return QStringLiteral("点菜"); }

    QString accnt;
    QString tableNo;
    QString pcCode;

    // Opens the bill `accnt` for ordering.
    void initPage();
    // Opens the bill in check-out mode, beside the checkout page
    // "OrderViewCheckOutView".
    void initPageForCo();
    // Loads the bill `accnt`.
    void getMaster();
    // Passes the search text to the right side's view.
    void doSearch(const QString& key) override;
    // Key presses of keyboard ordering go to the menu browser's grid.
    void keyDown(unsigned keyCode) override;

    // What the screen holds and shows.
    bool isNowOrder() const { return m_isNowOrder; }
    bool isNowsum() const { return m_isNowsum; }
    bool isTotal() const { return m_isTotal; }
    const std::shared_ptr<model::PosMasterDto>& posMasterDto() const { return m_dto; }
    const std::shared_ptr<model::PosMaster>& posMaster() const { return m_posMaster; }
    const std::shared_ptr<rt::Array>& haveOrderData() const { return m_lines; }
    QStringList buttonLabels() const;
    QString totalQuantityText() const;
    QString totalAmountText() const;
    QString remarkText() const;
    void setRemarkText(const QString& v);
    ruvo::PageList* lineList() const { return m_list.get(); }
    widgets::CusTextArea* remarkField() const { return m_remark.get(); }
    OrderViewTableHeader* header() const { return m_header.get(); }
    widgets::AppViewNavigator* rightNavigator() const { return m_nav.get(); }
    ConfirmOrderView* confirmPopUp() const { return m_confirm.get(); }
    // The button of that label in the bar (nullptr when it is not there).
    widgets::YesButton* button(const QString& label) const;
    // The line-operation pop-up once made (nullptr before, or unregistered).
    ruvo::UIComponent* operationPanel() const { return m_panel.get(); }
    // The checkout page of check-out mode (nullptr before the first).
    ruvo::UIComponent* checkOutPage() const;
    // The print data 打印 gathered last (null before).
    const std::shared_ptr<rt::Object>& printData() const { return m_printData; }
    // The statement that counts the bill's unsent lines of the session's
    // hotel; "" when an id is not a number (nothing is sent then).
    static QString unsentLinesSql(const QString& accnt);
    // The bill header editor once made (nullptr when it is not registered),
    // and whether it is open (slid in, its tween over).
    ruvo::UIComponent* headerEditor() const { return m_editor.get(); }
    bool headerEditorOpen() const { return m_editorOpen; }

    // The answers of the bill's load and of an added dish, as they arrive.
    void loadResult(const rt::Value& answer);
    void savePosOrderResult(const rt::Value& answer);

    // The order of a bill's lines on this screen: plain lines by tnumber
    // then id, then the set-menu lines by inumber then tnumber.
    static std::shared_ptr<rt::Array> orderedLines(const model::PosMasterDto& dto);
    // The running sums of the shown lines: kept up to date line by line, so
    // that a dish added to a long bill costs what it costs on a short one.
    struct LineSums {
        rt::Decimal quantity;
        rt::Decimal amount;
        std::size_t lines = 0;
        std::size_t unsent = 0;
        // One more line: its quantity and amount (a sent line with its
        // service charge less its discount), each rounded to two decimals.
        void add(const rt::Value& line);
        QString quantityText() const;   // "0" without lines
        QString amountText() const;     // "0" without lines
        // The buttons of ordering mode for these lines.
        QStringList orderingButtons() const;
    };
    static LineSums sumsOf(const rt::Array& lines);
    // The statement that sets one unsent line's flag1; "" when the id is not
    // a number (nothing is sent then).
    static QString lineFlag1Sql(const QString& id, const QString& flag1);
    // The remark picker's statement for the session's hotel.
    static QString remarkSql();

    // Hidden by any route (a navigator's show, or the breadcrumb bringing back
    // an earlier screen without notices), the screen closes its line panel.
    void setVisible(bool visible) override;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void clearBill();
    void showMenu();
    IOrderMenu* menu() const;
    void recomputeAndReload();
    void setLines(const std::shared_ptr<rt::Array>& lines);
    void refreshTotals();
    void initBtn();
    void setButtons(const QStringList& labels);
    void buttonClick(const QString& label);
    void keyboardSwitch();
    bool callUnderWay(bool pending) const;

    // the operator's actions
    void foodChanged();
    void addDish(const std::shared_ptr<model::PosPluAll>& item, const QString& quantity, bool one);
    void lineChanged();
    void confirmOrder();
    void confirmSuccess();
    void cancelUnsent();
    void checkOut();
    // check-out mode
    void doCheck(const QString& hangButton);
    void showCheckOutPage();
    void checkOutLoaded();
    void toOrdering(const QStringList& buttons);
    // Why the bill may not be checked out ("" when it may).
    QString checkoutRefusal(const QString& unsentText) const;
    bool zeroAmountLine() const;
    void hangBill();
    void recoverBill();
    void hangAnswer(const rt::Value& answer, const QString& nextButton);
    void printBill();
    void guestList();
    void invoice();
    void backToOrdering();
    void headerClick();
    void totalsClick();
    void linkedBillsClick();
    void showLinkedBills(const rt::Value& answer);
    void slideEditor(bool open);
    void remarkClick();
    void backHome();
    // the line-operation pop-up
    void closePanel();
    void dealBack();
    void moveDetail(bool up);
    void addRePosOrder();
    void setLineTicket(bool held);
    bool mayOrder();
    std::shared_ptr<rt::Object> selectedLine() const;

    std::shared_ptr<OrderViewTableHeader> m_header;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Label> m_sumLabel, m_sumQuantity, m_sumAmount;
    std::shared_ptr<widgets::CusTextArea> m_remark;
    std::shared_ptr<ruvo::UIComponent> m_bar;
    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    std::shared_ptr<widgets::AppViewNavigator> m_nav;
    std::shared_ptr<ConfirmOrderView> m_confirm;
    std::shared_ptr<ruvo::UIComponent> m_panel;
    std::shared_ptr<widgets::DropDownListPanel4> m_remarkPicker;
    std::shared_ptr<ruvo::UIComponent> m_guestList, m_invoice;
    std::shared_ptr<rt::Object> m_printData;
    // the header editor slides in a clipped holder over the right side
    std::shared_ptr<ruvo::UIComponent> m_editorHolder, m_editor;
    std::shared_ptr<ruvo::Tween> m_editorTween;
    bool m_editorOpen = false;
    bool m_editorMoving = false;

    std::shared_ptr<model::PosMasterDto> m_dto;
    std::shared_ptr<model::PosMaster> m_posMaster;
    std::shared_ptr<rt::Array> m_lines;
    LineSums m_sums;
    bool m_isNowOrder = true;
    bool m_isNowsum = false;
    bool m_isTotal = false;
    QString m_isReturn;
    // check-out mode: the hang-or-recover button ("挂S", "追回" or none), and
    // whether the load that follows initPageForCo is still to come
    QString m_hangButton;
    bool m_firstCoLoad = false;
    std::weak_ptr<widgets::YesButton> m_hiddenHang;
    // Each load and each opening of a bill counts; an answer meant for an
    // earlier one is dropped, so nothing lands on a bill opened since.
    int m_loadSeq = 0;
    int m_billSeq = 0;
    // a dish or a send under way: a second one sends nothing
    bool m_adding = false;
    bool m_sending = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
