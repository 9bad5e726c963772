#pragma once
// Unique component names and dotted name paths.
#include "runtime/core/Make.h"

#include <QString>
#include <typeinfo>

namespace rt {
class DisplayObject;
}

namespace ruvo {

class NameUtil {
public:
    // Class name + the next value of the shared counter; "_" between them when
    // the class name ends in a digit (Button1, DropDownListPanel4_12).
    template <class T>
    static QString createUniqueName(const T* object)
    {
        return object ? createUniqueNameForType(typeid(*object)) : QString();
    }
    static QString createUniqueNameForClass(const QString& className);
    // The same for the dynamic type; the type's part of the name is made once per type.
    static QString createUniqueNameForType(const std::type_info& type);

    // Names from the node up to (not including) the stage's own child, joined by ".".
    static QString displayObjectToString(const rt::DisplayObject* node);

    // A text without its package part; for an object, its class name.
    static QString getUnqualifiedClassName(const QString& text);
    template <class T>
    static QString getUnqualifiedClassName(const T* object)
    {
        return object ? rt::className(object) : QString();
    }
};

} // namespace ruvo
