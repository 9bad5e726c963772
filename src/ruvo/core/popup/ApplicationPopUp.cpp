/*
 * Keeps the shown pop-ups as a stack of wrapper children and turns calls that add, centre or
 * remove a pop-up into changes of that stack. Callers pass the pop-up itself, and its wrapper is
 * looked up by pointer, so no second index has to be kept in step. While the layer is on a stage
 * it listens there for clicks, and a click outside the topmost pop-up goes through the same
 * removal as an explicit call. A new size of the layer reaches the wrappers on its next display
 * update.
 */
#include "ruvo/core/popup/ApplicationPopUp.h"

#include "ruvo/core/RuvoUI.h"
#include "ruvo/core/popup/PopUp.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"

namespace ruvo {

ApplicationPopUp::ApplicationPopUp()
{
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &ApplicationPopUp::onAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &ApplicationPopUp::onRemovedFromStage);
}

ApplicationPopUp::~ApplicationPopUp()
{
    // The stage listeners capture this object, so they must be gone before it is.
    stopListeningToStage();
}

int ApplicationPopUp::popUpCount() const
{
    return static_cast<int>(children().size());
}

PopUp* ApplicationPopUp::wrapperOf(const rt::DisplayObject* child) const
{
    if (!child)
        return nullptr;
    for (const auto& node : children()) {
        auto* w = dynamic_cast<PopUp*>(node.get());
        if (w && w->child.get() == child)
            return w;
    }
    return nullptr;
}

std::shared_ptr<rt::DisplayObject> ApplicationPopUp::addPopUp(const std::shared_ptr<rt::DisplayObject>& child,
                                                              rt::DisplayObject* childParent, bool modal,
                                                              bool closeWhenMouseClickOutside,
                                                              quint32 backgroundColor, double backgroundAlpha)
{
    if (!child)
        return child;
    // A child that is already shown loses its old wrapper first, so it never has two. It comes
    // back on top, with the options of this call and without its earlier centring.
    removePopUp(child.get());

    auto wrapper = rt::make<PopUp>();
    wrapper->child = child;
    // Without a parent the weak pointer stays empty and the wrapper places the child against the
    // top application.
    if (childParent)
        wrapper->childParent = rt::ptr(childParent);
    wrapper->modal = modal;
    wrapper->closeWhenMouseClickOutside = closeWhenMouseClickOutside;
    wrapper->backgroundColor = backgroundColor;
    wrapper->backgroundAlpha = backgroundAlpha;
    wrapper->setWidth(width());
    wrapper->setHeight(height());
    // The wrapper joins the layer only once its fields are set, because its createChildren does
    // nothing while child is empty.
    addChild(wrapper);

    if (auto* c = dynamic_cast<IUIComponent*>(child.get()))
        c->setIsPopUp(true);
    debug(QStringLiteral("[ApplicationPopUp] addPopUpUI [") + child->name() + QStringLiteral("] PopUpUI Num: ") +
          QString::number(popUpCount()));
    return child;
}

rt::DisplayObject* ApplicationPopUp::centerPopUp(rt::DisplayObject* child)
{
    PopUp* wrapper = wrapperOf(child);
    if (!wrapper)
        return child;
    // The flag lives in the wrapper, so centring works only after addPopUp; a child that is not
    // shown is returned untouched.
    wrapper->setCenter(true);
    debug(QStringLiteral("[ApplicationPopUp] centerPopUpUI [") + child->name() +
          QStringLiteral("] PopUpUI Num: ") + QString::number(popUpCount()));
    return child;
}

rt::DisplayObject* ApplicationPopUp::removePopUp(rt::DisplayObject* child)
{
    PopUp* found = wrapperOf(child);
    if (!found)
        return child;
    // Both owners are taken before anything is detached. The lookup gave a raw pointer, and
    // releaseChild drops the wrapper's own reference to the child, yet both objects are still used
    // below.
    std::shared_ptr<rt::DisplayObject> wrapper = rt::ptr<rt::DisplayObject>(found);
    std::shared_ptr<rt::DisplayObject> keepChild = found->child;

    found->removeAllChild();
    found->releaseChild();
    removeChild(wrapper.get());
    if (auto* c = dynamic_cast<IUIComponent*>(keepChild.get()))
        c->setIsPopUp(false);
    debug(QStringLiteral("[ApplicationPopUp] removePopUpUI [") + keepChild->name() +
          QStringLiteral("] PopUpUI Num: ") + QString::number(popUpCount()));
    return child;
}

void ApplicationPopUp::updateDisplayList()
{
    const double w = width();
    const double h = height();
    for (const auto& node : children()) {
        if (auto* wrapper = dynamic_cast<PopUp*>(node.get())) {
            wrapper->setWidth(w);
            wrapper->setHeight(h);
        }
    }
}

void ApplicationPopUp::onAddedToStage(rt::Event& e)
{
    // Only the layer's own arrival on the stage counts, not an event that was sent for another
    // node.
    if (e.target() != this)
        return;
    rt::Stage* s = stage();
    if (!s)
        return;
    // Clears an earlier registration, so that one click cannot reach onStageClick through two sets
    // of listeners.
    stopListeningToStage();
    clickStage_ = s->weak_from_this();
    // Capture phase: before any node on the click's path. A click on the bare
    // stage has no capture phase, so the stage's own target phase is caught too.
    captureId_ = s->addEventListener(
        rt::MouseEvent::CLICK,
        [this](rt::Event& ev) {
            if (ev.eventPhase() == rt::CAPTURING_PHASE)
                onStageClick(ev);
        },
        true, 0, this);
    targetId_ = s->addEventListener(
        rt::MouseEvent::CLICK,
        [this](rt::Event& ev) {
            // A click on a node below the stage was already handled by the capture listener. If it
            // bubbles back here it has another phase and is skipped, so one click closes at most
            // one pop-up.
            if (ev.eventPhase() == rt::AT_TARGET)
                onStageClick(ev);
        },
        false, 0, this);
}

void ApplicationPopUp::onRemovedFromStage(rt::Event& e)
{
    if (e.target() != this)
        return;
    stopListeningToStage();
}

void ApplicationPopUp::stopListeningToStage()
{
    // The stage is held weakly: if it is already gone there is nothing to unregister. Clearing the
    // pointer and ids afterwards makes a repeated call harmless.
    if (auto s = clickStage_.lock()) {
        s->removeEventListener(rt::MouseEvent::CLICK, captureId_);
        s->removeEventListener(rt::MouseEvent::CLICK, targetId_);
    }
    clickStage_.reset();
    captureId_ = targetId_ = 0;
}

void ApplicationPopUp::onStageClick(rt::Event& e)
{
    if (children().empty())
        return;
    // Only the topmost wrapper is asked. If it does not close on outside clicks, those below it
    // stay open too, even if they asked for it.
    auto* top = dynamic_cast<PopUp*>(children().back().get());
    if (!top || !top->closeWhenMouseClickOutside || !top->child)
        return;
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    rt::DisplayObject* child = top->child.get();
    bool inside = false;
    // A target that is no display object counts as outside. So does the wrapper itself, which is
    // how a click on the modal background closes the pop-up.
    if (target) {
        if (target == child)
            inside = true;
        else if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(child))
            inside = container->contains(target);
    }
    if (!inside)
        removePopUp(child);
}

} // namespace ruvo
