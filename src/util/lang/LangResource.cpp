/*
 * Keeps two parsed documents and answers a key from the custom one before the main one. Loading a
 * locale has to call init() first and initCustom() afterwards, because init() clears the custom
 * layer.
 */
#include "util/lang/LangResource.h"

namespace {
std::shared_ptr<XmlNode>& mainDoc()
{
    static std::shared_ptr<XmlNode> d;
    return d;
}
std::shared_ptr<XmlNode>& customDoc()
{
    static std::shared_ptr<XmlNode> d;
    return d;
}
// The text of the root's child `key` in the root's own namespace; null when absent.
QString lookup(const std::shared_ptr<XmlNode>& doc, const QString& key)
{
    // A null result means the key is absent, "" means it is present without text; the first
    // matching child wins.
    if (!doc)
        return QString();
    for (const auto& c : doc->children)
        if (c && c->name == key && c->namespaceUri == doc->namespaceUri)
            return c->text.isNull() ? QStringLiteral("") : c->text;
    return QString();
}
} // namespace

void LangResource::init(std::shared_ptr<XmlNode> xml)
{
    mainDoc() = std::move(xml);
    customDoc().reset();
}

void LangResource::initCustom(std::shared_ptr<XmlNode> xml)
{
    customDoc() = std::move(xml);
}

QString LangResource::getVal(const QString& key)
{
    // Custom texts alone are not served: without a main document the answer is "".
    if (!mainDoc())
        return QStringLiteral("");
    const QString custom = lookup(customDoc(), key);
    // An empty custom text counts as not customised, so the main text shows through.
    if (!custom.isEmpty())
        return custom;
    const QString v = lookup(mainDoc(), key);
    return v.isNull() ? QStringLiteral("") : v;
}

void LangResource::reset()
{
    mainDoc().reset();
    customDoc().reset();
}
