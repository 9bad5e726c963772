/*
 * Implements a text element as a set of stored properties that are pushed to one text field in
 * passes. A setter stores its value, raises the flag of its group and invalidates;
 * commitProperties() then writes the flagged groups and the text to the field, measure() reads the
 * text size back, and updateDisplayList() places the field. Once the text is committed the field
 * holds the current text, so text() reads from it and edits made directly on the field are kept.
 */
#include "ruvo/component/Label.h"

#include <algorithm>
#include <cmath>

#include "ruvo/core/RuvoUI.h"
#include "runtime/core/Make.h"
#include "runtime/display/TextField.h"

namespace ruvo {

// A limit of zero or less means no limit. If the text is "ab" followed by one surrogate pair, it
// has 4 units; a limit of 3 would end on the high half, so the cut moves back to 2 and "ab"
// remains. Reading at(n) is in range because the text is longer than the limit here.
QString truncateToMaxChars(const QString& text, int maxChars)
{
    if (maxChars <= 0 || text.size() <= maxChars)
        return text;
    int n = maxChars;
    // Never keep the first half of a surrogate pair without its second half.
    if (n > 0 && text.at(n - 1).isHighSurrogate() && text.at(n).isLowSurrogate())
        --n;
    return text.left(n);
}

// The RuvoUI defaults are copied at construction, so changing them later does not alter existing
// labels. The font scale is the exception: it is read at each format commit.
Label::Label()
    : m_fontSize(RuvoUI::fontSize)
    , m_color(RuvoUI::fontColor)
    , m_textAlign(RuvoUI::fontAlign)
    , m_bold(RuvoUI::fontBold)
    , m_fontFamily(RuvoUI::fontFamily)
    , m_leading(RuvoUI::fontLeading)
    , m_letterSpacing(RuvoUI::fontLetterSpacing)
    , m_blockIndent(RuvoUI::fontBlockIndent)
    , m_bullet(RuvoUI::fontBullet)
    , m_indent(RuvoUI::fontIndent)
    , m_italic(RuvoUI::fontItalic)
    , m_kerning(RuvoUI::fontKerning)
    , m_leftMargin(RuvoUI::fontLeftMargin)
    , m_rightMargin(RuvoUI::fontRightMargin)
    , m_underline(RuvoUI::fontUnderline)
{
    setMouseChildren(false);
}

// Group::None raises no flag but still schedules all three passes, as the other groups do.
void Label::changed(Group g)
{
    switch (g) {
    case Group::Text: textChanged = true; break;
    case Group::Format: formatChanged = true; break;
    case Group::Settings: textFieldChanged = true; break;
    case Group::None: break;
    }
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

// While a new text is pending the stored string is the current one; after the commit the field is,
// because appendText() and the other edits change the field and leave m_text alone.
QString Label::text() const
{
    if (textField && !textChanged)
        return useHtmlText ? textField->htmlText() : textField->text();
    if (useHtmlText)
        return m_htmlText;
    return m_text;
}

void Label::setText(const QString& value)
{
    // Compared with text() rather than m_text, so assigning the original string again after an
    // edit of the field still takes effect.
    if (value == text())
        return;
    m_text = value;
    useHtmlText = false;
    changed(Group::Text);
}

void Label::setHtmlText(const QString& v)
{
    // The mode is part of the test: the same markup set again after a setText() must still switch
    // the label back to HTML.
    if (v == m_htmlText && useHtmlText)
        return;
    m_htmlText = v;
    useHtmlText = true;
    changed(Group::Text);
}

void Label::setFontSize(int v) { store(m_fontSize, v, Group::Format); }
void Label::setColor(unsigned v) { store(m_color, v, Group::Format); }
void Label::setDisplayAsPassword(bool v) { store(m_displayAsPassword, v, Group::Settings); }
void Label::setTextAlign(const QString& v) { store(m_textAlign, v, Group::Format); }
void Label::setBold(bool v) { store(m_bold, v, Group::Format); }
void Label::setFontFamily(const QString& v) { store(m_fontFamily, v, Group::Format); }
void Label::setLeading(double v) { store(m_leading, v, Group::Format); }
void Label::setLetterSpacing(double v) { store(m_letterSpacing, v, Group::Format); }
void Label::setEmbedFonts(bool v) { store(m_embedFonts, v, Group::Settings); }
void Label::setAlwaysShowSelection(bool v) { store(m_alwaysShowSelection, v, Group::Settings); }
void Label::setAntiAliasType(const QString& v) { store(m_antiAliasType, v, Group::Settings); }
void Label::setGridFitType(const QString& v) { store(m_gridFitType, v, Group::Settings); }
void Label::setCondenseWhite(bool v) { store(m_condenseWhite, v, Group::Settings); }
// Negative limits are stored as 0, which means unlimited.
void Label::setMaxChars(int v) { store(m_maxChars, std::max(0, v), Group::Settings); }
void Label::setMouseWheelEnabled(bool v) { store(m_mouseWheelEnabled, v, Group::Settings); }
void Label::setSelectable(bool v) { store(m_selectable, v, Group::Settings); }
void Label::setWordWrap(bool v) { store(m_wordWrap, v, Group::Settings); }
void Label::setSharpness(double v) { store(m_sharpness, v, Group::Settings); }
void Label::setThickness(double v) { store(m_thickness, v, Group::None); }
void Label::setBlockIndent(double v) { store(m_blockIndent, v, Group::Format); }
void Label::setBullet(bool v) { store(m_bullet, v, Group::Format); }
void Label::setIndent(double v) { store(m_indent, v, Group::Format); }
void Label::setItalic(bool v) { store(m_italic, v, Group::Format); }
void Label::setKerning(bool v) { store(m_kerning, v, Group::Format); }
void Label::setLeftMargin(double v) { store(m_leftMargin, v, Group::Format); }
void Label::setRightMargin(double v) { store(m_rightMargin, v, Group::Format); }
void Label::setUnderline(bool v) { store(m_underline, v, Group::Format); }
void Label::setTabStops(const std::optional<std::vector<double>>& v) { store(m_tabStops, v, Group::Format); }
void Label::setTarget(const QString& v) { store(m_target, v, Group::Format); }
void Label::setUrl(const QString& v) { store(m_url, v, Group::Format); }

// Gives -1 until createChildren() has made the field.
int Label::selectionBeginIndex() const
{
    return textField ? textField->selectionBeginIndex() : -1;
}

int Label::selectionEndIndex() const
{
    return textField ? textField->selectionEndIndex() : -1;
}

// The string is captured by value because the caller's reference may be gone when the queued call
// runs. The field is tested inside the call, so an edit may be requested before the field exists,
// and it is dropped if there is still none by then.
void Label::appendText(const QString& newText)
{
    auto& rec = callLater([this, newText] {
        if (textField)
            textField->appendText(newText);
    });
    rec.descript = QStringLiteral("appendText()");
}

void Label::replaceText(int beginIndex, int endIndex, const QString& newText)
{
    auto& rec = callLater([this, beginIndex, endIndex, newText] {
        if (textField)
            textField->replaceText(beginIndex, endIndex, newText);
    });
    rec.descript = QStringLiteral("replaceText(%1,%2)").arg(beginIndex).arg(endIndex);
}

void Label::replaceSelectedText(const QString& newText)
{
    auto& rec = callLater([this, newText] {
        if (textField)
            textField->replaceSelectedText(newText);
    });
    // The trace names the operation only: the text may be a password.
    rec.descript = QStringLiteral("replaceSelectedText()");
}

void Label::setSelection(int beginIndex, int endIndex)
{
    auto& rec = callLater([this, beginIndex, endIndex] {
        if (textField)
            textField->setSelection(beginIndex, endIndex);
    });
    rec.descript = QStringLiteral("setSelection(%1,%2)").arg(beginIndex).arg(endIndex);
}

void Label::createChildren()
{
    UIComponent::createChildren();
    textField = rt::make<rt::TextField>();
    textField->setMultiline(true);
    // The qualified call bypasses any addChild() override in a subclass, so the field becomes a
    // direct child of the label.
    UIComponent::addChild(textField);
}

void Label::setFieldMultiline(bool multiline)
{
    if (textField)
        textField->setMultiline(multiline);
}

bool Label::fieldMultiline() const
{
    return textField && textField->multiline();
}

void Label::commitProperties()
{
    UIComponent::commitProperties();
    // Leaves the flags raised, so everything is still pushed by a later commit once the field
    // exists.
    if (!textField)
        return;
    if (formatChanged && !useHtmlText) {
        // Starts from the field's current format so that attributes not assigned below keep their
        // values.
        rt::TextFormat f = textField->defaultTextFormat();
        // Only the field gets the scaled size: with a scale of 2, a font size of 12 is shown at 24
        // while fontSize() still returns 12.
        f.size = m_fontSize * RuvoUI::fontScale;
        f.color = quint32(m_color);
        f.align = m_textAlign;
        f.font = m_fontFamily;
        f.bold = m_bold;
        f.leading = m_leading;
        f.letterSpacing = m_letterSpacing;
        f.blockIndent = m_blockIndent;
        f.bullet = m_bullet;
        f.indent = m_indent;
        f.italic = m_italic;
        f.kerning = m_kerning;
        f.leftMargin = m_leftMargin;
        f.rightMargin = m_rightMargin;
        f.underline = m_underline;
        if (!m_url.isEmpty())
            f.url = m_url;
        textField->setDefaultTextFormat(f);
    }
    if (textFieldChanged && !useHtmlText) {
        textField->setDisplayAsPassword(m_displayAsPassword);
        // The label sizes the field itself in updateDisplayList().
        textField->setAutoSize(QStringLiteral("none"));
        textField->setEmbedFonts(m_embedFonts);
        textField->setAlwaysShowSelection(m_alwaysShowSelection);
        textField->setAntiAliasType(m_antiAliasType);
        textField->setCondenseWhite(m_condenseWhite);
        textField->setMaxChars(m_maxChars);
        textField->setSelectable(m_selectable);
        textField->setWordWrap(m_wordWrap);
    }
    if (useHtmlText) {
        textField->setHtmlText(text());
    } else {
        // Assigned on every plain-text commit, after format and settings, so the text is set with
        // both in place. Without a pending text this reads the field back and writes the same
        // content again.
        QString t = text();
        // A single-line field shows line breaks as visible escapes. This comes before the cut, so
        // an escape counts as two units: "a", a line feed and "b" take 4 units, and a limit of 3
        // drops the "b".
        if (!textField->multiline()) {
            t.replace(QChar(13), QStringLiteral("\\r"));
            t.replace(QChar(10), QStringLiteral("\\n"));
        }
        t = truncateToMaxChars(t, m_maxChars);
        textField->setText(t);
    }
    // Cleared last because text() above depends on it: cleared earlier, it would return the
    // field's old text instead of the new one.
    textChanged = false;
    formatChanged = false;
    textFieldChanged = false;
}

void Label::measure()
{
    if (!textField) {
        setMeasuredWidth(0);
        setMeasuredHeight(0);
        return;
    }
    // a wrapping label with a set width wraps at that width
    if (m_wordWrap && !std::isnan(explicitWidth()))
        textField->setWidth(explicitWidth());
    // With a text width of 50, a left margin of 3 and the rest zero, the result is 57. The extra 4
    // in the height must match the one in updateDisplayList(), or a label at its measured height
    // would clip or shift its text.
    setMeasuredWidth(textField->textWidth() + m_leftMargin + m_rightMargin + m_blockIndent + m_indent + 4);
    setMeasuredHeight(textField->textHeight() + 4);
}

void Label::updateDisplayList()
{
    UIComponent::updateDisplayList();
    if (!textField)
        return;
    const double w = width();
    const double h = height();
    // The field is never taller than the label and is centred vertically: height 40 and text
    // height 16 give a field of 20 at y 10, while height 12 gives a field of 12 at y 0.
    const double fh = std::min(h, textField->textHeight() + 4);
    textField->setWidth(w);
    textField->setHeight(fh);
    textField->setY((h - fh) / 2);
}

} // namespace ruvo
