/*
 * Builds a stage with an application root on a test clock and lets a test act on it as an operator
 * would. Lookups go through walk(), which passes over the tree below the stage or a given node;
 * the text searches and boxes() then keep what isShown() accepts. Input is sent to the stage at
 * coordinates, so a press reaches whatever lies on top at that point. Time moves by frames or by
 * advance(), and answer() runs a frame on either side of its press so that layout and handlers
 * keep up.
 */
#include "support/UiDriver.h"

#include "ruvo/component/Alert.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/core/ToolkitState.h"
#include "ruvo/core/UIComponent.h"
#include "runtime/core/Make.h"
#include "runtime/display/TextField.h"

#include <QDir>
#include <QFileInfo>
#include <QRectF>
#include <cmath>
#include <ostream>

namespace testsupport {

UiDriver::UiDriver() : UiDriver(Options{}) {}

UiDriver::UiDriver(Options options)
{
    // Runs before the root is built, so that the components start from toolkit state no earlier
    // test has touched.
    ruvo::resetToolkitState();
    clock_ = std::make_unique<rt::TestClock>();
    stage_ = std::make_shared<rt::Stage>(options.stageWidth, options.stageHeight);
    root_ = options.makeRoot ? options.makeRoot() : rt::make<ruvo::Application>();
    if (options.explicitSize) {
        root_->setWidth(options.stageWidth);
        root_->setHeight(options.stageHeight);
    }
    if (options.place)
        place();
}

UiDriver::~UiDriver()
{
    // The root leaves the tree while stage and clock still exist. A root that was never placed has
    // no parent and skips this.
    if (root_ && root_->parent())
        stage_->removeChild(root_.get());
    root_.reset();
    stage_.reset();
    clock_.reset();
    rt::Clock::reset();   // timers a test left behind never fire into the next one
    ruvo::resetToolkitState();
}

void UiDriver::place()
{
    // A root already in a tree is left as it is, so a second call neither adds it again nor runs
    // another frame.
    if (root_->parent())
        return;
    stage_->addChild(root_);
    stepFrame();
}

void UiDriver::stepFrame() { clock_->stepFrame(); }

void UiDriver::stepFrames(int n) { clock_->stepFrames(n); }

void UiDriver::advance(double ms) { clock_->advance(ms); }

// Visits a node before its children and leaves out the start node itself. Hidden nodes are visited
// too; callers that want only shown ones must ask isShown().
void UiDriver::walk(const rt::DisplayObject* from, const Visitor& visit) const
{
    // The result carries a stop upwards: once a visitor answers false, every level returns false
    // and the whole walk ends, not just the current branch.
    std::function<bool(const rt::DisplayObject*)> descend = [&](const rt::DisplayObject* node) {
        auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(node);
        if (!c)
            return true;
        const auto kids = c->children();   // a copy: visitors may change the tree
        for (const auto& k : kids) {
            if (!visit(k))
                return false;
            if (!descend(k.get()))
                return false;
        }
        return true;
    };
    descend(from ? from : stage_.get());
}

// Does not look at visibility, despite the name: dump() uses it for hidden nodes as well, and the
// searches pair it with isShown().
QString UiDriver::visibleText(const rt::DisplayObject* node)
{
    if (auto* tf = dynamic_cast<const rt::TextField*>(node))
        return tf->text();
    if (auto* c = dynamic_cast<const ruvo::UIComponent*>(node))
        return c->debugText();
    return {};
}

// A node's own flag says nothing about its ancestors, so the chain is climbed up to the top. Null
// and nodes off the stage count as not shown.
bool UiDriver::isShown(const rt::DisplayObject* node)
{
    if (!node || !node->stage())
        return false;
    for (const rt::DisplayObject* n = node; n; n = n->parent())
        if (!n->visible())
            return false;
    return true;
}

// An exact match ends the walk, while a partial one is only kept in reserve. With "Cancel order"
// lying before "Cancel", a search for "Cancel" passes the first and returns the second.
std::shared_ptr<rt::DisplayObject> UiDriver::findByText(const QString& text, const rt::DisplayObject* from) const
{
    std::shared_ptr<rt::DisplayObject> exact, partial;
    walk(from, [&](const std::shared_ptr<rt::DisplayObject>& n) {
        const QString t = visibleText(n.get());
        if (t.isEmpty() || !isShown(n.get()))
            return true;
        if (t == text) {
            exact = n;
            return false;
        }
        if (!partial && t.contains(text))
            partial = n;
        return true;
    });
    return exact ? exact : partial;
}

QStringList UiDriver::visibleTexts(const rt::DisplayObject* from) const
{
    QStringList out;
    walk(from, [&](const std::shared_ptr<rt::DisplayObject>& n) {
        const QString t = visibleText(n.get());
        if (!t.isEmpty() && isShown(n.get()))
            out << t;
        return true;
    });
    return out;
}

// Unlike visibleTexts(), this lists the start node and hidden nodes too, marking the latter, so it
// can tell why a search found nothing.
QString UiDriver::dump(const rt::DisplayObject* from) const
{
    QString out;
    std::function<void(const rt::DisplayObject*, int)> line = [&](const rt::DisplayObject* n, int depth) {
        out += QString(depth * 2, QLatin1Char(' '));
        out += rt::className(n) + QLatin1Char(' ') + n->name();
        out += QStringLiteral(" (%1,%2 %3x%4)").arg(n->x()).arg(n->y()).arg(n->width()).arg(n->height());
        if (!n->visible())
            out += QStringLiteral(" hidden");
        const QString t = visibleText(n);
        if (!t.isEmpty())
            out += QStringLiteral(" \"") + t + QLatin1Char('"');
        out += QLatin1Char('\n');
        if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(n))
            for (const auto& k : c->children())
                line(k.get(), depth + 1);
    };
    line(from ? from : stage_.get(), 0);
    return out;
}

