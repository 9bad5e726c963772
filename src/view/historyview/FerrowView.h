#pragma once
// The invoice pop-up: a settled bill's invoice items as the server computes
// them (consumption, already invoiced, still invoiceable), the items chosen
// with the quantity and amount to invoice, the medium ("纸票", "电票") and the
// buyer, and "开    票", which asks the server to issue and opens the page of
// the invoice it answers. The opener sets `posMaster`, `accnts` and
// `source`, calls `initData` and shows it; one pop-up serves every bill.

#include "component/CusPanel.h"
#include "dto/FerrowBusinessItemDto.h"
#include "entity/PosMaster.h"
#include "shell/IOpenerFields.h"

#include <QString>
#include <memory>
#include <vector>

namespace ruvo { class Button; class Label; class PageList; }
namespace widgets {
class PageBar;
class TextColumnsHeader;
class ThemeButtonGroupButton;
class TitleTextInput;
} // namespace widgets

namespace views {

class ferrowCompanyMessageView;

class FerrowView : public widgets::CusPanel, public IOpenerFields {
public:
    static inline const QString kTitle = QStringLiteral("提示");

    FerrowView();
    ~FerrowView() override;

    std::shared_ptr<model::PosMaster> posMaster;
    QString accnts;
    QString source;

    // Empties what an earlier bill left and loads the items of a settled bill.
    void initData();

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    // A search pop-up over this one, with the rows found (none: empty).
    void showInvoiceInfoTw(const std::shared_ptr<rt::Array>& rows);
    // The four buyer inputs from an invoice-title row.
    void setCurrentInvoice(const rt::Value& row);
    rt::Value currentInvoice() const { return m_currentInvoice; }

    ruvo::PageList* invoceList() const { return m_upper.get(); }
    ruvo::PageList* invoceBottomList() const { return m_lower.get(); }
    widgets::TitleTextInput* companyName() const { return m_companyName.get(); }
    widgets::TitleTextInput* taxpayerId() const { return m_taxpayerId.get(); }
    widgets::TitleTextInput* address() const { return m_address.get(); }
    widgets::TitleTextInput* bank() const { return m_bank.get(); }
    widgets::ThemeButtonGroupButton* materialButton(const QString& label) const;
    // "纸票", "电票" or "" when none is chosen.
    QString material() const { return m_material; }
    QStringList totalsTexts() const;
    QString summaryText() const;
    ruvo::Button* button(const QString& label) const;
    const std::shared_ptr<ferrowCompanyMessageView>& searchPopUp() const { return m_search; }

protected:
    void createChildren() override;

private:
    void upperChanged();
    void lowerChanged();
    void showLower();
    void materialTapped(const QString& label);
    void issue();
    void issued(const rt::Value& answer);
    void clearBuyer();
    void exit();
    void taxpayerLeft();
    std::vector<std::shared_ptr<model::FerrowBusinessItemDto>> rowsToSend() const;

    std::shared_ptr<widgets::TextColumnsHeader> m_upperHead, m_lowerHead;
    std::shared_ptr<ruvo::PageList> m_upper, m_lower;
    std::shared_ptr<widgets::PageBar> m_upperPager, m_lowerPager;
    std::shared_ptr<ruvo::Label> m_totalLabel, m_usedLabel, m_residueLabel, m_accommodationLabel;
    std::shared_ptr<widgets::ThemeButtonGroupButton> m_paper, m_electronic;
    std::shared_ptr<widgets::TitleTextInput> m_companyName, m_taxpayerId, m_address, m_bank;
    std::shared_ptr<ruvo::Button> m_companyInfo, m_clear, m_issue, m_query, m_exit;
    std::shared_ptr<ferrowCompanyMessageView> m_search;
    QString m_material = QStringLiteral("纸票");
    // the items chosen above, in the order chosen; those chosen below, likewise
    std::vector<std::shared_ptr<model::FerrowBusinessItemDto>> m_chosen, m_lowerChosen;
    rt::Value m_currentInvoice;
    bool m_issuing = false;
    int m_loadSeq = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
