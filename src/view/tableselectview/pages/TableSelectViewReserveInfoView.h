#pragma once
// The detail of one reservation: its fields in two blocks of rows (the
// pickers load their choices when the panel is built), its deposits, and
// registration as an open bill. The panel saves nothing of what is typed;
// registration takes the reservation's stored values. "返回" and the answer
// of a registration send "resInfoEvent" and take the panel off the pop-up
// layer (an owner that embeds it hides it on the event).

#include "component/CusPanel.h"
#include "shell/IOpenerFields.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace model {
class PosPay;
class PosRes;
}
namespace widgets {
class NoButton;
class TitleDropDownList2;
class TitleTextInput;
class YesButton;
}

namespace views {

class TableSelectViewReserveInfoView : public widgets::CusPanel, public IOpenerFields {
public:
    static inline const QString RES_INFO_EVENT = QStringLiteral("resInfoEvent");

    TableSelectViewReserveInfoView();
    ~TableSelectViewReserveInfoView() override;

    std::shared_ptr<model::PosRes> posRes() const { return m_posRes; }
    // Stores the reservation, builds the deposit filter anew and fills the
    // rows on the next validation pass.
    void setPosRes(const std::shared_ptr<model::PosRes>& res);
    std::shared_ptr<model::PosPay> posPay() const { return m_posPay; }

    // Fills every row from the reservation; nothing without one.
    void setViewData();

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    // The row of that label ("名称:", "营业点:", ...): its shown text.
    QString rowText(const QString& label) const;
    widgets::TitleTextInput* textRow(const QString& label) const;
    widgets::TitleDropDownList2* pickerRow(const QString& label) const;
    widgets::YesButton* button(const QString& label) const;

    void depositAction();
    void registerAction();
    void backAction();

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    struct Row {
        QString label;
        std::shared_ptr<widgets::TitleTextInput> text;
        std::shared_ptr<widgets::TitleDropDownList2> picker;
        int block = 0;
    };
    void closeWithEvent();

    std::vector<Row> m_rows;
    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    std::shared_ptr<model::PosRes> m_posRes;
    std::shared_ptr<model::PosPay> m_posPay;
    bool m_fillPending = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
