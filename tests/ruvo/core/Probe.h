/*
 * Writes one line, "tag.phase", into a string list whenever a component commits, measures, lays
 * out or is given focus later. Several probes can share one list, so a test compares a single
 * sequence and sees the order between parents and children as well as within one component. The
 * counters run beside the log and work without it. The root variant logs in the same form under
 * "root" and owns its list, which a test can pass on to its probes.
 */
#pragma once
// A component that records its phases into a shared log, for the tests of
// the deferred validation.
#include "ruvo/core/Application.h"
#include "ruvo/core/UIComponent.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace ruvotest {

using Log = std::shared_ptr<QStringList>;

class Probe : public ruvo::UIComponent {
public:
    Log log;
    QString tag;
    // Children made in createChildren.
    std::vector<std::shared_ptr<rt::DisplayObject>> fixedChildren;
    // Run at the end of their phase, after counting and logging. The probe is passed in, so a
    // callback need not capture the shared pointer to it, which would make the probe own itself.
    std::function<void(Probe&)> onCommit, onMeasure, onLayout;
    double measureWidth = 0, measureHeight = 0;
    int commits = 0, measures = 0, layouts = 0;

    void note(const QString& what) const
    {
        // A probe without a log is allowed; it just counts.
        if (log)
            log->append(tag + QLatin1Char('.') + what);
    }

protected:
    void createChildren() override
    {
        for (auto& c : fixedChildren)
            addChild(c);
    }
    void commitProperties() override
    {
        ++commits;
        note(QStringLiteral("commit"));
        if (onCommit)
            onCommit(*this);
    }
    void measure() override
    {
        ++measures;
        note(QStringLiteral("measure"));
        // Set before the callback, so that onMeasure can replace the fixed size.
        setMeasuredWidth(measureWidth);
        setMeasuredHeight(measureHeight);
        if (onMeasure)
            onMeasure(*this);
    }
    void updateDisplayList() override
    {
        ++layouts;
        note(QStringLiteral("layout"));
        if (onLayout)
            onLayout(*this);
    }
    void setFocusLater() override
    {
        note(QStringLiteral("focus"));
        UIComponent::setFocusLater();
    }
};

// The children are stored here and added in createChildren, so the tree below a probe is built by
// the component's own creation step.
inline std::shared_ptr<Probe> probe(const Log& log, const QString& tag,
                                    std::vector<std::shared_ptr<rt::DisplayObject>> kids = {})
{
    auto p = rt::make<Probe>();
    p->log = log;
    p->tag = tag;
    p->fixedChildren = std::move(kids);
    return p;
}

// A root that records its own phases.
class ProbeRoot : public ruvo::Application {
public:
    Log log = std::make_shared<QStringList>();

protected:
    void commitProperties() override { log->append(QStringLiteral("root.commit")); }
    void measure() override
    {
        // Logged before the base class works, so the entry precedes whatever that work causes.
        log->append(QStringLiteral("root.measure"));
        Application::measure();
    }
    void updateDisplayList() override
    {
        log->append(QStringLiteral("root.layout"));
        Application::updateDisplayList();
    }
};

} // namespace ruvotest
