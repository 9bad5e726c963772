#pragma once
// The staged line panel: the operations on one staged record before it
// belongs to a bill ("+1", "-1", "数量", "做法", "调价" while the price is 0
// or for an open dish, "改名" for an open dish, "删除") in a button column
// with "取消" at its foot, and the chosen form beside it. Every operation
// changes the record of the staged list at `selIndex` in place, raises
// "dealBack" when it changed the list and then "removeOffLine". The
// quantity, price and cooking-request forms of the line operations are
// reached by their registered names; until one is registered its button
// does nothing.

#include "ruvo/core/UIComponent.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace rt { class Array; }
namespace ruvo { class Button; }
namespace model { class PosOrder; }
namespace widgets { class AppPageList; class AppViewNavigator; }

namespace views {

class OrderOperationViewOffLine : public ruvo::UIComponent {
public:
    static inline const QString DEAL_BACK = QStringLiteral("dealBack");
    static inline const QString REMOVE = QStringLiteral("removeOffLine");

    OrderOperationViewOffLine();
    ~OrderOperationViewOffLine() override;

    int selIndex = -1;
    std::shared_ptr<model::PosOrder> selItem;
    void initPage();

    QStringList buttonLabels() const;
    // The operation of a button, as a tap on it runs it.
    void choose(const QString& label);
    widgets::AppPageList* buttonList() const { return m_buttons.get(); }
    ruvo::UIComponent* currentForm() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    model::PosOrder* line() const;
    void changed();
    void done();
    ruvo::UIComponent* showForm(const QString& name);
    void listen(ruvo::UIComponent* form, const QString& type, std::function<void(rt::Event&)> fn);

    std::shared_ptr<widgets::AppPageList> m_buttons;
    std::shared_ptr<ruvo::Button> m_cancel;
    std::shared_ptr<widgets::AppViewNavigator> m_nav;
};

} // namespace views
