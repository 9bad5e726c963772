#pragma once
// The split-bill screen's number pop-up: the quantity of a line to move into
// a target ("SplitPluNum1", "SplitPluNum2", offered with the line's quantity)
// or the number of bills of an even split ("SplitMaster"). An accepted value
// is sent as "SplitNumEvent" with the panel's `snType` and the text as typed;
// "取消" sends `snType` "cancel" with "0". The panel closes itself.

#include "component/CusPanel.h"

#include <QString>
#include <memory>

namespace ruvo { class Button; }
namespace widgets { class TitleTextInput; }

namespace views {

class SplitNumberSelectPanel : public widgets::CusPanel {
public:
    static inline const QString SPLIT_NUM_EVENT = QStringLiteral("SplitNumEvent");
    static inline const QString MASTER = QStringLiteral("SplitMaster");
    static inline const QString PLU_NUM1 = QStringLiteral("SplitPluNum1");
    static inline const QString PLU_NUM2 = QStringLiteral("SplitPluNum2");

    SplitNumberSelectPanel();

    QString snType;
    QString pluNum;

    // The refusal of a typed value ("" when accepted).
    static QString refusal(const QString& snType, const QString& typed, const QString& pluNum);

    void setFocus() override;
    widgets::TitleTextInput* input() const { return m_input.get(); }
    ruvo::Button* okButton() const { return m_ok.get(); }
    ruvo::Button* cancelButton() const { return m_cancel.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;

private:
    void ok();
    void cancel();
    void send(const QString& type, const QString& num);
    std::shared_ptr<widgets::TitleTextInput> m_input;
    std::shared_ptr<ruvo::Button> m_ok, m_cancel;
};

} // namespace views
