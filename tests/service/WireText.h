#pragma once
// Values as the test server received them, in a short form a test compares:
// "s:text", "i:3", "n:2.5", "b:true", "null", "undefined", "d" (a date),
// "o:<alias>", "[...]" for an array; the arguments of one call joined by '|'.

#include "runtime/value/Array.h"
#include "runtime/value/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

inline QString describe(const rt::Value& v)
{
    switch (v.kind()) {
    case rt::Value::Kind::String: return QStringLiteral("s:") + v.asString();
    case rt::Value::Kind::Int: return QStringLiteral("i:") + v.toString();
    case rt::Value::Kind::Number: return QStringLiteral("n:") + v.toString();
    case rt::Value::Kind::Bool: return QStringLiteral("b:") + v.toString();
    case rt::Value::Kind::Null: return QStringLiteral("null");
    case rt::Value::Kind::Undefined: return QStringLiteral("undefined");
    case rt::Value::Kind::Date: return QStringLiteral("d");
    case rt::Value::Kind::Object: return QStringLiteral("o:") + v.asObject()->className();
    case rt::Value::Kind::Array: {
        QStringList parts;
        for (const auto& x : v.asArray()->items()) parts << describe(x);
        return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    default: return QStringLiteral("?");
    }
}

// A call's arguments in order, described and joined by '|'.
inline std::string describeArgs(const std::vector<rt::Value>& args)
{
    QStringList out;
    for (const auto& a : args) out << describe(a);
    return out.join(QLatin1Char('|')).toStdString();
}
