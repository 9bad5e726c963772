#pragma once
// Labelled form rows: a title column and a control filling the rest.
#include <QString>
#include <memory>

#include "component/CusLabel.h"
#include "component/CusTextArea.h"
#include "component/CusTextInput.h"
#include "component/IOperationInput.h"

namespace widgets {

// Settings every row has; handed to the inner controls at the row's commit.
class TitleRowBase : public ruvo::UIComponent {
public:
    QString label() const { return m_label; }
    void setLabel(const QString& v) { if (v == m_label && v.isNull() == m_label.isNull()) return; m_label = v; invalidateProperties(); }
    double titleWidth() const { return m_titleWidth; }
    void setTitleWidth(double v) { if (v == m_titleWidth) return; m_titleWidth = v; invalidateDisplayList(); }
    unsigned titleColor() const { return m_titleColor; }
    void setTitleColor(unsigned v) { set(m_titleColor, v); }
    unsigned contentColor() const { return m_contentColor; }
    void setContentColor(unsigned v) { set(m_contentColor, v); }
    int titleFontSize() const { return m_titleFontSize; }
    void setTitleFontSize(int v) { set(m_titleFontSize, v); }
    int contentFontSize() const { return m_contentFontSize; }
    void setContentFontSize(int v) { set(m_contentFontSize, v); }
    QString titleTextAlign() const { return m_titleTextAlign; }
    void setTitleTextAlign(const QString& v) { set(m_titleTextAlign, v); }
    QString contentTextAlign() const { return m_contentTextAlign; }
    void setContentTextAlign(const QString& v) { set(m_contentTextAlign, v); }
    bool titleBlod() const { return m_titleBlod; }
    void setTitleBlod(bool v) { set(m_titleBlod, v); }
    bool contentBlod() const { return m_contentBlod; }
    void setContentBlod(bool v) { set(m_contentBlod, v); }
    void setColor(unsigned v) { setTitleColor(v); setContentColor(v); }
    void setFontSize(int v) { setTitleFontSize(v); setContentFontSize(v); }
    void setTextAlign(const QString& v) { setTitleTextAlign(v); setContentTextAlign(v); }
    void setBlod(bool v) { setTitleBlod(v); setContentBlod(v); }

protected:
    template <class T> void set(T& f, const T& v) { if (f == v) return; f = v; invalidateProperties(); }
    void applyTitle(ruvo::Label& l);
    QString m_label;
    QString m_text;
    double m_titleWidth = 100;
    unsigned m_titleColor = 0, m_contentColor = 0;
    int m_titleFontSize = 14, m_contentFontSize = 14;
    QString m_titleTextAlign = QStringLiteral("center");
    QString m_contentTextAlign = QStringLiteral("left");
    bool m_titleBlod = false, m_contentBlod = false;
};

class TitleTextInput : public TitleRowBase, public IOperationInput {
public:
    TitleTextInput();
    std::shared_ptr<CusLabel> labelDisplay;
    std::shared_ptr<CusTextInput> textinput;

    QString text() const override;
    void setText(const QString& v) override { m_text = v; invalidateProperties(); }
    bool displayAsPassword() const { return m_displayAsPassword; }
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
};

class TitleTextArea : public TitleRowBase {
public:
    TitleTextArea();
    std::shared_ptr<CusLabel> labelDisplay;
    std::shared_ptr<CusTextArea> textinput;
    QString text() const;
    // Ignored when equal to a stored non-blank text; "" again always clears.
    void setText(const QString& v);
    void setDisplayAsPassword(bool v) { m_displayAsPassword = v; invalidateProperties(); }
    void setEditable(bool v) { m_editable = v; invalidateProperties(); }
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
private:
    bool m_displayAsPassword = false;
    bool m_editable = true;
};

class TitleLabel : public TitleRowBase {
public:
    TitleLabel();
    QString text() const;
    void setText(const QString& v) { m_text = v; invalidateProperties(); }
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void contentLabel_resizeHandler(rt::Event&) { invalidateDisplayList(); }
    std::shared_ptr<CusLabel> labelDisplay;
    std::shared_ptr<CusLabel> contentLabel;
};

} // namespace widgets
