/*
 * Shows a stage in a native window, scaled to fit and centred, and feeds it the window's input.
 * Pointer positions pass through toStage() before the stage sees them, and painting applies the
 * same scale and offset the other way. Key events are turned into key codes plus a character code,
 * while composed text arrives through input method events. The stage asks for repaints through a
 * callback set in the constructor and cleared in the destructor. Environment settings can also end
 * the program after a delay or after its first frame.
 */
#include "runtime/window/Window.h"

#include "runtime/core/Uncaught.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/time/Loop.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace rt {

namespace {
// Live windows in order of creation. The vector is deliberately never freed, so a window destroyed
// during static teardown can still remove itself.
std::vector<Window*>& windows()
{
    static auto& w = *new std::vector<Window*>;
    return w;
}

int modsOf(Qt::KeyboardModifiers m)
{
    int r = 0;
    if (m & Qt::ShiftModifier)
        r |= MOD_SHIFT;
    if (m & Qt::ControlModifier)
        r |= MOD_CTRL;
    if (m & Qt::AltModifier)
        r |= MOD_ALT;
    return r;
}
} // namespace

// Maps a Qt key to a key code that names the key, not the character typed: shifted symbols share
// the code of their key on a US layout. Unlisted keys give 0, and the key handlers still pass that
// on.
unsigned flashKeyCode(int k, Qt::KeyboardModifiers mods)
{
    const bool keypad = mods & Qt::KeypadModifier;
    // The keypad digits have their own range: keypad 5 is 101, while 5 in the main row is 53.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return keypad ? 96 + (k - Qt::Key_0) : 48 + (k - Qt::Key_0);
    // Qt reports the same key for "a" and "A", so case shows only in the character code.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F15)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return Keyboard::BACKSPACE;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; the shift itself travels in the modifiers.
    case Qt::Key_Backtab: return Keyboard::TAB;
    case Qt::Key_Return: return Keyboard::ENTER;
    case Qt::Key_Enter: return Keyboard::ENTER;
    case Qt::Key_Shift: return Keyboard::SHIFT;
    case Qt::Key_Control: return Keyboard::CONTROL;
    case Qt::Key_Alt: return Keyboard::ALTERNATE;
    case Qt::Key_CapsLock: return Keyboard::CAPS_LOCK;
    case Qt::Key_Escape: return Keyboard::ESCAPE;
    case Qt::Key_Space: return Keyboard::SPACE;
    case Qt::Key_PageUp: return Keyboard::PAGE_UP;
    case Qt::Key_PageDown: return Keyboard::PAGE_DOWN;
    case Qt::Key_End: return Keyboard::END;
    case Qt::Key_Home: return Keyboard::HOME;
    case Qt::Key_Left: return Keyboard::LEFT;
    case Qt::Key_Up: return Keyboard::UP;
    case Qt::Key_Right: return Keyboard::RIGHT;
    case Qt::Key_Down: return Keyboard::DOWN;
    case Qt::Key_Insert: return Keyboard::INSERT;
    case Qt::Key_Delete: return Keyboard::DELETE;
    // Off the keypad an asterisk is Shift+8, hence 56, the code of the 8 key.
    case Qt::Key_Asterisk: return keypad ? Keyboard::NUMPAD_MULTIPLY : 56;
    case Qt::Key_Plus: return keypad ? Keyboard::NUMPAD_ADD : Keyboard::EQUAL;
    case Qt::Key_Minus: return keypad ? Keyboard::NUMPAD_SUBTRACT : Keyboard::MINUS;
    case Qt::Key_Period: return keypad ? Keyboard::NUMPAD_DECIMAL : Keyboard::PERIOD;
    case Qt::Key_Slash: return keypad ? Keyboard::NUMPAD_DIVIDE : Keyboard::SLASH;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return Keyboard::SEMICOLON;
    case Qt::Key_Equal: return Keyboard::EQUAL;
    case Qt::Key_Comma:
    case Qt::Key_Less: return Keyboard::COMMA;
    case Qt::Key_Greater: return Keyboard::PERIOD;
    case Qt::Key_Question: return Keyboard::SLASH;
    case Qt::Key_Underscore: return Keyboard::MINUS;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return Keyboard::BACKQUOTE;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return Keyboard::LEFTBRACKET;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return Keyboard::BACKSLASH;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return Keyboard::RIGHTBRACKET;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return Keyboard::QUOTE;
    // The shifted number row: "!" is on the 1 key, so it gives 49, and "(" is on 9, so it gives
    // 57.
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    case Qt::Key_ParenLeft: return 57;
    case Qt::Key_ParenRight: return 48;
    default: return 0;
    }
}

