#include "ruvo/util/NameUtil.h"

#include "ruvo/core/Internal.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

#include <QStringList>

namespace ruvo {

QString NameUtil::createUniqueNameForClass(const QString& className)
{
    if (className.isNull())
        return QString();
    QString name = getUnqualifiedClassName(className);
    if (!name.isEmpty() && name.back().unicode() >= '0' && name.back().unicode() <= '9')
        name += QLatin1Char('_');
    std::int32_t& counter = internal::instanceCounter();
    ++counter;
    return name + QString::number(counter);
}

QString NameUtil::displayObjectToString(const rt::DisplayObject* node)
{
    QStringList parts;
    for (const rt::DisplayObject* n = node; n; n = n->parent()) {
        const rt::DisplayObjectContainer* parent = n->parent();
        if (parent && dynamic_cast<const rt::Stage*>(parent))
            break;
        parts.prepend(n->name());
    }
    return parts.join(QLatin1Char('.'));
}

QString NameUtil::getUnqualifiedClassName(const QString& text)
{
    qsizetype cut = text.lastIndexOf(QStringLiteral("::"));
    if (cut >= 0)
        return text.mid(cut + 2);
    cut = text.lastIndexOf(QLatin1Char('.'));
    if (cut >= 0)
        return text.mid(cut + 1);
    return text;
}

} // namespace ruvo
