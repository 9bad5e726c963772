/*
 * Declares a list panel with a text input and two buttons, which turns typed text and chosen rows
 * into one remark. Its query number and alive flag tie asynchronous results to the panel.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "component/NoButton.h"
#include "component/PagedPanelBase.h"
#include "component/YesButton.h"
#include "ruvo/component/TextInput.h"
#include "runtime/value/Value.h"

namespace widgets {

// The whole-bill remark picker.
class DropDownListPanel4 : public PagedPanelBase {
public:
    DropDownListPanel4();
    ~DropDownListPanel4() override;
    void setSql(const QString& v);
    // Ignores rows unless queryNo equals m_queryNo.
    void getResult(const rt::Value& rows, unsigned queryNo);
    // This and the button getters return null before createChildren().
    ruvo::TextInput* input() const { return m_input.get(); }
    YesButton* okButton() const { return m_ok.get(); }
    NoButton* cancelButton() const { return m_cancel.get(); }
    // The remark from the typed text and the chosen descriptions.
    static QString remarkText(const QString& typed, const QStringList& chosen);
protected:
    void createChildren() override;
    void updateDisplayList() override;
    int listRows() const override { return 4; }
private:
    void confirm();
    std::shared_ptr<ruvo::TextInput> m_input;
    std::shared_ptr<YesButton> m_ok;
    std::shared_ptr<NoButton> m_cancel;
    unsigned m_queryNo = 0;
    // Shared rather than a plain bool, so that it can outlive the panel; the destructor sets it to
    // false.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace widgets
