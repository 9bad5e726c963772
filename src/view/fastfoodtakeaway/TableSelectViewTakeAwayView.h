#pragma once
// The mall bill list: the mall bills the server answers for the business
// date, the shift, the chosen outlet and the chosen state, as tiles; status
// tabs with their counts, the outlet filter, a pager and the button bar
// (开新单, 点菜, 结账, 消单 for a selected bill, 刷新). 点菜 raises
// "takeAwayEvent" for the home screen, which opens the mall counter on the
// selected row.
//
// The selection follows the bill: after a load or a search the tile of the
// same account number stays selected, and none is when that bill is gone.

#include "shell/IReloadView.h"
#include "shell/ITitleView.h"
#include "view/fastfoodtakeaway/CounterBillList.h"

#include <QString>

#include <memory>

namespace rt {
class Timer;
}

namespace views {

class TableSelectViewTakeAwayView : public CounterBillList, public ITitleView, public IReloadView {
public:
    static inline const QString TAKE_AWAY_EVENT = QStringLiteral("takeAwayEvent");
    static inline const QString OPEN_SUCCESS = QStringLiteral("opensucess");

    TableSelectViewTakeAwayView();
    ~TableSelectViewTakeAwayView() override;
    QString title() const override { return QStringLiteral("商场"); }

    // Reloads with the current status and outlet.
    void initData();
    void reload() override { initData(); }
    // The answer of a load, as it arrives.
    void loadResult(const rt::Value& answer) { loaded(answer); }

    // How many loads were asked for.
    int reloads = 0;

protected:
    void createChildren() override;
    void loadList() override { load(); }
    void setButtons() override;
    void runAction(const QString& label) override;
    void rowsShown(bool) override { setButtons(); }

private:
    void load();
    void newBill();
    void order();
    void checkOut();
    void revoke();
    void openTakeAway(const QString& accnt, const QString& tableNo, const QString& pcCode, bool forCheckout);

    std::shared_ptr<rt::Timer> m_firstLoad;
    bool m_opening = false;
};

} // namespace views
