/*
 * Gives the control tests a driven stage, an application root and a clock that moves only when
 * told to. A test adds a component to the root, steps a frame so that deferred updates run, then
 * reads sizes or sends pointer input at points mapped to the stage. Juggler and DateUtil hold
 * static state, so both are reset around each test.
 */
#pragma once
// A stage with the application root on a test clock, for the control tests.

#include <gtest/gtest.h>

#include <QPointF>
#include <memory>

#include "ruvo/animation/Juggler.h"
#include "ruvo/core/Application.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/core/UIComponent.h"
#include "ruvo/manager/CacheManager.h"
#include "ruvo/manager/PopUpManager.h"
#include "ruvo/util/DateUtil.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Clock.h"
#include "support/UiDriver.h"

namespace ctl {

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest()
    {
        // Member initialisers run before this body, so the stage and the root already exist when
        // the static state is cleared.
        ruvo::Juggler::reset();
        ruvo::DateUtil::reset();
    }
    ~ControlsTest() override
    {
        ruvo::Juggler::reset();
        ruvo::DateUtil::reset();
    }

    // Must stay the first member: the clock reference, the stage and the root below are taken from
    // it.
    testsupport::UiDriver ui;
    rt::TestClock& clock = ui.clock();
    std::shared_ptr<rt::Stage> stage = ui.stagePtr();
    std::shared_ptr<ruvo::Application> app = ui.rootPtr();

    // Adds a component to the root and runs the flush.
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> c, bool doFlush = true)
    {
        app->addChild(c);
        if (doFlush)
            flush();
        return c;
    }
    template <class T>
    std::shared_ptr<T> make()
    {
        // The rt qualifier is needed, since the plain name would find this member template again.
        return add(rt::make<T>());
    }

    // One frame: the call-later flush runs.
    void flush() { clock.stepFrame(); }
    void frames(int n) { clock.stepFrames(n); }

    QPointF center(const ruvo::UIComponent& c) const
    {
        // Uses the current size, so a component that measures itself needs a flush first.
        return c.localToGlobal(QPointF(c.width() / 2, c.height() / 2));
    }
    QPointF at(const ruvo::UIComponent& c, double x, double y) const { return c.localToGlobal(QPointF(x, y)); }
    void click(const ruvo::UIComponent& c)
    {
        const QPointF p = center(c);
        stage->click(p.x(), p.y());
    }
    void clickAt(QPointF p) { stage->click(p.x(), p.y()); }

};

} // namespace ctl
