#pragma once
// The public fields and operations of a form or dialog by their names, for
// openers that reach it through the screen registry (IOpenerFields): each
// class declares them once, in its constructor.
//
//   m_opener.field("accnt", [this](const rt::Value& v) { accnt = OpenerFieldTable::textOf(v); });
//   m_opener.operation("getCondDate", [this] { getCondDate(); });

#include "runtime/value/Value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace views {

class OpenerFieldTable {
public:
    void field(const QString& name, std::function<void(const rt::Value&)> set) { m_fields[name] = std::move(set); }
    // A text field stored as the value's text.
    void text(const QString& name, QString* target)
    {
        m_fields[name] = [target](const rt::Value& v) { *target = textOf(v); };
    }
    void operation(const QString& name, std::function<void()> run) { m_operations[name] = std::move(run); }

    // false when there is no field (operation) of that name
    bool set(const QString& name, const rt::Value& value) const;
    bool run(const QString& name) const;

    // The text of an opener's value ("" for null or undefined).
    static QString textOf(const rt::Value& v);
    // The texts of an opener's list value.
    static QStringList textsOf(const rt::Value& v);

private:
    std::map<QString, std::function<void(const rt::Value&)>> m_fields;
    std::map<QString, std::function<void()>> m_operations;
};

} // namespace views
