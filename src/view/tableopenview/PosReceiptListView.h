#pragma once
// The invoice records of a bill (or of its link group): lists them, voids,
// creates and modifies them through PosReceiptEditView, and on "返回" hands
// the total amount and the invoice numbers of the valid records to its
// opener. The opener sets the fields, shows it and calls initData().

#include "component/CusPanel.h"
#include "runtime/value/Value.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace rt {
class Array;
}
namespace ruvo {
class ButtonGroup;
class Label;
class PageList;
}
namespace widgets {
class PageBar;
class PosReceiptListRenderer;
class YesButton;
}

namespace views {

class PosReceiptListView : public widgets::CusPanel {
public:
    PosReceiptListView();
    ~PosReceiptListView() override;

    QString maccnt, mpcrec, mtableno;
    std::function<void(const QString& totalAmount, const QString& receiptNos)> callBackFunction;

    // "当前账户" chosen, "显示作废" cleared, and the current bill's valid records loaded.
    void initData();
    void voidSelected();
    void create();
    void modify();
    void back();

    // Over the records not voided: the sum of their amounts with two
    // decimals (an amount that is not a number counts nothing) and their
    // numbers joined by ",", cut to 50 characters.
    struct Totals {
        QString amount = QStringLiteral("0");
        QString numbers;
    };
    static Totals totalsOf(const rt::Array& records);

    ruvo::PageList* list() const { return m_list.get(); }
    ruvo::ButtonGroup* accountToggle() const { return m_accounts.get(); }
    ruvo::ButtonGroup* voidedToggle() const { return m_voided.get(); }
    widgets::YesButton* button(const QString& label) const;
    QString totalText() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void load();
    void loaded(const rt::Value& answer);
    void openEditor(bool isNew);

    std::shared_ptr<ruvo::ButtonGroup> m_accounts, m_voided;
    std::shared_ptr<widgets::PosReceiptListRenderer> m_header;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Label> m_total;
    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    Totals m_totals;
    unsigned m_loadNo = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
