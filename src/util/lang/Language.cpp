/*
 * Finds a locale in the list file, reads its text file, and either hands the document to
 * LangResource or writes it back with edited texts. A lookup runs from getLanguageXml() through
 * getLocales() and getLocale() to getLocaleXml(), parsing the files anew on each call. Missing or
 * unreadable files travel up this path as null, while malformed XML leaves readXml() as an
 * exception that the methods here do not catch. The locale chain is the state kept between calls;
 * changing it loads nothing until load() is called.
 */
#include "util/lang/Language.h"

#include "runtime/files/Files.h"
#include "util/lang/LangCustomUtil.h"
#include "util/lang/LangResource.h"
#include "util/update/ResourceLoadUtil.h"

#include <QRegularExpression>

namespace {
QStringList& chain()
{
    static QStringList c{QStringLiteral("zh_CN")};
    return c;
}

std::shared_ptr<XmlNode> readXml(const QString& path)
{
    if (path.isEmpty() || !rt::files::isFile(path))
        return nullptr;
    auto text = rt::files::readText(path);
    if (!text)
        return nullptr;
    QString error;
    auto doc = XmlNode::parse(*text, &error);
    // Unlike a missing file, broken XML throws std::runtime_error, so callers of load(),
    // saveLocales() and the getters must be ready for it.
    if (!doc)
        throw std::runtime_error(("not well-formed XML: " + path + ": " + error).toStdString());
    return doc;
}

} // namespace

QString Language::currentLocale()
{
    // An empty chain is accepted by setLocaleChain(), so first() needs this guard.
    return chain().isEmpty() ? QStringLiteral("zh_CN") : chain().first();
}

void Language::setLocaleChain(const QStringList& c)
{
    chain() = c;
}

bool Language::isSafeCode(const QString& code)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_]+")));
    return re.match(code).hasMatch();
}

bool Language::isSafeFileName(const QString& name)
{
    // Allows one optional extension and no path separator: "zh_CN.xml" matches, "../zh_CN.xml"
    // does not.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_]+(\\.[A-Za-z0-9_]+)?")));
    return re.match(name).hasMatch();
}

QString Language::toXmlText(const XmlNode& node)
{
    return node.toXmlText();
}

std::shared_ptr<XmlNode> Language::getLanguageXml()
{
    return readXml(ResourceLoadUtil::getInstance().getFile(QStringLiteral("Language.xml")));
}

std::shared_ptr<QVector<std::shared_ptr<Locale>>> Language::getLocales()
{
    auto doc = getLanguageXml();
    // Null means the list could not be read; a readable list without locale elements gives an
    // empty vector instead.
    if (!doc)
        return nullptr;
    auto out = std::make_shared<QVector<std::shared_ptr<Locale>>>();
    for (const auto& c : doc->children) {
        if (!c || c->name != QLatin1String("locale"))
            continue;
        auto l = std::make_shared<Locale>();
        l->code = c->attribute(QStringLiteral("code"));
        l->label = c->attribute(QStringLiteral("label"));
        l->path = c->attribute(QStringLiteral("path"));
        out->push_back(l);
    }
    return out;
}

std::shared_ptr<Locale> Language::getLocale(const QString& code)
{
    auto all = getLocales();
    if (!all)
        return nullptr;
    // When two entries share a code, the first in file order is used.
    for (const auto& l : *all)
        if (l->code == code)
            return l;
    return nullptr;
}

std::shared_ptr<LocaleXml> Language::getLocaleXml(const std::shared_ptr<Locale>& locale)
{
    // The path comes from the list file, so it is checked before it is used to find a file.
    if (!locale || !isSafeFileName(locale->path))
        return nullptr;
    auto doc = readXml(ResourceLoadUtil::getInstance().getFile(locale->path));
    if (!doc)
        return nullptr;
    auto lx = std::make_shared<LocaleXml>();
    lx->locale = locale;
    lx->xml = doc;
    return lx;
}