// The walk goes bottom child first, which gives the order from bottom to top that answer() relies
// on. An Alert placed in the tree without being a pop-up is passed over.
std::vector<Box> UiDriver::boxes() const
{
    std::vector<Box> out;
    walk(nullptr, [&](const std::shared_ptr<rt::DisplayObject>& n) {
        auto a = std::dynamic_pointer_cast<ruvo::Alert>(n);
        if (!a || !a->isPopUp() || !isShown(a.get()))
            return true;
        // a box opened in this turn shows its texts once its properties are
        // committed: done now, without running a frame
        a->validateNow();
        Box b;
        b.node = a;
        // what the labels show, not what the box was asked to show
        if (auto* t = a->titleLabelNode(); t && isShown(t))
            b.title = t->text();
        if (auto* t = a->textLabelNode(); t && isShown(t))
            b.text = t->text();
        for (auto* btn : {a->okButtonNode(), a->cancelButtonNode()})
            if (btn && isShown(btn))
                b.buttons << btn->label();
        out.push_back(std::move(b));
        return true;
    });
    return out;
}

QStringList UiDriver::boxTexts() const
{
    QStringList out;
    for (const auto& b : boxes())
        out << b.text;
    return out;
}

bool UiDriver::boxShown(const QString& text) const { return boxTexts().contains(text); }

bool UiDriver::answer(const QString& label)
{
    // the operator presses what is drawn: the boxes are laid out first
    stepFrame();
    auto all = boxes();
    // Reversed, so the topmost box with a matching button gets the press. The list holds shared
    // pointers to the boxes, which keeps them alive while a handler closes them.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        for (auto* btn : {it->node->okButtonNode(), it->node->cancelButtonNode()})
            if (btn && isShown(btn) && btn->label() == label) {
                // The first match settles the answer: if something covers the button, the result
                // is false and no lower box is tried.
                const bool hit = click(btn);
                stepFrame();
                return hit;
            }
    return false;
}

int UiDriver::answerAll(const QString& label)
{
    int n = 0;
    // The boxes are collected anew in each round, which takes in those opened by a handler. The
    // limit of 100 ends the loop when a handler keeps opening the same box.
    while (n < 100 && answer(label))
        ++n;
    return n;
}

std::ostream& operator<<(std::ostream& os, const Box& b)
{
    os << "[" << b.title.toStdString() << "] \"" << b.text.toStdString() << "\" {"
       << b.buttons.join(QStringLiteral(", ")).toStdString() << "}";
    return os;
}

void PrintTo(const Box& b, std::ostream* os) { *os << b; }

QPointF UiDriver::centreOf(const rt::DisplayObject* node)
{
    if (!node)
        return {};
    QRectF local;
    // A component is measured by its logical size from its own origin. Other nodes may draw away
    // from theirs, so their bounds count: bounds at (10,20) of 100x40 give the local centre
    // (60,40).
    if (dynamic_cast<const ruvo::UIComponent*>(node))
        local = QRectF(0, 0, node->width(), node->height());
    else
        local = node->getBounds(node);
    return node->localToGlobal(local.center());
}

bool UiDriver::click(const rt::DisplayObject* node)
{
    if (!node)
        return false;
    const QPointF p = centreOf(node);
    // Looked up before the press, since a handler may change the tree. Climbing from the target
    // lets a hit on a label inside a button count as a hit on the button.
    rt::InteractiveObject* target = stage_->hitTarget(p.x(), p.y());
    bool onNode = false;
    for (const rt::DisplayObject* t = target; t; t = t->parent())
        if (t == node) {
            onNode = true;
            break;
        }
    // The press is sent even when another node covers this one; that other node then receives it
    // and the result is false.
    clickAt(p.x(), p.y());
    return onNode;
}

bool UiDriver::clickText(const QString& text)
{
    auto node = findByText(text);
    return node && click(node.get());
}

void UiDriver::clickAt(double x, double y)
{
    stage_->mouseMove(x, y);
    stage_->mouseDown(x, y);
    stage_->mouseUp(x, y);
}

void UiDriver::type(const QString& text) { stage_->inputText(text); }

void UiDriver::key(unsigned keyCode, unsigned charCode, int modifiers)
{
    stage_->keyDown(keyCode, charCode, modifiers);
    stage_->keyUp(keyCode, charCode, modifiers);
}

QImage UiDriver::render() const { return stage_->renderToImage(); }

quint32 UiDriver::pixel(int x, int y) const
{
    // The mask drops the alpha byte: 0xFF336699 becomes 0x336699. Each call renders the whole
    // stage, so take render() once to read many pixels.
    return render().pixel(x, y) & 0xFFFFFF;
}

QString UiDriver::screenDir()
{
    const QString env = qEnvironmentVariable("POS_SCREEN_DIR");
    return env.isEmpty() ? QStringLiteral("/tmp/pos-screens") : env;
}

QString UiDriver::savePng(const QString& name) const
{
    const QString dir = screenDir();
    if (!QDir().mkpath(dir))
        return {};
    QString file = name.endsWith(QStringLiteral(".png")) ? name : name + QStringLiteral(".png");
    const QString path = QDir(dir).filePath(file);
    // The name may hold a subfolder: "login/open" needs "login" to exist below the screen folder
    // before the picture can be saved.
    QFileInfo(path).dir().mkpath(QStringLiteral("."));
    return render().save(path, "PNG") ? path : QString();
}

} // namespace testsupport
