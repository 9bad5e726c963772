#pragma once

#include <QString>
#include <memory>

#include "component/ISoftKeyBoardInput.h"
#include "ruvo/component/TextInput.h"

namespace widgets {

// Multi-line counterpart of CusTextInput.
class CusTextArea : public ruvo::TextArea, public ISoftKeyBoardInput {
    WIDGETS_SOFT_INPUT_MEMBERS(ruvo::TextArea)
public:
    CusTextArea();
    double borderRadius() const { return m_borderRadius; }
    void setBorderRadius(double v);
    bool useSoftKeyBoard() const { return m_useSoftKeyBoard; }
    void setUseSoftKeyBoard(bool v) { m_useSoftKeyBoard = v; }
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString& v) { m_prompt = v; invalidateProperties(); }
    bool isFocus() const { return m_isFocus; }
    void setIsFocus(bool v);
    void insert(const QString& t);
    void selectAll();
    void dispatchTextChangedEvent() override;
    void replaceSelectedText(const QString& t) override;
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
private:
    void checkPrompt();
    std::shared_ptr<ruvo::Label> promptDisplay;
    double m_borderRadius = 0;
    bool m_useSoftKeyBoard = true;
    QString m_prompt;
    bool m_isFocus = false;
};

} // namespace widgets
