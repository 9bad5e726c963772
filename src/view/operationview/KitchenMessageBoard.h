#pragma once
// The message buttons and the free text shared by the kitchen-message forms
// and the whole-bill dialog: the active entries of the code list
// "pos_kitchen_message" in three columns with multiple choice, and under
// them a one-line free-text input. The message text is the descriptions of
// the chosen buttons in the order chosen, each followed by ",", then the
// free text; without free text the last "," is dropped.

#include "ruvo/core/UIComponent.h"

#include <QString>
#include <QStringList>

namespace ruvo {
class ButtonGroup;
}
namespace widgets {
class CusTextInput;
}

namespace views {

class KitchenMessageBoard : public ruvo::UIComponent {
public:
    static inline const QString kCodeList = QStringLiteral("pos_kitchen_message");

    KitchenMessageBoard();

    // Loads the buttons with none chosen; with `builtIn`, "叫起", "加快" and
    // "等叫" stand in for an empty code list.
    void load(bool builtIn);
    void clearChoice();
    // The descriptions of the chosen buttons, in the order chosen.
    QStringList chosen() const;
    QString freeText() const;
    QString messageText() const;
    static QString messageText(const QStringList& chosen, const QString& freeText);

    ruvo::ButtonGroup* buttons() const { return m_buttons.get(); }
    widgets::CusTextInput* freeTextInput() const { return m_text.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::ButtonGroup> m_buttons;
    std::shared_ptr<widgets::CusTextInput> m_text;
};

} // namespace views
