#pragma once
// The complimentary and return forms: caption "理由", row "自定义:" (a
// free-text reason), the reasons of a cached code list, caption "数量", row
// "数量:" and the keypad. OK answers with `info` (the chosen reason as
// "[code]descript", a "," and the custom text when both are given) and
// `number` (the quantity as typed), after the checks: a reason is given and
// 0 < quantity <= the line's quantity. CE does nothing.

#include "view/operationview/OperationForm.h"

namespace views {

class ReasonQuantityForm : public OperationForm {
public:
    QString num() const { return m_num; }
    void setNum(const QString& v);
    void initPage();
    widgets::ModeTitleTextInput* customRow() const { return m_custom.get(); }
    widgets::ModeTitleTextInput* numRow() const { return m_row.get(); }
    ruvo::ButtonGroup* reasonList() const { return m_reasons.get(); }

protected:
    struct Texts {
        QString codeList, noReason, tooMany, answerType;
    };
    explicit ReasonQuantityForm(Texts texts);
    void createChildren() override;
    // The answer event with info and number.
    virtual std::shared_ptr<rt::Event> answer(const QString& info, const QString& number) = 0;
    QString answerType() const { return m_texts.answerType; }

private:
    void ok();
    Texts m_texts;
    QString m_num = QStringLiteral("0");
    std::shared_ptr<widgets::ModeTitleTextInput> m_custom, m_row;
    std::shared_ptr<ruvo::ButtonGroup> m_reasons;
};

} // namespace views
