/*
 * Builds unique component names from a class name and a shared counter, and dotted paths from the
 * display tree. Both naming routes use namePrefix and numbered, so they draw from one number
 * sequence.
 */
#include "ruvo/util/NameUtil.h"

#include "ruvo/core/Internal.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

#include <QStringList>
#include <typeindex>
#include <unordered_map>

namespace ruvo {

namespace {
// The class part of a unique name: the unqualified name, with "_" when it ends in a digit.
QString namePrefix(const QString& className)
{
    // The underscore keeps the class's own digit apart from the counter: Panel4 with 12 gives
    // Panel4_12, not Panel412.
    QString name = NameUtil::getUnqualifiedClassName(className);
    if (!name.isEmpty() && name.back().unicode() >= '0' && name.back().unicode() <= '9')
        name += QLatin1Char('_');
    return name;
}

QString numbered(const QString& prefix)
{
    std::int32_t& counter = internal::instanceCounter();
    // Counts up before use, so a counter at 6 yields 7.
    ++counter;
    return prefix + QString::number(counter);
}
} // namespace

QString NameUtil::createUniqueNameForClass(const QString& className)
{
    // A null name returns null and uses up no number.
    if (className.isNull())
        return QString();
    return numbered(namePrefix(className));
}

QString NameUtil::createUniqueNameForType(const std::type_info& type)
{
    // every component asks this once when made: the demangling is done once per type
    static std::unordered_map<std::type_index, QString> prefixes;
    auto it = prefixes.find(std::type_index(type));
    if (it == prefixes.end())
        it = prefixes.emplace(std::type_index(type), namePrefix(rt::classNameOf(type))).first;
    return numbered(it->second);
}

QString NameUtil::displayObjectToString(const rt::DisplayObject* node)
{
    QStringList parts;
    for (const rt::DisplayObject* n = node; n; n = n->parent()) {
        const rt::DisplayObjectContainer* parent = n->parent();
        // Stops before adding the stage's child: stage, app, group, button gives "group.button". A
        // detached tree is followed to its root.
        if (parent && dynamic_cast<const rt::Stage*>(parent))
            break;
        parts.prepend(n->name());
    }
    return parts.join(QLatin1Char('.'));
}

QString NameUtil::getUnqualifiedClassName(const QString& text)
{
    // "::" is tried before the dot, so "a.b::C" gives "C".
    qsizetype cut = text.lastIndexOf(QStringLiteral("::"));
    if (cut >= 0)
        return text.mid(cut + 2);
    cut = text.lastIndexOf(QLatin1Char('.'));
    if (cut >= 0)
        return text.mid(cut + 1);
    return text;
}

} // namespace ruvo