// The stage must not be null, since its size is read at once to set the window's own.
Window::Window(std::shared_ptr<Stage> stage, QWindow* parent)
    : QRasterWindow(parent)
    , stage_(std::move(stage))
{
    resize(stage_->stageWidth(), stage_->stageHeight());
    // The callback captures this window, and the stage is shared and may outlive it, so the
    // destructor has to clear it.
    stage_->setRedrawRequest([this] {
        update();
        // Focus moved by code: let the input method switch on or off.
        const void* f = stage_->focusedInput();
        if (f != imeField_) {
            // Kept only to notice a change of field; the pointer is compared and not dereferenced
            // here.
            imeField_ = f;
            if (auto* im = QGuiApplication::inputMethod())
                im->update(Qt::ImQueryAll);
        }
    });
    windows().push_back(this);
    armTimedExit();
    Loop::start();
}

void Window::armTimedExit()
{
    // POS_EXIT_AFTER_MS=<ms>[:<file>.png] (install checks): the program ends
    // that many ms of real time after its window was made, keeping the frame
    // then on screen in the file when one is named.
    static const QString setting = qEnvironmentVariable("POS_EXIT_AFTER_MS");
    // The setting is read once per process, but each window constructed arms its own timer.
    if (setting.isEmpty())
        return;
    // Only the first colon separates, so a file name may contain more of them. "5000:a.png" means
    // 5000 ms and the file a.png; "5000" alone saves nothing.
    const int colon = setting.indexOf(QLatin1Char(':'));
    bool ok = false;
    const int ms = setting.left(colon < 0 ? setting.size() : colon).toInt(&ok);
    if (!ok || ms < 0)
        return;
    const QString png = colon < 0 ? QString() : setting.mid(colon + 1);
    // A weak reference keeps the pending timer from prolonging the stage's life. If the stage is
    // gone by then, the program still exits, only without a picture.
    std::weak_ptr<Stage> stage = stage_;
    // The application is the timer's context, not this window, so closing the window does not
    // cancel the exit.
    QTimer::singleShot(ms, qApp, [stage, png] {
        if (auto s = stage.lock(); s && !png.isEmpty())
            s->renderToImage().save(png);
        QCoreApplication::exit(0);
    });
}

Window::~Window()
{
    stage_->setRedrawRequest(nullptr);
    auto& w = windows();
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
}

// The most recently created window that still exists, which need not be the one with focus; null
// when there is none.
Window* Window::current() { return windows().empty() ? nullptr : windows().back(); }

// Applies the current size at once; later changes come through the Resize event. Switching it off
// leaves the stage at its last size, which is then scaled to fit.
void Window::setStageFollowsWindow(bool on)
{
    follow_ = on;
    if (follow_ && width() > 0 && height() > 0)
        stage_->setStageSize(width(), height());
    update();
}

// The largest uniform scale at which the whole stage fits. A 400x300 stage in a 1000x600 window
// gives min(2.5, 2) = 2. An empty stage or window gives 1, which keeps toStage() from dividing by
// zero.
double Window::stageScale() const
{
    const double sw = stage_->stageWidth(), sh = stage_->stageHeight();
    if (sw <= 0 || sh <= 0 || width() <= 0 || height() <= 0)
        return 1;
    return std::min(width() / sw, height() / sh);
}

// The stage's place in window coordinates, with the spare space split evenly. In the 400x300
// example the stage covers 800x600 starting at x = 100, leaving a 100-wide bar on either side.
QRectF Window::stageRect() const
{
    const double s = stageScale();
    const double w = stage_->stageWidth() * s, h = stage_->stageHeight() * s;
    return QRectF((width() - w) / 2, (height() - h) / 2, w, h);
}

