#pragma once
// A text box: plain or simple HTML, dynamic or input, with selection, caret,
// restrict, maxChars, password display and input-method composition.
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/TextFormat.h"

#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

namespace rt {

class TextField : public InteractiveObject {
public:
    static inline const QString DYNAMIC = QStringLiteral("dynamic");
    static inline const QString INPUT = QStringLiteral("input");

    TextField();
    ~TextField() override;

    // The font family used for characters the chosen font lacks (and when none is chosen).
    static QString fallbackFamily();
    static void setFallbackFamily(const QString& family);   // "WenQuanYi Micro Hei" by default

    QString text() const { return text_; }
    virtual void setText(const QString& text);
    void appendText(const QString& text);
    // Simple HTML: b, i, u, font (color, size, face), br, p (align), span, a; entities.
    QString htmlText() const;
    virtual void setHtmlText(const QString& html);

    QString type() const { return input_ ? INPUT : DYNAMIC; }
    virtual void setType(const QString& type);
    // Accepted characters for typing: ranges "0-9", "^" toggles exclusion,
    // "\\" escapes. A null string accepts everything, "" nothing.
    QString restrict() const { return restrict_; }
    virtual void setRestrict(const QString& r);
    // Most UTF-16 units typing may leave (0: no limit). Code edits are not limited.
    int maxChars() const { return maxChars_; }
    virtual void setMaxChars(int n);
    bool displayAsPassword() const { return password_; }
    virtual void setDisplayAsPassword(bool v);
    bool selectable() const { return selectable_; }
    virtual void setSelectable(bool v) { selectable_ = v; }
    bool multiline() const { return multiline_; }
    virtual void setMultiline(bool v);
    bool wordWrap() const { return wordWrap_; }
    virtual void setWordWrap(bool v);
    // "none", "left", "center", "right".
    QString autoSize() const { return autoSize_; }
    virtual void setAutoSize(const QString& v);
    bool condenseWhite() const { return condenseWhite_; }
    void setCondenseWhite(bool v) { condenseWhite_ = v; }
    bool alwaysShowSelection() const { return alwaysShowSelection_; }
    void setAlwaysShowSelection(bool v) { alwaysShowSelection_ = v; }
    // Accepted for compatibility, no effect.
    void setEmbedFonts(bool) {}
    void setAntiAliasType(const QString&) {}

    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    virtual void setDefaultTextFormat(const TextFormat& f);
    // Applies the set members to the range (all text when begin is -1), like Flash.
    void setTextFormat(const TextFormat& f, int beginIndex = -1, int endIndex = -1);
    TextFormat getTextFormat(int beginIndex = -1, int endIndex = -1) const;

    quint32 textColor() const;
    void setTextColor(quint32 rgb);

    // Size of the laid-out text (without the 2-pixel gutter). An empty field
    // has width 0 and the height of one line of its default format.
    double textWidth() const;
    double textHeight() const;
    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;

    int length() const { return text_.size(); }
    int numLines() const;
    // The text of a line, without its line break.
    QString getLineText(int lineIndex) const;
    int getLineIndexOfChar(int charIndex) const;
    // Box of a character in local coordinates (null rect when out of range).
    QRectF getCharBoundaries(int charIndex) const;
    // Index of the character under a local point, or -1.
    int getCharIndexAtPoint(double x, double y) const;

    void setSelection(int beginIndex, int endIndex);
    int selectionBeginIndex() const { return std::min(anchor_, caret_); }
    int selectionEndIndex() const { return std::max(anchor_, caret_); }
    int caretIndex() const { return caret_; }
    // Replaces the selection (or inserts at the caret) by code: no events.
    void replaceSelectedText(const QString& text);
    void replaceText(int beginIndex, int endIndex, const QString& text);

    int scrollH() const { return scrollH_; }
    void setScrollH(int v);
    int maxScrollH() const;
    int scrollV() const { return scrollV_; }
    void setScrollV(int v);
    int maxScrollV() const;
    int bottomScrollV() const;

    bool border() const { return border_; }
    void setBorder(bool v);
    quint32 borderColor() const { return borderColor_; }
    void setBorderColor(quint32 v);
    bool background() const { return background_; }
    void setBackground(bool v);
    quint32 backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(quint32 v);

    // --- typing, as the stage delivers it (an input field with the focus) ---
    // Text typed or committed by an input method: restrict and maxChars filter it,
    // then "textInput" (cancelable), then the edit, then "change".
    void userInsert(const QString& text);
    // Editing keys (Backspace, Delete, arrows, Home, End, Enter); true when handled.
    bool userKey(unsigned keyCode, unsigned charCode, int modifiers);
    // Input-method composition shown at the caret (not part of text).
    void setPreedit(const QString& text, int cursor = -1);
    QString preedit() const { return preedit_; }
    // Pointer selection, local coordinates.
    void userPress(const QPointF& local, bool extend);
    void userDrag(const QPointF& local);
    // Caret rectangle in local coordinates.
    QRectF caretRect() const;
    // Characters typing would accept (restrict only).
    bool accepts(char32_t c) const;
    // Draw the caret (set by the stage while focused and blinking on).
    void setCaretVisible(bool v);

    QRectF contentBounds() const override;
    bool hitContent(const QPointF& local) const override;
    void paintContent(QPainter& painter) const override;

    // Internal layout data (defined in the implementation).
    struct Layout;

private:
    struct Run {
        int start;
        int length;
        TextFormat format;   // fully resolved
        bool operator==(const Run&) const = default;
    };

    void setContent(const QString& text, std::vector<Run> runs);
    void invalidateLayout();
    const Layout& layout() const;
    TextFormat resolvedDefault() const;
    QString displayText() const;
    void applyAutoSize() const;
    void clampSelection();
    void editReplace(int begin, int end, const QString& text);
    void ensureCaretVisible();

    QString text_;
    std::vector<Run> runs_;
    TextFormat defaultFormat_;
    bool input_ = false;
    QString restrict_;
    int maxChars_ = 0;
    bool password_ = false;
    bool selectable_ = true;
    bool multiline_ = false;
    bool wordWrap_ = false;
    QString autoSize_ = QStringLiteral("none");
    bool condenseWhite_ = false;
    bool alwaysShowSelection_ = false;
    mutable double width_ = 100;
    mutable double height_ = 100;
    mutable double autoX_ = 0;
    int anchor_ = 0;
    int caret_ = 0;
    int scrollH_ = 0;
    int scrollV_ = 1;
    bool border_ = false;
    quint32 borderColor_ = 0x000000;
    bool background_ = false;
    quint32 backgroundColor_ = 0xFFFFFF;
    QString preedit_;
    int preeditCursor_ = -1;
    bool caretVisible_ = false;
    mutable std::unique_ptr<Layout> layout_;
    // Set when something the layout reads changed; the next reading compares
    // the inputs and lays the text out again only when they differ.
    mutable bool layoutStale_ = true;
};

} // namespace rt
