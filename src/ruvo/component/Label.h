/*
 * Declares a label that keeps its text, format and settings as plain members and brings its text
 * field up to date later. Getters mostly return the stored member, even before the field exists,
 * whereas text() and the selection indices consult the field. The setters go through one
 * compare-and-store path that marks a group as changed and invalidates the component. Subclasses
 * can override the setters and the passes, and share the field and the change flags.
 */
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "ruvo/core/UIComponent.h"

namespace rt { class TextField; }

namespace ruvo {

// The toolkit's text element: one platform text field whose format and settings
// are the label's own properties. Mouse input never reaches the field.
class Label : public UIComponent {
public:
    Label();

    // Returns the markup when the label is in HTML mode, otherwise the plain text.
    QString text() const;
    virtual void setText(const QString& value);
    int fontSize() const { return m_fontSize; }
    virtual void setFontSize(int v);
    unsigned color() const { return m_color; }
    virtual void setColor(unsigned v);
    bool displayAsPassword() const { return m_displayAsPassword; }
    virtual void setDisplayAsPassword(bool v);
    QString textAlign() const { return m_textAlign; }
    virtual void setTextAlign(const QString& v);
    bool bold() const { return m_bold; }
    virtual void setBold(bool v);
    QString fontFamily() const { return m_fontFamily; }
    virtual void setFontFamily(const QString& v);
    double leading() const { return m_leading; }
    virtual void setLeading(double v);
    double letterSpacing() const { return m_letterSpacing; }
    virtual void setLetterSpacing(double v);
    // The markup last given to setHtmlText(), which stays stored even after setText() has switched
    // the label to plain text.
    QString htmlText() const { return m_htmlText; }
    virtual void setHtmlText(const QString& v);
    bool embedFonts() const { return m_embedFonts; }
    virtual void setEmbedFonts(bool v);
    bool alwaysShowSelection() const { return m_alwaysShowSelection; }
    virtual void setAlwaysShowSelection(bool v);
    QString antiAliasType() const { return m_antiAliasType; }
    virtual void setAntiAliasType(const QString& v);
    QString gridFitType() const { return m_gridFitType; }
    virtual void setGridFitType(const QString& v);
    bool condenseWhite() const { return m_condenseWhite; }
    virtual void setCondenseWhite(bool v);
    int maxChars() const { return m_maxChars; }
    virtual void setMaxChars(int v);
    bool mouseWheelEnabled() const { return m_mouseWheelEnabled; }
    virtual void setMouseWheelEnabled(bool v);
    bool selectable() const { return m_selectable; }
    virtual void setSelectable(bool v);
    bool wordWrap() const { return m_wordWrap; }
    virtual void setWordWrap(bool v);
    // Both selection indices are -1 while there is no field.
    int selectionBeginIndex() const;
    int selectionEndIndex() const;
    double sharpness() const { return m_sharpness; }
    virtual void setSharpness(double v);
    double thickness() const { return m_thickness; }
    virtual void setThickness(double v);
    double blockIndent() const { return m_blockIndent; }
    virtual void setBlockIndent(double v);
    bool bullet() const { return m_bullet; }
    virtual void setBullet(bool v);
    double indent() const { return m_indent; }
    virtual void setIndent(double v);
    bool italic() const { return m_italic; }
    virtual void setItalic(bool v);
    bool kerning() const { return m_kerning; }
    virtual void setKerning(bool v);
    double leftMargin() const { return m_leftMargin; }
    virtual void setLeftMargin(double v);
    double rightMargin() const { return m_rightMargin; }
    virtual void setRightMargin(double v);
    bool underline() const { return m_underline; }
    virtual void setUnderline(bool v);
    // No value and an empty list are different states, so changing from one to the other counts as
    // a change.
    std::optional<std::vector<double>> tabStops() const { return m_tabStops; }
    virtual void setTabStops(const std::optional<std::vector<double>>& v);
    QString target() const { return m_target; }
    virtual void setTarget(const QString& v);
    QString url() const { return m_url; }
    virtual void setUrl(const QString& v);

    // Deferred edits of the field: each queues one call that runs at the next flush.
    virtual void appendText(const QString& newText);
    virtual void replaceText(int beginIndex, int endIndex, const QString& newText);
    // Works on whatever is selected when the queued call runs, not on the selection at the time of
    // the request.
    virtual void replaceSelectedText(const QString& newText);
    virtual void setSelection(int beginIndex, int endIndex);

    // The text as shown: a password shows only its mask.
    QString debugText() const override
    {
        // One asterisk for each UTF-16 unit, so "abc" gives three and a surrogate pair gives two.
        return m_displayAsPassword ? QString(text().size(), QLatin1Char('*')) : text();
    }

    // The platform text field (none before createChildren).
    rt::TextField* textFieldNode() const { return textField.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;

    // Sets the field multi-line or single-line (subclasses adjust it after the base).
    void setFieldMultiline(bool multiline);
    // False while there is no field. commitProperties() asks the field itself to decide whether
    // line breaks are turned into visible escapes.
    bool fieldMultiline() const;

    // Null until createChildren() runs, so code that uses it tests it first.
    std::shared_ptr<rt::TextField> textField;
    // Tells which of m_text and m_htmlText is current. While it is set, commits skip the format
    // and settings groups.
    bool useHtmlText = false;
    // The three flags start raised so that the first commit with a field pushes all groups,
    // including values no setter has touched.
    bool textChanged = true;
    bool formatChanged = true;
    bool textFieldChanged = true;

private:
    // Names the flag a property raises, and so the part of commitProperties() that will apply it.
    enum class Group { Text, Format, Settings, None };
    void changed(Group g);
    // An equal value returns at once, which spares an invalidation for repeated assignments. T is
    // deduced from both the member and the value, so the two must have exactly the same type or
    // the call does not compile.
    template <class T> void store(T& field, const T& v, Group g)
    {
        if (field == v)
            return;
        field = v;
        changed(g);
    }

    QString m_text;
    // Members without an initializer here get their value from the RuvoUI defaults in the
    // constructor; a new one of this kind needs an entry there, or it would start indeterminate if
    // it is a number or a bool.
    int m_fontSize;
    unsigned m_color;
    bool m_displayAsPassword = false;
    QString m_textAlign;
    bool m_bold;
    QString m_fontFamily;
    double m_leading;
    double m_letterSpacing;
    QString m_htmlText;
    bool m_embedFonts = false;
    bool m_alwaysShowSelection = false;
    QString m_antiAliasType = QStringLiteral("normal");
    QString m_gridFitType = QStringLiteral("pixel");
    bool m_condenseWhite = false;
    // Zero means no limit; the setter keeps it from going negative.
    int m_maxChars = 0;
    bool m_mouseWheelEnabled = true;
    bool m_selectable = false;
    bool m_wordWrap = false;
    double m_sharpness = 0;
    double m_thickness = 0;
    double m_blockIndent;
    bool m_bullet;
    double m_indent;
    bool m_italic;
    bool m_kerning;
    double m_leftMargin;
    double m_rightMargin;
    bool m_underline;
    std::optional<std::vector<double>> m_tabStops;
    QString m_target;
    QString m_url;
};

// Keeps the first maxChars UTF-16 units of text without splitting a surrogate pair.
QString truncateToMaxChars(const QString& text, int maxChars);

} // namespace ruvo
