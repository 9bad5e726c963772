#pragma once
// Drives the UI in tests: a test clock, an offscreen stage with an
// Application root, frame stepping, finding nodes by class or visible text,
// clicks and typing through the stage's input path, and PNGs of the stage.
#include "ruvo/core/Application.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Clock.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace ruvo {
class Alert;
}

namespace testsupport {

// A message box open on the stage, as the operator reads it: the title
// ("" without a header), the text and the labels of its shown buttons, left
// to right.
struct Box {
    QString title, text;
    QStringList buttons;
    std::shared_ptr<ruvo::Alert> node;
    bool operator==(const Box& o) const { return title == o.title && text == o.text && buttons == o.buttons; }
};
// Prints a box in failure messages.
std::ostream& operator<<(std::ostream& os, const Box& b);
void PrintTo(const Box& b, std::ostream* os);

class UiDriver {
public:
    struct Options {
        int stageWidth = 1024;
        int stageHeight = 769;
        // Give the root an explicit size of the stage's (as the program does);
        // false lets it measure against the stage.
        bool explicitSize = true;
        // Put the root on the stage and run the first frame.
        bool place = true;
        // Builds the root (an Application subclass); a plain Application when empty.
        std::function<std::shared_ptr<ruvo::Application>()> makeRoot;
    };

    UiDriver();
    explicit UiDriver(Options options);
    ~UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;

    rt::Stage& stage() { return *stage_; }
    const std::shared_ptr<rt::Stage>& stagePtr() const { return stage_; }
    ruvo::Application& root() { return *root_; }
    const std::shared_ptr<ruvo::Application>& rootPtr() const { return root_; }
    rt::TestClock& clock() { return *clock_; }

    // Adds the root to the stage (when Options::place was false).
    void place();

    // --- time ---
    void stepFrame();
    void stepFrames(int n);
    void advance(double ms);

    // --- finding (the whole stage, or below `from`; depth first, bottom child first) ---
    template <class T>
    std::shared_ptr<T> find(const rt::DisplayObject* from = nullptr) const
    {
        std::shared_ptr<T> hit;
        walk(from, [&](const std::shared_ptr<rt::DisplayObject>& n) {
            if (auto t = std::dynamic_pointer_cast<T>(n)) {
                hit = t;
                return false;
            }
            return true;
        });
        return hit;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> findAll(const rt::DisplayObject* from = nullptr) const
    {
        std::vector<std::shared_ptr<T>> all;
        walk(from, [&](const std::shared_ptr<rt::DisplayObject>& n) {
            if (auto t = std::dynamic_pointer_cast<T>(n))
                all.push_back(t);
            return true;
        });
        return all;
    }
    // A shown node whose visible text equals the text, else the first that contains it.
    std::shared_ptr<rt::DisplayObject> findByText(const QString& text, const rt::DisplayObject* from = nullptr) const;
    // Every shown node's visible text, in walk order (for messages on failure).
    QStringList visibleTexts(const rt::DisplayObject* from = nullptr) const;
    // A TextField's text, or a component's debugText().
    static QString visibleText(const rt::DisplayObject* node);
    // The node and all its ancestors are visible, and it is on the stage.
    static bool isShown(const rt::DisplayObject* node);
    // Indented tree of class, name, position, size and text.
    QString dump(const rt::DisplayObject* from = nullptr) const;

    // --- message boxes on the stage ---
    // The open boxes, the bottom one first (the last is the topmost).
    std::vector<Box> boxes() const;
    // The texts of the open boxes, bottom first.
    QStringList boxTexts() const;
    // Whether an open box shows exactly this text.
    bool boxShown(const QString& text) const;
    // Runs a frame, presses the button of that label in the topmost box that
    // shows one and runs a frame; false when no open box has such a button or
    // the press lands elsewhere.
    bool answer(const QString& label);
    // Closes every open box with the button of that label, topmost first,
    // including boxes opened by the close handlers; answers the number closed.
    int answerAll(const QString& label);

    // --- input through the stage ---
    // Press and release at the centre of the node (its logical size for a
    // component). True when the pointer landed on the node or inside it.
    bool click(const rt::DisplayObject* node);
    bool click(const std::shared_ptr<rt::DisplayObject>& node) { return click(node.get()); }
    // Clicks the node found by text; false when none is found.
    bool clickText(const QString& text);
    void clickAt(double x, double y);
    // The centre of the node in stage coordinates.
    static QPointF centreOf(const rt::DisplayObject* node);
    // Text committed to the focus (as typed or from an input method).
    void type(const QString& text);
    // Key down and up to the focus.
    void key(unsigned keyCode, unsigned charCode = 0, int modifiers = 0);

    // --- pictures ---
    QImage render() const;
    // RGB of a stage pixel of a fresh rendering.
    quint32 pixel(int x, int y) const;
    // Renders the stage into <dir>/<name>.png, dir from POS_SCREEN_DIR or
    // /tmp/pos-screens; returns the path written ("" on failure).
    QString savePng(const QString& name) const;
    static QString screenDir();

private:
    using Visitor = std::function<bool(const std::shared_ptr<rt::DisplayObject>&)>;
    // Calls visit on every node below from (or the stage) until it returns false.
    void walk(const rt::DisplayObject* from, const Visitor& visit) const;

    std::unique_ptr<rt::TestClock> clock_;
    std::shared_ptr<rt::Stage> stage_;
    std::shared_ptr<ruvo::Application> root_;
};

} // namespace testsupport
