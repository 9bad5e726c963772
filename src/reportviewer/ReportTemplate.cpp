/*
 * Turns the XML text of a report template into a ReportTemplate, or into a message that says why
 * it was refused. A Reader walks the text once, front to back, with a pull parser; read() calls
 * one function per element type, and each leaves the parser on the end tag of the element it was
 * given. Any refusal is thrown as an exception from wherever it is found and caught at the bottom,
 * where the parser's position is added. Attributes belong to the start tag the parser stands on,
 * so they have to be fetched before an element's content is read.
 */
#include "reportviewer/ReportTemplate.h"

#include "reportviewer/ReportValues.h"

#include <QDateTime>
#include <QXmlStreamReader>

#include <cmath>
#include <stdexcept>

namespace reportviewer {

// The first band of the kind wins: read() accepts two bands of one kind, but a second is not
// reachable here. The result points into `bands`, so it goes stale when that vector changes or the
// template is destroyed; null means the template has no such band.
const Band* ReportTemplate::band(BandKind kind) const
{
    for (const Band& b : bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

namespace {

// Carries a refusal out of nested element functions to ReportTemplate::read(), which catches this
// type alone; other exceptions pass through it.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn, it lets a function such as text() end on a refusal without a return value.
[[noreturn]] void refuse(const QString& why) { throw Refusal(why.toStdString()); }

// Holds the parser and its counters for one pass over one text. An element opened by next() must
// be closed by exactly one of skip(), text() or a loop on next() until false; otherwise the caller
// takes the child's end tag for its own and stops early.
class Reader {
public:
    explicit Reader(const QString& text) : m_xml(text) {}

    ReportTemplate read()
    {
        ReportTemplate t;
        if (!next() || m_xml.name() != QLatin1String("report"))
            refuse(m_xml.hasError() ? m_xml.errorString() : QStringLiteral("not a report template: the root is not <report>"));
        // The lower bound of 1 keeps a page side from being zero; margins may be 0.
        t.pageWidth = extent(QStringLiteral("pageWidth"), 595, 1);
        t.pageHeight = extent(QStringLiteral("pageHeight"), 842, 1);
        const QString orientation = attr(QStringLiteral("orientation"));
        if (!orientation.isEmpty() && orientation != QLatin1String("portrait") && orientation != QLatin1String("landscape"))
            refuse(QStringLiteral("unknown orientation: ") + orientation.left(40));
        // Both flags must be set before the margin check, because width() and height() swap the
        // sides by them: 595 x 842 with "landscape" is checked as 842 wide and 595 high.
        t.landscape = orientation == QLatin1String("landscape");
        t.orientationGiven = !orientation.isEmpty();
        t.marginLeft = extent(QStringLiteral("marginLeft"), 20);
        t.marginRight = extent(QStringLiteral("marginRight"), 20);
        t.marginTop = extent(QStringLiteral("marginTop"), 20);
        t.marginBottom = extent(QStringLiteral("marginBottom"), 20);
        // Equality is refused too: margins of 300 and 295 on a width of 595 leave a content width
        // of 0.
        if (t.marginLeft + t.marginRight >= t.width() || t.marginTop + t.marginBottom >= t.height())
            refuse(QStringLiteral("the margins leave no room on the page"));
        while (next()) {
            // A view into the parser's own data, not a copy: use it before the parser moves on.
            const auto n = m_xml.name();
            if (n == QLatin1String("field"))
                t.fields << nameAttr(), skip();
            else if (n == QLatin1String("variable"))
                t.variables.push_back(variable());
            else if (n == QLatin1String("band"))
                t.bands.push_back(band());
            else
                refuse(QStringLiteral("unknown element <%1> in <report>").arg(n.left(40)));
        }
        // the rest of the document: nothing but the end
        while (!m_xml.atEnd()) {
            // Reading on after </report> also brings out XML errors that stand behind the root.
            m_xml.readNext();
            if (m_xml.isStartElement())
                refuse(QStringLiteral("a second root element"));
        }
        // atEnd() is true after an error as well, so the end of the loop alone does not prove a
        // complete document.
        if (m_xml.hasError())
            refuse(m_xml.errorString());
        return t;
    }

    qint64 line() const { return m_xml.lineNumber(); }
    qint64 column() const { return m_xml.columnNumber(); }

private:
    // The next child element of the current one; false at its end.
    bool next()
    {
        // Character data and comments between child elements are passed over without complaint.
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement()) {
                // Counts over the whole document, root included, and is not lowered at end tags:
                // element 20001 is refused.
                if (++m_elements > kMaxElements)
                    refuse(QStringLiteral("too many elements"));
                // The root is level 1, a band 2 and a component 3. The limit also bounds the
                // recursion of skip().
                if (++m_depth > kMaxDepth)
                    refuse(QStringLiteral("elements nested too deep"));
                // Checked here for every element opened, so the functions that read attributes
                // need no length check of their own.
                for (const auto& a : m_xml.attributes())
                    if (a.value().size() > kMaxTextChars)
                        refuse(QStringLiteral("an attribute is too long"));
                return true;
            }
            if (m_xml.isEndElement()) {
                --m_depth;
                return false;
            }
        }
        // An error ends the loop like a normal end would; without this test a broken document
        // would look like an element with no more children.
        if (m_xml.hasError())
            refuse(m_xml.errorString());
        return false;
    }
    void skip()
    {
        // The inner call consumes the child up to its end tag, so the outer next() goes on with
        // the sibling. Skipped elements still count against the element and depth limits.
        while (next())
            skip();
    }
    // The element's text; no child elements allowed.
    QString text(qsizetype limit = kMaxTextChars)
    {
        QString s;
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isCharacters()) {
                // One text can arrive in several pieces, for instance around an XML comment, so
                // the limit applies to the sum.
                s += m_xml.text();
                if (s.size() > limit)
                    refuse(QStringLiteral("a text is too long"));
            } else if (m_xml.isStartElement()) {
                refuse(QStringLiteral("unexpected element <%1> in a text").arg(m_xml.name().left(40)));
            } else if (m_xml.isEndElement()) {
                // text() takes the end tag itself instead of next(), so it has to lower the depth
                // as well.
                --m_depth;
                return s;
            }
        }
        refuse(m_xml.hasError() ? m_xml.errorString() : QStringLiteral("unexpected end of the template"));
    }
    // A missing attribute and an empty one both give an empty string, so x="" takes the fallback
    // just as no x does. The result is a copy and survives the parser moving on.
    QString attr(const QString& name) const { return m_xml.attributes().value(name).toString(); }
    QString nameAttr()
    {
        const QString n = attr(QStringLiteral("name"));
        if (n.isEmpty())
            refuse(QStringLiteral("<%1> without a name").arg(m_xml.name()));
        return n;
    }
    // Both bounds are inclusive. The fallback is returned without a range check.
    double number(const QString& name, double fallback, double low, double high)
    {
        const QString s = attr(name);
        if (s.isEmpty())
            return fallback;
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (!ok || !std::isfinite(d) || d < low || d > high)
            refuse(QStringLiteral("%1=\"%2\" is outside %3..%4").arg(name, s.left(40)).arg(low).arg(high));
        return d;
    }
    double extent(const QString& name, double fallback, double low = 0) { return number(name, fallback, low, kMaxExtent); }
    bool flag(const QString& name)
    {
        // Any other value, "True" and "yes" included, counts as false and is not refused.
        const QString s = attr(name);
        return s == QLatin1String("true") || s == QLatin1String("1");
    }
    // The '#' is optional: "#ff8000" and "ff8000" both give 0xff8000.
    quint32 colour(const QString& name, quint32 fallback)
    {
        QString s = attr(name);
        if (s.isEmpty())
            return fallback;
        if (s.startsWith(QLatin1Char('#')))
            s.remove(0, 1);
        bool ok = false;
        const uint c = s.toUInt(&ok, 16);
        // The length test is needed because a short form such as "fff" is a valid hex number too.
        if (!ok || s.size() != 6)
            refuse(QStringLiteral("not a colour: ") + attr(name).left(40));
        return c;
    }

