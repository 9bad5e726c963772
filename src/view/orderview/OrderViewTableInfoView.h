#pragma once
// The bill header editor: slides in over the order screen's menu area and
// edits the order screen's own PosMaster in place (guests, tables, menu
// type, discount, service rate, salesman, market, source, statistics code,
// waiters, invoice, head-chef flag, phone, bill information, remark, guest,
// company and member). "保存" checks the typed values, writes them into the
// record and sends it; "返回" only asks to be closed; "消单" cancels the bill
// after a reason; "发票" opens the bill's invoice records.
//
// Events on the editor: "masterChanged" (the server copy changed; the order
// screen reloads the bill) and "ui_close" (the editor asks to be closed).

#include "ruvo/core/UIComponent.h"
#include "view/orderview/IBillHeaderEditor.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace model {
class PosMaster;
}
namespace ruvo {
class Button;
}
namespace widgets {
class CusDropDownList2;
class CusLabel;
class CusTextInput;
class DropDownListPanel2;
class YesButton;
}

namespace views {

class OrderViewTableInfoView : public ruvo::UIComponent, public IBillHeaderEditor {
public:
    static inline const QString MASTER_CHANGED = QStringLiteral("masterChanged");

    OrderViewTableInfoView();
    ~OrderViewTableInfoView() override;

    // The bill to show and edit (the order screen's own record); setting it
    // refreshes every field.
    void setPosMaster(const std::shared_ptr<model::PosMaster>& pm) override;
    const std::shared_ptr<model::PosMaster>& posMaster() const { return m_pm; }
    // Refreshes every field from the bill without changing it.
    void initView() override;
    // Opens the guest ("1"), company ("2") or member ("3") lookup.
    void getQueryData(const QString& searchType);

    // The buttons' actions.
    void save();
    void back();
    void revoke();
    void receipts();

    // The shown controls, by their labels.
    widgets::CusTextInput* input(const QString& label) const;
    widgets::CusDropDownList2* picker(const QString& label) const;
    widgets::YesButton* button(const QString& label) const;
    QStringList labels() const;

    // The statement of the per-person lines of a bill for a guest count;
    // "" when a value cannot be written (nothing is sent then).
    static QString perPersonSql(const QString& table, const QString& accnt, const QString& guests);

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    struct Tile {
        QString label;
        std::shared_ptr<widgets::CusLabel> caption;
        std::shared_ptr<widgets::CusTextInput> input;  // a text field, or
        std::shared_ptr<widgets::CusDropDownList2> pick; // a picker
        int group = 0;
    };
    struct Pick {
        std::shared_ptr<widgets::CusDropDownList2> list;
        QString sql;
        QStringList wanted; // the bill's codes to select once the rows are there
        unsigned seq = 0;
    };

    Tile tile(int group, const QString& label);
    std::shared_ptr<widgets::CusTextInput> addText(int group, const QString& label, bool editable, bool red = false);
    std::shared_ptr<widgets::CusDropDownList2> addPick(int group, const QString& label, const QString& title,
                                                      bool multiple = false);
    Pick& pickOf(const widgets::CusDropDownList2* list);
    void loadPick(Pick& p);
    void choose(Pick& p, const QStringList& codes);
    void refresh();
    void setEditable(widgets::CusTextInput* in, bool editable);
    QString chosen(const widgets::CusDropDownList2* list, const QString& field = QStringLiteral("code")) const;

    // the rate field
    void rateFocusIn();
    void rateFocusOut();
    // the lookups and links
    void tableTap();
    void resTap();
    void remarkTap();
    void memberTap();
    // the save's steps
    bool checked();
    void writeFields(bool open);
    void sendPerPerson();
    void send();
    void authorise();
    void revokeSure(const QString& reason);

    std::shared_ptr<model::PosMaster> m_pm;
    bool m_refreshPending = false;
    std::vector<Tile> m_tiles;
    std::vector<Pick> m_picks;
    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    std::shared_ptr<widgets::CusTextInput> m_table, m_gsts, m_children, m_resno, m_pcrec, m_shift, m_rate, m_srv,
        m_receiptNo, m_receiptAmount, m_phone, m_createUser, m_accntinfo, m_info, m_guest, m_company, m_member;
    std::shared_ptr<widgets::CusDropDownList2> m_type1, m_mode, m_sale, m_reason, m_market, m_source, m_type3,
        m_waiters, m_chef;
    std::shared_ptr<widgets::DropDownListPanel2> m_extPicker;
    std::shared_ptr<ruvo::UIComponent> m_resPanel;
    std::shared_ptr<ruvo::UIComponent> m_authorisation;
    // the guest count typed at the save, for the per-person lines
    QString m_typedGuests;
    bool m_perPersonDue = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
