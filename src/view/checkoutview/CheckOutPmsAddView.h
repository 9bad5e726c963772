#pragma once
// The payment info panel of the checkout screen: read-only facts about the
// room, city-ledger account, member card or member coupon the operator picked
// in an account-based payment form, in the layout `addType` chooses. It calls
// nothing, raises nothing and reads no option; its cover belongs to the
// checkout screen.

#include "ruvo/core/UIComponent.h"
#include "shell/IOpenerFields.h"
#include "view/checkoutview/IPmsAddPanel.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

namespace widgets {
class CusTextArea;
class FlagLabel;
}

namespace views {

class CheckOutPmsAddView : public ruvo::UIComponent, public IPmsAddPanel, public IOpenerFields {
public:
    CheckOutPmsAddView();

    void setAddType(const QString& addType) override;
    QString addType() const override { return m_addType; }
    void setFact(const QString& name, const QString& value) override;
    QString fact(const QString& name) const override { return m_facts.value(name); }

    // "addType" and the facts by name; no operations.
    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString&) override { return false; }

    // Every fact the panel knows.
    static const QStringList& factNames();
    // The captions and shown values of the current layout, top to bottom,
    // left to right (a label without caption has an empty caption).
    QStringList captions() const;
    QString shownValue(const QString& name) const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    struct Cell {
        std::shared_ptr<widgets::FlagLabel> caption;   // null for the AR labels
        std::shared_ptr<widgets::CusTextArea> area;    // null for the AR labels
        std::shared_ptr<widgets::FlagLabel> label;     // the AR labels
        double x = 0, span = 1;                        // fractions of the width
        double y = 0, rowHeight = 0, areaHeight = 0;
    };
    void build();
    void show(const QString& name);

    bool m_built = false;
    QString m_addType;
    QMap<QString, QString> m_facts;
    QMap<QString, Cell> m_cells;
    QStringList m_order;
};

} // namespace views
