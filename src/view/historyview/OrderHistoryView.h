#pragma once
// "详情": one bill of a closed business day from the server's history
// tables, read only: the tile, the header grid and the totals, the placed
// lines ("点菜明细") and the payment lines ("付款方式") in two tabs. From it
// the bill is printed ("打印"), invoiced ("一键开票") or left ("餐位图",
// "返回"). The bill list hands it `accnt`, `tableNo` and `pcCode`, then calls
// `initPageForCo` and `initPage`.

#include "dto/PosMasterDto.h"
#include "ruvo/core/UIComponent.h"
#include "shell/ITitleView.h"

#include <QString>
#include <memory>

namespace ruvo { class Button; class PageList; }
namespace widgets { class PageBar; class TextColumnsHeader; }

namespace views {

class OrderHistoryViewButtonBarButton;
class OrderHistoryViewTableCountView;
class OrderHistoryViewTableHeader;
class OrderHistoryViewTableInfoView;

class OrderHistoryView : public ruvo::UIComponent, public ITitleView {
public:
    static constexpr int kRows = 6;
    static inline const QString kLines = QStringLiteral("dcmx");
    static inline const QString kPayments = QStringLiteral("fkfs");

    OrderHistoryView();
    ~OrderHistoryView() override;

    QString accnt;
    QString tableNo;
    QString pcCode;

    QString title() const override { return QStringLiteral("详情"); }
    void initPageForCo();
    void initPage();
    void getTheData(const QString& tab);
    // An answer of a tab's statement: its rows replace that tab's list.
    void tabAnswered(const QString& tab, const rt::Value& answer);

    // The statements of the two tabs; they throw std::invalid_argument for
    // ids that are not numbers or a bill number that cannot be a literal.
    static QString linesSql(const QString& hotelGroupId, const QString& hotelId, const QString& accnt);
    static QString paymentsSql(const QString& hotelGroupId, const QString& hotelId, const QString& accnt);

    QString currentTab() const { return m_tab; }
    bool billSortFlag() const { return m_billSortFlag; }
    ruvo::PageList* linesList() const { return m_lines.get(); }
    ruvo::PageList* paymentsList() const { return m_payments.get(); }
    OrderHistoryViewTableHeader* tile() const { return m_tile.get(); }
    OrderHistoryViewTableInfoView* grid() const { return m_grid.get(); }
    OrderHistoryViewTableCountView* totals() const { return m_totals.get(); }
    ruvo::Button* button(const QString& label) const;
    // The bottom bar's chosen button ("" when none).
    QString barSelection() const { return m_barSelected; }
    const std::shared_ptr<ruvo::UIComponent>& invoicePopUp() const { return m_invoice; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void tabPressed(const QString& tab);
    void showTab(const QString& tab);
    void barPressed(const QString& label);
    void print();
    void invoice();
    void openInvoice();
    void backToTables();
    void back();
    void recordArrived(const rt::Value& answer);

    QString m_tab = kLines;
    bool m_billSortFlag = true;
    QString m_barSelected;
    std::shared_ptr<model::PosMasterDto> m_dto;
    std::shared_ptr<OrderHistoryViewTableHeader> m_tile;
    std::shared_ptr<OrderHistoryViewTableInfoView> m_grid;
    std::shared_ptr<OrderHistoryViewTableCountView> m_totals;
    std::shared_ptr<OrderHistoryViewButtonBarButton> m_linesTab, m_paymentsTab;
    std::shared_ptr<widgets::TextColumnsHeader> m_linesHead, m_paymentsHead;
    std::shared_ptr<ruvo::PageList> m_lines, m_payments;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Button> m_invoiceButton, m_print, m_tables, m_back;
    std::shared_ptr<ruvo::UIComponent> m_invoice;
    int m_loadSeq = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