    Variable variable()
    {
        Variable v;
        v.name = nameAttr();
        // Must come before text(), which moves the parser off the start tag and its attributes.
        const QString kind = attr(QStringLiteral("kind"));
        const QString value = text();
        // Text keeps its surrounding blanks; the other kinds are trimmed before they are parsed.
        if (kind.isEmpty() || kind == QLatin1String("text")) {
            v.kind = VariableKind::Text;
            v.value = value;
        } else if (kind == QLatin1String("number")) {
            v.kind = VariableKind::Number;
            bool ok = false;
            const double d = value.trimmed().toDouble(&ok);
            if (!value.trimmed().isEmpty() && (!ok || !std::isfinite(d)))
                refuse(QStringLiteral("variable %1: not a number").arg(v.name.left(40)));
            v.value = value.trimmed().isEmpty() ? rt::Value::null() : rt::Value::number(d);
        } else if (kind == QLatin1String("datetime")) {
            v.kind = VariableKind::DateTime;
            // A value ending in "Z" is read as UTC, and makeDateTime() then turns it into local
            // fields.
            const QDateTime t = QDateTime::fromString(value.trimmed(), Qt::ISODate);
            if (!value.trimmed().isEmpty() && !t.isValid())
                refuse(QStringLiteral("variable %1: not a date-time").arg(v.name.left(40)));
            // An invalid `t` can only mean an empty value here; it becomes local midnight of 1
            // January 1970.
            v.value = t.isValid() ? makeDateTime(t) : makeDateTime(QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
        } else if (kind == QLatin1String("timespan")) {
            v.kind = VariableKind::TimeSpan;
            bool ok = false;
            // An empty time span is 0 milliseconds.
            const double d = value.trimmed().isEmpty() ? 0 : value.trimmed().toDouble(&ok);
            if (!value.trimmed().isEmpty() && (!ok || !std::isfinite(d)))
                refuse(QStringLiteral("variable %1: not a time span").arg(v.name.left(40)));
            v.value = makeTimeSpan(d);
        } else {
            refuse(QStringLiteral("variable %1: unknown kind %2").arg(v.name.left(40), kind.left(40)));
        }
        return v;
    }

    Band band()
    {
        // The order must match BandKind, because the index is cast to it: "detail" is at 3, and so
        // is BandKind::Detail. A missing kind gives -1 and is refused.
        static const QStringList kinds {QStringLiteral("title"), QStringLiteral("pageHeader"),
                                        QStringLiteral("columnHeader"), QStringLiteral("detail"),
                                        QStringLiteral("summary"), QStringLiteral("pageFooter")};
        Band b;
        const int k = kinds.indexOf(attr(QStringLiteral("kind")));
        if (k < 0)
            refuse(QStringLiteral("unknown band kind: ") + attr(QStringLiteral("kind")).left(40));
        b.kind = BandKind(k);
        b.height = extent(QStringLiteral("height"), 20);
        while (next())
            b.components.push_back(component());
        return b;
    }

    Component component()
    {
        Component c;
        const auto n = m_xml.name();
        // These attributes are common to all components and are read before the branches below
        // consume the element.
        c.hyperlink = attr(QStringLiteral("hyperlink"));
        c.tag = attr(QStringLiteral("tag"));
        c.bookmark = attr(QStringLiteral("bookmark"));
        c.color = colour(QStringLiteral("color"), 0x000000);
        // Handled before the common box because "width" means the stroke here, not the width of
        // the box.
        if (n == QLatin1String("line")) {
            c.kind = Component::Kind::Line;
            const double x1 = extent(QStringLiteral("x1"), 0), y1 = extent(QStringLiteral("y1"), 0);
            const double x2 = extent(QStringLiteral("x2"), 0), y2 = extent(QStringLiteral("y2"), 0);
            // The box is not normalised: a line from (10, 50) to (110, 20) has width 100 and
            // height -30. The sign holds its slope, and normalising would turn a rising line into
            // a falling one.
            c.box = QRectF(QPointF(x1, y1), QPointF(x2, y2));
            c.lineWidth = number(QStringLiteral("width"), 1, 0, 100);
            skip();
            return c;
        }
        c.box = QRectF(extent(QStringLiteral("x"), 0), extent(QStringLiteral("y"), 0),
                       extent(QStringLiteral("width"), 100), extent(QStringLiteral("height"), 20));
        if (n == QLatin1String("rect")) {
            c.kind = Component::Kind::Rect;
            // Kept apart from the colour, since the default 0xffffff could also be a fill the
            // template asked for.
            c.filled = !attr(QStringLiteral("fill")).isEmpty();
            c.fillColor = colour(QStringLiteral("fill"), 0xffffff);
            c.lineWidth = number(QStringLiteral("lineWidth"), 1, 0, 100);
            skip();
        } else if (n == QLatin1String("image")) {
            c.kind = Component::Kind::Image;
            // Images get their own limit of 2097152 characters, which base64 turns into at most
            // 1572864 bytes.
            c.png = QByteArray::fromBase64(text(kMaxImageChars).toLatin1());
        } else if (n == QLatin1String("text")) {
            c.kind = Component::Kind::Text;
            c.fontSize = number(QStringLiteral("size"), 10, 1, 200);
            c.bold = flag(QStringLiteral("bold"));
            const QString align = attr(QStringLiteral("align"));
            // Anything but "center" and "right", a missing value included, means left.
            c.align = align == QLatin1String("center") ? 1 : align == QLatin1String("right") ? 2 : 0;
            c.wrap = flag(QStringLiteral("wrap"));
            // A fraction is cut off: "2.5" gives 2.
            c.decimals = int(number(QStringLiteral("decimals"), -1, -1, 10));
            if (!attr(QStringLiteral("dateFormat")).isEmpty())
                c.dateFormat = attr(QStringLiteral("dateFormat"));
            const QString special = attr(QStringLiteral("special"));
            const QString field = attr(QStringLiteral("field"));
            const QString variable = attr(QStringLiteral("variable"));
            // `special` goes before `field`, and `field` before `variable`; if none is given, the
            // source stays Fixed. For sum and count, `field` names the column to work on.
            if (special == QLatin1String("page"))
                c.source = Component::Source::Page;
            else if (special == QLatin1String("pages"))
                c.source = Component::Source::Pages;
            else if (special == QLatin1String("sum") || special == QLatin1String("count")) {
                c.source = special == QLatin1String("sum") ? Component::Source::Sum : Component::Source::Count;
                c.name = field;
                if (field.isEmpty())
                    refuse(QStringLiteral("a %1 without a field").arg(special));
            } else if (!special.isEmpty())
                refuse(QStringLiteral("unknown special text: ") + special.left(40));
            else if (!field.isEmpty())
                c.source = Component::Source::Field, c.name = field;
            else if (!variable.isEmpty())
                c.source = Component::Source::Variable, c.name = variable;
            // Comes last because it leaves the start tag. It is needed for field and variable
            // texts too, as it consumes their end tag.
            c.text = text();
        } else {
            refuse(QStringLiteral("unknown component <%1>").arg(n.left(40)));
        }
        return c;
    }

    QXmlStreamReader m_xml;
    // Elements open at the moment; raised in next(), lowered in next() and text().
    int m_depth = 0;
    int m_elements = 0;
};

} // namespace

std::optional<ReportTemplate> ReportTemplate::read(const QString& text, QString& error)
{
    error.clear();
    // The size is counted in QString characters, before any parsing starts.
    if (text.size() > kMaxTemplateBytes) {
        error = QStringLiteral("the template is too large");
        return std::nullopt;
    }
    // Declared outside the try block so that the handler can still ask it for the position.
    Reader reader(text);
    try {
        return reader.read();
    } catch (const Refusal& r) {
        // where the reader stood: the element or text it refused ends there
        error = QStringLiteral("%1 (line %2, column %3)")
                    .arg(QString::fromStdString(r.what()))
                    .arg(reader.line())
                    .arg(reader.column());
        return std::nullopt;
    }
}

} // namespace reportviewer
