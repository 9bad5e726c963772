#pragma once
// The top node of a window: renders offscreen or into rt::Window, takes input,
// holds the focus, and asks for "render" after invalidate().
#include "runtime/display/DisplayObjectContainer.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace rt {

class TextField;

class Stage : public DisplayObjectContainer {
public:
    explicit Stage(int width = 1024, int height = 769);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Changes the size and sends "resize".
    void setStageSize(int width, int height);
    double frameRate() const;
    void setFrameRate(double fps);
    QString scaleMode() const { return scaleMode_; }
    void setScaleMode(const QString& m) { scaleMode_ = m; }
    QString align() const { return align_; }
    void setAlign(const QString& a) { align_ = a; }
    // Background colour 0xRRGGBB (white by default).
    quint32 color() const { return color_; }
    void setColor(quint32 rgb);

    InteractiveObject* focus() const;
    // Sends "focusOut" to the old and "focusIn" to the new focus.
    void setFocus(InteractiveObject* object);

    // One "render" event goes to render listeners before the next draw (at the next frame).
    void invalidate();
    bool invalidated() const { return invalidated_; }
    // Sends "render" when invalidated (the frame loop calls it); true when it did.
    bool dispatchRenderIfInvalidated();

    // The whole stage as an image of stageWidth × stageHeight (ARGB32 premultiplied).
    QImage renderToImage() const;
    // Draws the stage (background and all nodes) in stage coordinates.
    void render(QPainter& painter) const;
    // The display needs redrawing since the last render.
    bool needsRedraw() const { return dirty_; }
    // Notes that something visible changed; the window redraws after the next frame.
    void markDirty() const;
    // Calls the redraw request when something changed since the last render.
    void requestRedrawIfDirty() const;
    // Called when the stage needs a redraw (the window installs it).
    void setRedrawRequest(std::function<void()> fn) { redrawRequest_ = std::move(fn); }

    // --- input, in stage coordinates; used by the window and by tests ---
    void mouseMove(double x, double y, int modifiers = 0);
    void mouseDown(double x, double y, int modifiers = 0);
    void mouseUp(double x, double y, int modifiers = 0);
    // mouseDown then mouseUp at the same point.
    void click(double x, double y, int modifiers = 0);
    void wheel(double x, double y, int delta, int modifiers = 0);
    // Key codes as in rt::Keyboard; charCode the UTF-16 unit typed (0 for none).
    // Sent to the focus (or the stage); an input field with the focus then edits.
    void keyDown(unsigned keyCode, unsigned charCode = 0, int modifiers = 0);
    void keyUp(unsigned keyCode, unsigned charCode = 0, int modifiers = 0);
    // Committed text (typed characters or an input-method commit) for the focused input field.
    void inputText(const QString& text);
    // Input-method composition in progress (shown at the caret; empty ends it).
    void inputMethodPreedit(const QString& text, int cursor = -1);
    // The pointer left the window.
    void mouseLeave();

    double pointerX() const { return pointer_.x(); }
    double pointerY() const { return pointer_.y(); }
    bool buttonDown() const { return buttonDown_; }
    // The interactive node that would take a pointer event at the point (the stage when none).
    InteractiveObject* hitTarget(double x, double y) const;
    // The focused input field, if any.
    TextField* focusedInput() const;
    // The caret of the focused field in stage coordinates (empty when none).
    QRectF inputCursorRect() const;

    // The last stage created and still alive (nullptr when none).
    static Stage* current();

    Stage* stageSelf() const { return const_cast<Stage*>(this); }

private:
    // Draws the nodes, over the background when asked.
    void renderOn(QPainter& painter, bool background) const;
    void updateOver(InteractiveObject* target, int modifiers);
    void sendMouse(InteractiveObject* target, const QString& type, int modifiers,
                   InteractiveObject* related = nullptr, int delta = 0);

    int width_;
    int height_;
    QString scaleMode_ = QStringLiteral("noScale");
    QString align_ = QStringLiteral("TL");
    quint32 color_ = 0xFFFFFF;
    std::weak_ptr<EventDispatcher> focus_;
    InteractiveObject* focusRaw_ = nullptr;
    bool invalidated_ = false;
    mutable bool dirty_ = true;
    std::function<void()> redrawRequest_;
    QPointF pointer_;
    bool buttonDown_ = false;
    std::weak_ptr<EventDispatcher> downTarget_;
    std::weak_ptr<EventDispatcher> overTarget_;
    InteractiveObject* overRaw_ = nullptr;
    InteractiveObject* downRaw_ = nullptr;
    std::weak_ptr<EventDispatcher> lastClickTarget_;
    double lastClickTime_ = -1e18;
    Stage* previousCurrent_ = nullptr;
};

} // namespace rt
