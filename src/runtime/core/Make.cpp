/*
 * Turns a compiler type name into a readable class name by demangling it and cutting the outer
 * namespaces.
 */
#include "runtime/core/Make.h"

#include <cxxabi.h>
#include <cstdlib>

namespace rt {

QString classNameOf(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString full = QString::fromUtf8(status == 0 && demangled ? demangled : type.name());
    // The demangler allocates with malloc; full already holds a copy, and free accepts null.
    std::free(demangled);
    // Strip namespaces of the outermost name only ("a::B<c::D>" -> "B<c::D>").
    int depth = 0;
    int cut = -1;
    for (int i = 0; i < full.size(); ++i) {
        QChar ch = full.at(i);
        if (ch == QLatin1Char('<'))
            ++depth;
        else if (ch == QLatin1Char('>'))
            --depth;
        else if (depth == 0 && ch == QLatin1Char(':') && i + 1 < full.size() && full.at(i + 1) == QLatin1Char(':'))
            cut = i + 1;
    }
    // cut is the second colon: for "rt::Sprite" it is 3, so the name starts at 4.
    return cut >= 0 ? full.mid(cut + 1) : full;
}

} // namespace rt
