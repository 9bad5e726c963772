/*
 * Stores the title and content settings shared by the labelled rows, without creating any control.
 * A setter that changes something asks for a commit, in which the derived row passes the title
 * part on through applyTitle and the content part to its own control. The title width asks for a
 * layout instead, since it only moves and sizes the children.
 */
#pragma once
// Labelled form rows: a title column and a control filling the rest.

#include <QString>

#include "ruvo/core/UIComponent.h"

namespace ruvo { class Label; }

namespace widgets {

// Settings every row has; handed to the inner controls at the row's commit.
class TitleRowBase : public ruvo::UIComponent {
public:
    QString label() const { return m_label; }
    // A null and an empty QString compare equal, so isNull is checked as well to let a change
    // between them through.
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
    // This and the three setters below write both the title and the content value; a later call
    // for one of them changes just that one.
    void setColor(unsigned v) { setTitleColor(v); setContentColor(v); }
    void setFontSize(int v) { setTitleFontSize(v); setContentFontSize(v); }
    void setTextAlign(const QString& v) { setTitleTextAlign(v); setContentTextAlign(v); }
    void setBlod(bool v) { setTitleBlod(v); setContentBlod(v); }

protected:
    // Both arguments must have the same type T. An equal value asks for no commit, and for strings
    // null counts as equal to empty.
    template <class T> void set(T& f, const T& v) { if (f == v) return; f = v; invalidateProperties(); }
    void applyTitle(ruvo::Label& l);
    QString m_label;
    // Kept here for the derived rows, which define their own text and setText.
    QString m_text;
    double m_titleWidth = 100;
    unsigned m_titleColor = 0, m_contentColor = 0;
    int m_titleFontSize = 14, m_contentFontSize = 14;
    QString m_titleTextAlign = QStringLiteral("center");
    QString m_contentTextAlign = QStringLiteral("left");
    bool m_titleBlod = false, m_contentBlod = false;
};

} // namespace widgets
