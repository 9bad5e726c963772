/*
 * Builds a tree of nodes from XML text, looks up children by name and turns a tree back into text.
 * While parsing, a stack holds the path of open elements, and each new node is owned by its
 * parent, or by root at the top. Writing recurses through writeNode, which hands each child the
 * default namespace in force around it, so a declaration appears just where the namespace changes.
 */
#include "runtime/xml/XmlNode.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// The returned pointer is borrowed and stays valid only while the tree still holds that child.
const XmlNode* XmlNode::child(const QString& localName) const
{
    for (const auto& c : children)
        if (c->name == localName)
            return c.get();
    return nullptr;
}

const XmlNode* XmlNode::childInOwnNamespace(const QString& localName) const
{
    for (const auto& c : children)
        if (c->name == localName && c->namespaceUri == namespaceUri)
            return c.get();
    return nullptr;
}

QString XmlNode::childText(const QString& localName) const
{
    const XmlNode* c = child(localName);
    return c ? c->text : QStringLiteral("");
}

std::shared_ptr<XmlNode> XmlNode::parse(const QString& text, QString* error)
{
    QXmlStreamReader r(text);
    std::shared_ptr<XmlNode> root;
    // Raw pointers are enough, since root or a parent's children list owns each node; the back is
    // the innermost open element.
    QVector<XmlNode*> stack;
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            // 64 levels pass and the 65th is refused, which also bounds writeNode's recursion over
            // a parsed tree.
            if (++depth > 64) {
                if (error)
                    *error = QStringLiteral("nesting too deep");
                return nullptr;
            }
            auto n = std::make_shared<XmlNode>();
            n->name = r.name().toString();
            n->namespaceUri = r.namespaceUri().toString();
            n->attributes = r.attributes();
            if (stack.isEmpty()) {
                if (root) {
                    if (error)
                        *error = QStringLiteral("more than one root element");
                    return nullptr;
                }
                root = n;
            } else {
                stack.back()->children.push_back(n);
            }
            stack.push_back(n.get());
        } else if (r.isEndElement()) {
            --depth;
            if (!stack.isEmpty())
                stack.pop_back();
        } else if (r.isCharacters() && !stack.isEmpty()) {
            // Text before and after a child joins up: "a", a child, then "c" leaves "ac".
            // Whitespace between children is kept too.
            stack.back()->text += r.text();
        }
    }
    // A reader error also ends the loop, so a partly built root has to be dropped here.
    if (r.hasError() || !root) {
        if (error)
            *error = r.hasError() ? r.errorString() : QStringLiteral("no root element");
        return nullptr;
    }
    return root;
}

namespace {

bool isNamespaceDeclaration(const QXmlStreamAttribute& a)
{
    return a.qualifiedName() == QLatin1String("xmlns") || a.prefix() == QLatin1String("xmlns");
}

// Character data; a raw CR would read back as LF, so it goes as "&#13;".
void writeText(QXmlStreamWriter& w, const QString& text)
{
    // from is the start of the text not yet written. For "a\rb" the output is a, the reference,
    // then b; adjacent CRs write no empty run between them.
    qsizetype from = 0;
    for (qsizetype cr = text.indexOf(QLatin1Char('\r')); cr >= 0; cr = text.indexOf(QLatin1Char('\r'), from)) {
        if (cr > from)
            w.writeCharacters(text.mid(from, cr - from));
        w.writeEntityReference(QStringLiteral("#13"));
        from = cr + 1;
    }
    if (from < text.size())
        w.writeCharacters(text.mid(from));
}

const QString& xmlNamespace()
{
    static const QString ns = QStringLiteral("http://www.w3.org/XML/1998/namespace");
    return ns;
}

// Namespace declarations are written as plain attributes, so that their
// values are escaped like any other (the stream writer's own declarations
// are not). `inScope` is the default namespace around the element.
void writeNode(QXmlStreamWriter& w, const XmlNode& n, const QString& inScope)
{
    const bool xmlPrefixed = n.namespaceUri == xmlNamespace(); // xml:name, never declared
    w.writeStartElement(xmlPrefixed ? QStringLiteral("xml:") + n.name : n.name);
    QString defaultNs = inScope;
    // A node without a namespace inside a default one gets an empty xmlns, which cancels the outer
    // default for it and its children.
    if (!xmlPrefixed && n.namespaceUri != inScope) {
        w.writeAttribute(QStringLiteral("xmlns"), n.namespaceUri);
        defaultNs = n.namespaceUri;
    }
    QHash<QString, QString> prefixes; // namespace -> prefix declared on this element
    for (const auto& a : n.attributes) {
        // Declarations are generated here as needed, so writing a stored one as well could repeat
        // xmlns on the same tag.
        if (isNamespaceDeclaration(a))
            continue;
        const QString ns = a.namespaceUri().toString();
        QString name = a.name().toString();
        if (ns == xmlNamespace()) {
            name = QStringLiteral("xml:") + name;
        } else if (!ns.isEmpty()) {
            // A default namespace does not apply to attributes, so each namespace needs a prefix.
            // The lookup inserts the entry before size() is read: the first namespace gets p0, the
            // second p1, and a repeated one reuses its prefix.
            QString& prefix = prefixes[ns];
            if (prefix.isEmpty()) {
                prefix = QStringLiteral("p%1").arg(prefixes.size() - 1);
                w.writeAttribute(QStringLiteral("xmlns:") + prefix, ns);
            }
            name = prefix + QLatin1Char(':') + name;
        }
        w.writeAttribute(name, a.value().toString());
    }
    if (!n.text.isEmpty())
        writeText(w, n.text);
    for (const auto& c : n.children)
        if (c)
            writeNode(w, *c, defaultNs);
    w.writeEndElement();
}

} // namespace

QString XmlNode::toXmlText() const
{
    QString out;
    QXmlStreamWriter w(&out);
    writeNode(w, *this, QString());
    return out;
}
