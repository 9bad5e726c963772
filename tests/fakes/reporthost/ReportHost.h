#pragma once
// The report viewer module's host, as tests and the small host program use
// it: loads the module from the build's "assets/report/" through the
// runtime's module loader, makes its application object, puts it on a
// container of its own and records the events it sends. Also runs a
// template's SQL on the demo seed's database and turns the rows into the
// report's data.
#include "reportviewer/ReportViewer.h"

#include "posserver/PosDatabase.h"

#include "ruvo/core/UIComponent.h"
#include "runtime/value/Value.h"

#include <QString>

#include <memory>
#include <vector>

namespace reporthost {

struct RecordedEvent {
    QString type;
    bool bubbles = false;
    bool heardByHost = false;                        // reached the host's container by bubbling
    QString anchor;
    std::vector<std::pair<QString, rt::Value>> parameters;
    QString target;                                  // the record's other fields, as sent
    QString tooltip;
};

class ReportHost {
public:
    // The module the build wrote.
    static QString modulePath();

    ReportHost();
    ~ReportHost();
    ReportHost(const ReportHost&) = delete;
    ReportHost& operator=(const ReportHost&) = delete;

    // Loads the module (once per process) and makes a new application
    // object on the host's container; false with error() set.
    bool load(const QString& path = modulePath());
    QString error() const { return m_error; }

    reportviewer::ReportViewer& viewer() const { return *m_viewer; }
    const std::shared_ptr<reportviewer::ReportViewer>& viewerPtr() const { return m_viewer; }
    // The host's own display object the module's root stands in.
    const std::shared_ptr<ruvo::UIComponent>& container() const { return m_container; }

    std::vector<RecordedEvent> events;
    void clearEvents() { events.clear(); }
    std::vector<QString> eventTypes() const;

    // The demo seed's database (the test POS server's seed and schema).
    static std::unique_ptr<fake::PosDatabase> demoDatabase();
    // A query's rows as the report's data: one object a row, the columns by name.
    static rt::Value rowsOf(const fake::PosDatabase::Result& result);
    // A sample template of tests/reportviewer/templates/.
    static QString sampleTemplate(const QString& name);

private:
    std::shared_ptr<ruvo::UIComponent> m_container;
    std::shared_ptr<reportviewer::ReportViewer> m_viewer;
    QString m_error;
};

} // namespace reporthost
