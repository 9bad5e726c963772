/*
 * Puts a report viewer from a loadable module onto a container and keeps a record of the events it
 * sends. load() resolves the module's entry point, adopts the object it creates and adds listeners
 * to both viewer and container before joining the two. The viewer's listener appends a record at
 * the target phase, and the container's listener then marks that record if the event bubbles up.
 * The static helpers stand apart from this: they build a database from the seed files, turn query
 * results into row objects and read templates.
 */
#include "reporthost/ReportHost.h"

#include "runtime/core/Make.h"
#include "runtime/core/ModuleLoader.h"
#include "runtime/events/HyperlinkEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace reporthost {

namespace {

// One loader serves all hosts in the process: it is made on the first call and stays until exit,
// so destroying a ReportHost does not take the module's code away from under other viewers.
rt::ModuleLoader& loader()
{
    static rt::ModuleLoader l;
    return l;
}

// Copies what is needed out of the event, since the record outlives the dispatch. Each hyperlink
// parameter is expected as a [name, value] array; an item that is not an array is kept as an empty
// name with a default value, so the count still matches what was sent.
RecordedEvent recordOf(rt::Event& e)
{
    RecordedEvent r;
    r.type = e.type();
    r.bubbles = e.bubbles();
    if (auto* h = dynamic_cast<rt::HyperlinkEvent*>(&e)) {
        r.anchor = h->record->anchor;
        for (const rt::Value& pair : h->record->parameters->items()) {
            const auto items = pair.asArray();
            r.parameters.emplace_back(items ? items->at(0).toString() : QString(), items ? items->at(1) : rt::Value());
        }
        r.target = h->record->target;
        r.tooltip = h->record->tooltip;
    }
    return r;
}

} // namespace

QString ReportHost::modulePath() { return QStringLiteral(REPORTHOST_MODULE_PATH); }

ReportHost::ReportHost() : m_container(rt::make<ruvo::UIComponent>()) {}

// Detaches the viewer from whatever parent it has at this moment, which need not be m_container if
// a test moved it.
ReportHost::~ReportHost()
{
    if (m_viewer && m_viewer->parent())
        m_viewer->parent()->removeChild(m_viewer.get());
}

bool ReportHost::load(const QString& path)
{
    m_error.clear();
    // Loading is skipped when the same path is already loaded; a different path goes through the
    // loader again.
    if (!loader().isLoaded() || loader().path() != path) {
        if (!loader().load(path)) {
            m_error = loader().error();
            return false;
        }
    }
    auto create = reinterpret_cast<reportviewer::CreateReportViewer>(loader().resolve(reportviewer::kEntryPoint));
    if (!create) {
        m_error = loader().error();
        return false;
    }
    m_viewer = reportviewer::adoptReportViewer(create());
    if (!m_viewer) {
        m_error = QStringLiteral("the module made no application object");
        return false;
    }
    for (const QString& type : {reportviewer::ReportViewer::REPORT_EXITED, reportviewer::ReportViewer::READY_TO_EXPORT,
                                rt::HyperlinkEvent::HYPERLINK_CLICK})
        m_viewer->addEventListener(type, [this](rt::Event& e) {
            // Limits the record to events dispatched on the viewer itself; the same type bubbling
            // up from one of its children is not counted.
            if (e.eventPhase() == rt::AT_TARGET)
                events.push_back(recordOf(e));
        });
    // a bubbling event reaches the host's own container too
    m_container->addEventListener(rt::HyperlinkEvent::HYPERLINK_CLICK, [this](rt::Event& e) {
        // The target phase runs before bubbling, so the record already exists here. Searching from
        // the newest end pairs the mark with the event now in flight: after two clicks, the second
        // mark lands on the second record.
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->type == e.type() && !it->heardByHost) {
                it->heardByHost = true;
                break;
            }
    });
    m_container->addChild(m_viewer);
    return true;
}

std::vector<QString> ReportHost::eventTypes() const
{
    std::vector<QString> out;
    for (const RecordedEvent& e : events)
        out.push_back(e.type);
    return out;
}

std::unique_ptr<fake::PosDatabase> ReportHost::demoDatabase()
{
    const QDir dir(QStringLiteral(REPORTHOST_SEED_DIR));
    QFile f(dir.filePath(QStringLiteral("seed.json")));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("no demo seed");
    QJsonObject tables = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("tables")).toObject();
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        if (name == QLatin1String("seed.json"))
            continue;
        QFile extra(dir.filePath(name));
        // An extra seed file that cannot be opened is passed over, whereas a missing seed.json
        // throws above.
        if (!extra.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject more = QJsonDocument::fromJson(extra.readAll()).object().value(QStringLiteral("tables")).toObject();
        for (auto it = more.begin(); it != more.end(); ++it) {
            // Rows for a table already present are appended, not replaced: 3 rows in seed.json and
            // 2 in an extra file give 5. A table not seen before starts from an empty array. Files
            // are merged in name order, which fixes the row order.
            QJsonArray rows = tables.value(it.key()).toArray();
            for (const auto& r : it.value().toArray())
                rows.append(r);
            tables.insert(it.key(), rows);
        }
    }
    auto db = std::make_unique<fake::PosDatabase>();
    db->reset(dir.filePath(QStringLiteral("schema.sql")), tables);
    return db;
}

rt::Value ReportHost::rowsOf(const fake::PosDatabase::Result& result)
{
    std::vector<rt::Value> rows;
    rows.reserve(result.rows.size());
    for (const auto& row : result.rows) {
        auto o = rt::Object::make();
        // Bounded by both the column list and the row, so a row shorter than the header simply
        // lacks its last fields.
        for (int c = 0; c < result.columns.size() && std::size_t(c) < row.size(); ++c)
            o->set(result.columns.at(c), row[std::size_t(c)]);
        rows.emplace_back(o);
    }
    return rt::Value::array(std::move(rows));
}

QString ReportHost::sampleTemplate(const QString& name)
{
    QFile f(QStringLiteral(REPORTHOST_TEMPLATE_DIR "/") + name);
    // A template that cannot be opened comes back as an empty string, with no other signal to the
    // caller.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace reporthost
