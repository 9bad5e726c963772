#include "util/XmlNode.h"

#include <QXmlStreamReader>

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
    QVector<XmlNode*> stack;
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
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
            stack.back()->text += r.text();
        }
    }
    if (r.hasError() || !root) {
        if (error)
            *error = r.hasError() ? r.errorString() : QStringLiteral("no root element");
        return nullptr;
    }
    return root;
}
