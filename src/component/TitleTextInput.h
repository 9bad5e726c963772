/*
 * Declares a form row made of a title label and a text input, which also answers as an
 * IOperationInput, so a caller holding just that interface can insert text and move the selection.
 * The look and edit setters only store their value and call invalidateProperties(); the value is
 * applied in a later commitProperties(). Text is the exception, as it goes straight to the input
 * once there is one.
 */
#pragma once

#include <QString>
#include <memory>

#include "component/CusLabel.h"
#include "component/CusTextInput.h"
#include "component/IOperationInput.h"
#include "component/TitleRowBase.h"

namespace widgets {

class TitleTextInput : public TitleRowBase, public IOperationInput {
public:
    TitleTextInput();
    std::shared_ptr<CusLabel> labelDisplay;
    // Can still be null when text arrives, the case m_textPending records.
    std::shared_ptr<CusTextInput> textinput;

    QString text() const override;
    // The input holds the text at once, so text() reads it back in the same
    // turn; the display follows at the next commit.
    void setText(const QString& v) override;
    bool displayAsPassword() const { return m_displayAsPassword; }
    // Stores and invalidates without comparing, so setting the same value again still asks for a
    // commit.
    void setDisplayAsPassword(bool v) { m_displayAsPassword = v; invalidateProperties(); }
    bool editable() const { return m_editable; }
    void setEditable(bool v) { m_editable = v; invalidateProperties(); }
    bool useSoftKeyBoard() const { return m_useSoftKeyBoard; }
    void setUseSoftKeyBoard(bool v) { set(m_useSoftKeyBoard, v); }
    QString restrict() const { return m_restrict; }
    void setRestrict(const QString& v) { m_restrict = v; }
    double borderRadius() const { return m_borderRadius; }
    void setBorderRadius(double v) { m_borderRadius = v; invalidateProperties(); }
    double backgroundAlpah() const { return m_backgroundAlpah; }
    void setBackgroundAlpah(double v) { m_backgroundAlpah = v; invalidateProperties(); }
    double borderAlpha() const { return m_borderAlpha; }
    void setBorderAlpha(double v) { m_borderAlpha = v; invalidateProperties(); }

    void insert(const QString& t) override;
    int selectionEndIndex() const override;
    int selectionBeginIndex() const override;
    void selectAll() override;
    void setSelection(int begin, int end) override;
    // The row is its own event source, so listeners are added to the row and not to the inner
    // input. The pointer is not owning and is valid only while the row lives.
    rt::EventDispatcher* operationDispatcher() override { return this; }
    void setFocus() override;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    bool m_displayAsPassword = false;
    bool m_editable = true;
    bool m_useSoftKeyBoard = true;
    QString m_restrict;
    double m_borderRadius = 0, m_backgroundAlpah = 1, m_borderAlpha = 1;
    bool m_selectAllPending = false;
    bool m_textPending = false; // set before the input was made
};

} // namespace widgets