// Inverse of the painting transform: with that stage, window point (300, 100) becomes (100, 50).
// Nothing is clamped, so points on the bars come out negative or beyond the stage size.
QPointF Window::toStage(const QPointF& p) const
{
    const QRectF r = stageRect();
    const double s = stageScale();
    return QPointF((p.x() - r.x()) / s, (p.y() - r.y()) / s);
}

void Window::startMove() { startSystemMove(); }

void Window::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF r = stageRect();
    // the stage draws its opaque background over its whole rectangle: the
    // letterbox is filled only where the stage leaves some of the window
    if (r != QRectF(0, 0, width(), height()))
        p.fillRect(QRect(0, 0, width(), height()), letterbox_);
    // The clip is set while the painter still uses window coordinates, and it keeps content beyond
    // the stage's edges off the bars. The translation must precede the scale, or the offset would
    // be scaled too.
    p.setClipRect(r);
    p.translate(r.topLeft());
    p.scale(stageScale(), stageScale());
    guarded([&] { stage_->render(p); });
    // POS_EXIT_AFTER_FIRST_FRAME (start-up benchmarks): the program ends once
    // its first frame is drawn and handed to the platform; a value ending in
    // ".png" also keeps that frame. What is measured is the time to that
    // frame, so the process ends there without taking itself apart (the
    // benchmark's bare window ends the same way).
    static const QString exitAfterFirst = qEnvironmentVariable("POS_EXIT_AFTER_FIRST_FRAME");
    if (!exitAfterFirst.isEmpty() && !firstFrameDrawn_) {
        // Set before the exit is queued, so another paint in the meantime does not queue it again.
        firstFrameDrawn_ = true;
        if (exitAfterFirst.endsWith(QLatin1String(".png")))
            stage_->renderToImage().save(exitAfterFirst);
        // A zero delay runs the exit from the event loop after this paint has returned, so the
        // frame can be handed over first.
        QTimer::singleShot(0, qApp, [] {
            // _Exit does not flush standard streams, so buffered output would be lost without
            // this.
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }
}

void Window::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPointF s = toStage(e->position());
    guarded([&] { stage_->mouseDown(s.x(), s.y(), modsOf(e->modifiers())); });
    // The press may have moved the focus or the caret, so the input method is told to ask again.
    if (auto* im = QGuiApplication::inputMethod())
        im->update(Qt::ImQueryAll);
}

void Window::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The stage makes its own double clicks from press/release pairs.
    mousePressEvent(e);
}

void Window::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPointF s = toStage(e->position());
    guarded([&] { stage_->mouseUp(s.x(), s.y(), modsOf(e->modifiers())); });
}

void Window::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF s = toStage(e->position());
    // The stage hears of the move first, so the hit test below sees whatever its handlers changed.
    guarded([&] { stage_->mouseMove(s.x(), s.y(), modsOf(e->modifiers())); });
    // Pointer shape: a hand over button-mode sprites, an I-beam over input text.
    Qt::CursorShape shape = Qt::ArrowCursor;
    // Walks from the object under the pointer up to the stage, and the nearest match wins: an
    // input field inside a button sprite shows the I-beam, while a plain label there shows the
    // sprite's hand.
    for (DisplayObject* n = stage_->hitTarget(s.x(), s.y()); n && n != stage_.get(); n = n->parent()) {
        if (auto* tf = dynamic_cast<TextField*>(n); tf && tf->type() == TextField::INPUT) {
            shape = Qt::IBeamCursor;
            break;
        }
        if (auto* sp = dynamic_cast<Sprite*>(n); sp && sp->buttonMode() && sp->useHandCursor()) {
            shape = Qt::PointingHandCursor;
            break;
        }
    }
    if (cursor().shape() != shape)
        setCursor(shape);
}

void Window::wheelEvent(QWheelEvent* e)
{
    const QPointF s = toStage(e->position());
    // Qt counts 120 units for one notch of an ordinary wheel, which gives 3 here. Amounts under 40
    // divide to 0 and send nothing, as does purely horizontal scrolling.
    const int delta = e->angleDelta().y() / 40;
    if (delta != 0)
        guarded([&] { stage_->wheel(s.x(), s.y(), delta, modsOf(e->modifiers())); });
}

