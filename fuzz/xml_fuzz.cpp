// Feeds arbitrary text to the XML reader of the configuration, language,
// locale and asset-list files. Whatever parses must write out (as a locale
// file is saved) and parse again to the same tree: names, namespaces,
// attributes with their namespaces, texts and children.

#include "FuzzCheck.h"

#include "util/XmlNode.h"

#include <QSet>
#include <QString>

#include <cstdint>

namespace {


QSet<QString> attributeSet(const XmlNode& n)
{
    QSet<QString> out;
    for (const auto& a : n.attributes)
        out.insert(a.namespaceUri().toString() + QChar(0) + a.name().toString() + QChar(0) + a.value().toString());
    return out;
}

bool sameTree(const XmlNode& a, const XmlNode& b)
{
    if (a.name != b.name || a.namespaceUri != b.namespaceUri || a.text != b.text ||
        a.children.size() != b.children.size() || attributeSet(a) != attributeSet(b))
        return false;
    for (qsizetype i = 0; i < a.children.size(); ++i)
        if (!sameTree(*a.children[i], *b.children[i]))
            return false;
    return true;
}

void lookups(const XmlNode& n)
{
    for (const auto& c : n.children) {
        (void)n.child(c->name);
        (void)n.childInOwnNamespace(c->name);
        (void)n.childText(c->name);
    }
    for (const auto& a : n.attributes)
        (void)n.attribute(a.name().toString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto doc = XmlNode::parse(text, &error);
    if (!doc) {
        fuzz::check(!error.isEmpty(), "xml_fuzz", "a refused document names no error");
        return 0;
    }
    lookups(*doc);
    const QString written = doc->toXmlText();
    QString again;
    const auto back = XmlNode::parse(written, &again);
    if (!back)
        std::fprintf(stderr, "written: %s\nerror: %s\n", qPrintable(written), qPrintable(again));
    fuzz::check(back != nullptr, "xml_fuzz", "the written document does not parse");
    if (!sameTree(*doc, *back))
        std::fprintf(stderr, "written: %s\n", qPrintable(written));
    fuzz::check(sameTree(*doc, *back), "xml_fuzz", "the tree changed across write and parse");
    fuzz::check(back->toXmlText() == written, "xml_fuzz", "writing the same tree twice differs");
    return 0;
}
