#pragma once
// The guest list of a bill: every line, placed and unsent, with price and
// quantity, amounts, state, notes, user, salesman and time, and a total
// row. Each opening first has the server recalculate the bill under its
// discount mode, discount and service rate, then lists the bill's lines.
// A discount or service rate that is not a number is not sent: the bill is
// listed as the server has it, without recalculation. "打印" gathers the
// bill's print data; "取消" sends "masterChangedOnly" and closes.

#include "component/CusPanel.h"
#include "shell/IOpenerFields.h"
#include "shell/IPopUpPage.h"

#include <memory>

namespace rt { class Array; class Object; }
namespace ruvo { class Button; class Image; }
namespace widgets { class AppPageList; class OrderDetailHeaderRenderer; }

namespace views {

class OrderDetailView : public widgets::CusPanel, public IPopUpPage, public IOpenerFields {
public:
    static inline const QString MASTER_CHANGED_ONLY = QStringLiteral("masterChangedOnly");

    OrderDetailView();
    ~OrderDetailView() override;

    std::shared_ptr<rt::Array> arr;
    QString accnt;
    QString tableNo;
    QString mode;
    QString dsc;
    QString srv;

    void initPage() override;
    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    // The recalculation statement; "" when a value cannot be written into it.
    static QString recalculationSql(const QString& accnt, const QString& mode, const QString& dsc,
                                    const QString& srv);
    // The rows of the list for a bill's placed and unsent lines, the total row last.
    static std::shared_ptr<rt::Array> buildRows(const rt::Value& placed, const rt::Value& unsent);

    widgets::AppPageList* list() const { return m_list.get(); }
    widgets::OrderDetailHeaderRenderer* header() const { return m_header.get(); }
    void print();
    void cancel();
    void pageUp();
    void pageDown();

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void reload();
    void sortBy(const QString& field);

    bool m_descending = true;
    std::shared_ptr<widgets::OrderDetailHeaderRenderer> m_header;
    std::shared_ptr<widgets::AppPageList> m_list;
    std::shared_ptr<ruvo::Image> m_pre, m_next;
    std::shared_ptr<ruvo::Button> m_print, m_cancel;
    int m_opening = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