void Window::keyPressEvent(QKeyEvent* e)
{
    const QString text = e->text();
    unsigned charCode = 0;
    // The character code holds one UTF-16 unit. Longer text, such as a surrogate pair, leaves it 0
    // and goes in through inputText() after the key event.
    if (text.size() == 1)
        charCode = text.at(0).unicode();
    const unsigned code = flashKeyCode(e->key(), e->modifiers());
    guarded([&] { stage_->keyDown(code, charCode, modsOf(e->modifiers())); });
    // Text produced while Control is held is not inserted, as the key is then taken as a shortcut.
    if (text.size() > 1 && !(e->modifiers() & Qt::ControlModifier))
        guarded([&] { stage_->inputText(text); });
    if (auto* im = QGuiApplication::inputMethod())
        im->update(Qt::ImQueryAll);
}

void Window::keyReleaseEvent(QKeyEvent* e)
{
    const QString text = e->text();
    // Uses the same mapping as the press, so both report the same key code while the modifiers
    // agree.
    guarded([&] { stage_->keyUp(flashKeyCode(e->key(), e->modifiers()), text.size() == 1 ? text.at(0).unicode() : 0,
                  modsOf(e->modifiers())); });
}

// Handles the events that have no handler of their own here. Input method events end in this
// function; the others go on to the base class, which dispatches mouse, key and paint events.
bool Window::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::InputMethodQuery: {
        auto* q = static_cast<QInputMethodQueryEvent*>(e);
        TextField* tf = stage_->focusedInput();
        const Qt::InputMethodQueries queries = q->queries();
        // Answered even with no focused field, since that is how the input method learns to switch
        // off. The remaining queries need a field.
        if (queries & Qt::ImEnabled)
            q->setValue(Qt::ImEnabled, tf != nullptr);
        if (tf) {
            if (queries & Qt::ImCursorRectangle) {
                const QRectF c = stage_->inputCursorRect();
                const QRectF r = stageRect();
                const double s = stageScale();
                // Maps the caret from stage to window coordinates so the candidate list appears
                // beside it. At scale 2 with a 100-wide bar, a caret at (50, 20) lands at (200,
                // 40). The minimum width keeps a thin caret from rounding to nothing.
                q->setValue(Qt::ImCursorRectangle,
                            QRectF(r.x() + c.x() * s, r.y() + c.y() * s, std::max(1.0, c.width() * s), c.height() * s)
                                .toRect());
            }
            if (queries & Qt::ImHints)
                q->setValue(Qt::ImHints, static_cast<int>(tf->displayAsPassword()
                                                              ? (Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText)
                                                              : Qt::ImhNone));
            // A password's text is withheld from the input method; only the caret position is
            // still reported.
            if ((queries & Qt::ImSurroundingText) && !tf->displayAsPassword())
                q->setValue(Qt::ImSurroundingText, tf->text());
            if (queries & Qt::ImCursorPosition)
                q->setValue(Qt::ImCursorPosition, tf->caretIndex());
            // The anchor equals the cursor, so the input method is told that nothing is selected.
            if (queries & Qt::ImAnchorPosition)
                q->setValue(Qt::ImAnchorPosition, tf->caretIndex());
        }
        q->accept();
        return true;
    }
    case QEvent::InputMethod: {
        auto* ime = static_cast<QInputMethodEvent*>(e);
        // Committed text goes in before the new composition is shown, because one event can carry
        // both: the end of one composition and the start of the next.
        if (!ime->commitString().isEmpty())
            guarded([&] { stage_->inputText(ime->commitString()); });
        // Stays -1 when the event names no cursor; otherwise it is a position within the composed
        // text.
        int cursor = -1;
        for (const auto& a : ime->attributes())
            if (a.type == QInputMethodEvent::Cursor)
                cursor = a.start;
        guarded([&] { stage_->inputMethodPreedit(ime->preeditString(), cursor); });
        ime->accept();
        return true;
    }
    case QEvent::Leave:
        guarded([&] { stage_->mouseLeave(); });
        break;
    case QEvent::Resize:
        // A minimised or not yet sized window can report zero, which must not become the stage's
        // size. Without following, only the scale changes, so a repaint is enough.
        if (follow_ && width() > 0 && height() > 0)
            guarded([&] { stage_->setStageSize(width(), height()); });
        update();
        break;
    default:
        break;
    }
    return QRasterWindow::event(e);
}

} // namespace rt
