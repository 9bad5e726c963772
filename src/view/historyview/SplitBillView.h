#pragma once
// The split-bill screen "分单": the bill's lines in a source column and two
// target columns; lines move by hand into the targets, or the bill splits
// evenly into N bills paged through the targets with "<<" and ">>";
// "确定" has the server carry the split out. The state lives in
// SplitBillColumns; this screen draws it and talks to the server.

#include "ruvo/core/UIComponent.h"
#include "shell/ITitleView.h"
#include "view/historyview/SplitBillColumns.h"

#include <array>
#include <memory>

namespace ruvo { class Button; class Label; class PageList; }
namespace widgets { class HaveOrderListHeaderRenderer; class PageBar; }

namespace views {

class OrderViewTableHeader;
class SplitNumberSelectPanel;
class SplitAmountSelectPanel;

class SplitBillView : public ruvo::UIComponent, public ITitleView {
public:
    static constexpr int kRows = 10;

    SplitBillView();
    ~SplitBillView() override;

    QString accnt;
    QString tableNo;
    QString pcCode;

    QString title() const override { return QStringLiteral("分单"); }
    void initPage();

    const SplitBillColumns& columns() const { return m_columns; }
    ruvo::PageList* list(int column) const { return m_lists[std::size_t(column)].get(); }
    OrderViewTableHeader* strip(int column) const { return m_strips[std::size_t(column)].get(); }
    QString totalNumberText(int column) const;
    QString totalAmountText(int column) const;
    ruvo::Button* button(const QString& label) const;
    // The load's answer (a PosMasterDto, or anything else: no bill) shown.
    void loaded(const rt::Value& answer);

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void showColumns();
    void showColumn(int column);
    // A column's lines and totals; a move changes no strip (the header and
    // its table stay), so it neither lays one out again nor looks its table up.
    void showLines(int column);
    void targetTapped(int target);
    void askNumber(const QString& snType, const QString& pluNum);
    void numberChosen(rt::Event& e);
    void evenSplit();
    void forward();
    void back();
    void byAmount();
    void confirm();
    void send();

    SplitBillColumns m_columns;
    std::array<std::shared_ptr<OrderViewTableHeader>, 3> m_strips;
    std::array<std::shared_ptr<widgets::HaveOrderListHeaderRenderer>, 3> m_heads;
    std::array<std::shared_ptr<ruvo::PageList>, 3> m_lists;
    std::array<std::shared_ptr<widgets::PageBar>, 3> m_pagers;
    std::array<std::shared_ptr<ruvo::Label>, 3> m_sumLabels, m_sumNumbers, m_sumAmounts;
    std::shared_ptr<ruvo::Button> m_back, m_forward, m_amount, m_even, m_cancel, m_ok;
    std::shared_ptr<SplitNumberSelectPanel> m_numberPanel;
    std::shared_ptr<SplitAmountSelectPanel> m_amountPanel;
    int m_loadSeq = 0;
    bool m_saving = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