QVector<std::shared_ptr<LocaleXml>> Language::getLocaleXmls()
{
    QVector<std::shared_ptr<LocaleXml>> out;
    if (auto all = getLocales())
        for (const auto& l : *all)
            if (auto lx = getLocaleXml(l))
                out.push_back(lx);
    return out;
}

std::shared_ptr<LocaleXml> Language::getCurrentLocaleXml()
{
    return getLocaleXml(getLocale(currentLocale()));
}

QString Language::getCurrentLocaleValue(const QString& name)
{
    auto lx = getCurrentLocaleXml();
    // A null string means the locale's document is not available; a missing element in an
    // available document gives "".
    if (!lx || !lx->xml)
        return QString();
    const XmlNode* n = lx->xml->childInOwnNamespace(name);
    return n ? n->text : QStringLiteral("");
}

bool Language::load(const QString& localeCode)
{
    // An explicit code is loaded without changing the chain, so currentLocale() keeps its answer.
    const QString code = localeCode.isEmpty() ? currentLocale() : localeCode;
    auto lx = getLocaleXml(getLocale(code));
    if (!lx)
        return false;
    LangResource::init(lx->xml);
    // Must follow LangResource::init(), which clears the custom layer. The refresh may finish
    // after load() has returned true.
    LangCustomUtil::init(code);
    return true;
}

bool Language::saveLocale(const QString& code, const QString& key, const QString& keyValue)
{
    return saveLocales(code, {LocaleKeyValue{key, keyValue}});
}

bool Language::saveLocales(const QString& code, const QVector<LocaleKeyValue>& keyValues)
{
    if (code.isEmpty())
        return false;
    auto locale = getLocale(code);
    if (!locale || !isSafeFileName(locale->path))
        return false;
    const QString path = ResourceLoadUtil::getInstance().getFile(locale->path);
    // Edits go into a freshly parsed copy; the running text table keeps its old texts until the
    // locale is loaded again.
    auto doc = readXml(path);
    if (!doc)
        return false;
    static const QRegularExpression name(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_.-]*")));
    for (const auto& kv : keyValues) {
        // A refused key is skipped and the others are still saved, so true does not mean that
        // every pair was written.
        if (!name.match(kv.key).hasMatch())
            continue; // not an element name: would corrupt the file
        auto node = std::make_shared<XmlNode>();
        node->name = kv.key;
        node->namespaceUri = doc->namespaceUri;
        node->text = kv.keyvalue;
        bool replaced = false;
        for (auto& c : doc->children)
            if (c && c->name == kv.key && c->namespaceUri == doc->namespaceUri) {
                // The whole element is exchanged, so attributes and children of the old one are
                // gone. If a key occurs twice in keyValues, the later text replaces the earlier.
                c = node;
                replaced = true;
                break;
            }
        if (!replaced)
            doc->children.push_back(node);
    }
    // toXmlText() gives no declaration, so it is put in front here.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n") + toXmlText(*doc);
    return rt::files::writeAll(path, text.toUtf8());
}

bool Language::isChinese()
{
    // Only the exact code counts: "zh_TW" is not Chinese here and makes descriptField() choose
    // "descriptEn".
    return currentLocale() == QLatin1String("zh_CN");
}

QString Language::getMessage(const QString& msg, const QStringList& values)
{
    if (msg.isEmpty())
        return msg;
    QString out = msg;
    // "{0}/{1}" with the values "3" and "8" becomes "3/8"; with "3" alone it becomes "3/{1}", as a
    // placeholder without a value stays.
    for (int i = 0; i < values.size(); ++i)
        out.replace(QLatin1Char('{') + QString::number(i) + QLatin1Char('}'), values.at(i));
    return out;
}

QString Language::descriptField()
{
    return isChinese() ? QString::fromLatin1(DESCRIPT) : QString::fromLatin1(DESCRIPT_EN);
}

void Language::reset()
{
    chain() = QStringList{QStringLiteral("zh_CN")};
}
