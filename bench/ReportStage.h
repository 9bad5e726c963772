#pragma once
// The report viewer module loaded by its host on an offscreen stage on a test
// clock, the viewer the window's size; toolbar controls pressed by key.
#include "reporthost/ReportHost.h"

#include "runtime/core/Make.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Clock.h"
#include "ruvo/core/Application.h"

#include <QImage>

#include <cstdio>
#include <memory>

struct ReportStage {
    ReportStage()
    {
        stage->addChild(app);
        if (!host.load())
            std::fprintf(stderr, "the module does not load: %s\n", qPrintable(host.error()));
        app->addChild(host.container());
        host.viewer().setWidth(1024);
        host.viewer().setHeight(769);
        clock.stepFrames(2);
    }
    rt::DisplayObject* named(rt::DisplayObject* n, const QString& name)
    {
        if (n->name() == name)
            return n;
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(n))
            for (const auto& k : c->children())
                if (auto* f = named(k.get(), name))
                    return f;
        return nullptr;
    }
    // A press on a toolbar control, a frame, the stage drawn.
    QImage press(const QString& key)
    {
        rt::DisplayObject* b = named(stage.get(), key);
        if (!b)
            return {};
        const QPointF at = b->localToGlobal(QPointF(b->width() / 2, b->height() / 2));
        stage->mouseMove(at.x(), at.y());
        stage->mouseDown(at.x(), at.y());
        stage->mouseUp(at.x(), at.y());
        clock.stepFrame();
        return stage->renderToImage();
    }

    rt::TestClock clock {0};
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app = rt::make<ruvo::Application>();
    reporthost::ReportHost host;
};
