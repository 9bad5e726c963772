/*
 * Keeps a report's template, data sets, pages and rendering listeners together, and turns a
 * finished page into a printable one. Loading a template discards the old pages, while registered
 * data and listeners stay. Rendering fills the pages from outside and sets the rendered flag;
 * notifyRendered then has to be called separately to tell the listeners.
 */
#include "reportviewer/Report.h"

#include <algorithm>

namespace reportviewer {

void Report::load(ReportTemplate t)
{
    m_template = std::move(t);
    m_loaded = true;
    m_rendered = false;
    m_pages.clear();
}

// The pointer goes into the template's vector, so load() or a change in that vector's size makes
// it invalid.
Variable* Report::variable(const QString& name)
{
    for (Variable& v : m_template.variables)
        if (v.name == name)
            return &v;
    return nullptr;
}

const Variable* Report::variable(const QString& name) const
{
    return const_cast<Report*>(this)->variable(name);
}

// A name registered again replaces the earlier value. Name and alias are separate entries:
// registering one of them again later leaves the other with the old value.
void Report::registerData(const QString& name, const QString& alias, const rt::Value& data)
{
    m_data[name] = data;
    if (alias != name)
        m_data[alias] = data;
}

rt::Value Report::dataSet(const QString& name) const
{
    const auto it = m_data.find(name);
    return it == m_data.end() ? rt::Value() : it->second;
}

int Report::addRenderedListener(std::function<void()> listener)
{
    const int id = m_nextListener++;
    m_renderedListeners.emplace_back(id, std::move(listener));
    return id;
}

void Report::removeRenderedListener(int id)
{
    std::erase_if(m_renderedListeners, [id](const auto& l) { return l.first == id; });
}

void Report::notifyRendered()
{
    // Since the round runs over a copy, a listener removed during it is still called this time,
    // and one added during it waits for the next.
    const auto listeners = m_renderedListeners;   // a listener may remove itself
    for (const auto& l : listeners)
        l.second();
}

// Variables come first, so one named like a member of the base object hides that member.
rt::Value Report::get(const QString& name) const
{
    if (const Variable* v = variable(name))
        return v->value;
    if (name == QLatin1String("#rendered"))
        return m_rendered;
    if (name == QLatin1String("#pages"))
        return int(m_pages.size());
    return rt::Object::get(name);
}

bool Report::has(const QString& name) const { return variable(name) || rt::Object::has(name); }

// Items keep their order, which keeps later ones on top. Box, colour and line width are set for
// each kind; the rest only where the kind uses it.
rt::PrintPage RenderedPage::toPrintPage() const
{
    rt::PrintPage page;
    page.size = size;
    page.items.reserve(items.size());
    for (const PlacedComponent& p : items) {
        rt::PrintItem item;
        const Component& c = p.component;
        item.box = p.box;
        item.color = c.color;
        item.lineWidth = c.lineWidth;
        switch (c.kind) {
        case Component::Kind::Text:
            item.kind = rt::PrintItem::Kind::Text;
            item.text = p.text;
            item.fontSize = c.fontSize;
            item.bold = c.bold;
            item.align = c.align;
            item.wrap = c.wrap;
            break;
        case Component::Kind::Line:
            item.kind = rt::PrintItem::Kind::Line;
            break;
        case Component::Kind::Rect:
            item.kind = rt::PrintItem::Kind::Rect;
            item.filled = c.filled;
            item.fillColor = c.fillColor;
            break;
        case Component::Kind::Image:
            item.kind = rt::PrintItem::Kind::Image;
            item.png = c.png;
            break;
        }
        page.items.push_back(std::move(item));
    }
    return page;
}

std::vector<int> RenderedPage::itemsAt(const QPointF& point) const
{
    std::vector<int> hits;
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        // A line's box can have no height or run backwards, so it is normalized and widened by one
        // point per side. A box from (10, 20) to (110, 20) then takes hits from y 19 to 21.
        const QRectF box = items[i].box.normalized().adjusted(-1, -1, 1, 1);
        if (box.contains(point))
            hits.push_back(i);
    }
    return hits;
}

} // namespace reportviewer
