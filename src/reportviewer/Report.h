#pragma once
// One report of the engine: its template with the variables' current
// values, the data sets registered by name, and the pages of its last
// rendering. Readable as an object: get(name) gives a variable's value.
#include "reportviewer/RenderedPage.h"
#include "reportviewer/ReportTemplate.h"

#include "runtime/value/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace reportviewer {

class Report : public rt::Object {
public:
    Report() : rt::Object(QStringLiteral("Report")) {}

    // Replaces the template, its variables and the pages.
    void load(ReportTemplate t);
    bool isLoaded() const { return m_loaded; }
    const ReportTemplate& reportTemplate() const { return m_template; }

    std::vector<Variable>& variables() { return m_template.variables; }
    const std::vector<Variable>& variables() const { return m_template.variables; }
    // The first variable of that name, or nullptr.
    Variable* variable(const QString& name);
    const Variable* variable(const QString& name) const;

    void registerData(const QString& name, const QString& alias, const rt::Value& data);
    rt::Value dataSet(const QString& name) const;

    // Whether the pages are those of the current template and data.
    bool isRendered() const { return m_rendered; }
    void setRendered(bool rendered) { m_rendered = rendered; }
    std::vector<RenderedPage>& pages() { return m_pages; }
    const std::vector<RenderedPage>& pages() const { return m_pages; }

    // The notice at the end of a rendering: listeners in the order added.
    int addRenderedListener(std::function<void()> listener);
    void removeRenderedListener(int id);
    void notifyRendered();

    // rt::Object: the variables by name, then the object's own members;
    // "#rendered" and "#pages" (no variable name starts with "#") tell the
    // state of the pages.
    rt::Value get(const QString& name) const override;
    bool has(const QString& name) const override;

private:
    ReportTemplate m_template;
    bool m_loaded = false;
    std::map<QString, rt::Value> m_data;
    bool m_rendered = false;
    std::vector<RenderedPage> m_pages;
    std::vector<std::pair<int, std::function<void()>>> m_renderedListeners;
    int m_nextListener = 1;
};

} // namespace reportviewer
