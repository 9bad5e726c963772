#pragma once
// A small XML tree for configuration, version and locale files, and its
// writer.

#include <QString>
#include <QVector>
#include <QXmlStreamAttributes>

#include <memory>
#include <optional>

struct XmlNode {
    QString name;          // local name
    QString namespaceUri;
    QXmlStreamAttributes attributes;
    QString text;          // the concatenated character data directly inside
    QVector<std::shared_ptr<XmlNode>> children;

    // First child element of that local name (any namespace), or nullptr.
    const XmlNode* child(const QString& localName) const;
    // First child element of that local name in the node's own namespace.
    const XmlNode* childInOwnNamespace(const QString& localName) const;
    // Text of the child, or the empty text when missing.
    QString childText(const QString& localName) const;
    QString attribute(const QString& name) const { return attributes.value(name).toString(); }

    // Parses a document; nothing when it is not well-formed (error set).
    static std::shared_ptr<XmlNode> parse(const QString& text, QString* error = nullptr);
    // The tree as XML text (no declaration) that parses back to the same
    // tree: each element declares its namespace where it differs from the
    // default namespace around it, attributes keep their namespaces (under
    // prefixes of the writer's own), namespace names are escaped, and
    // carriage returns in text are written as character references. The element's text comes
    // before its children.
    QString toXmlText() const;
};
