/*
 * Moves a parameter map into a report: values are set on variables of the same name, and the text
 * of one chosen variable comes back with its placeholders filled in. The map is first flattened
 * into a list of pairs, which serves both the lookup by variable name and the SQL writing. Only
 * the returned text carries the literals; the variable keeps its placeholders, so it can be filled
 * again with other values.
 */
#include "reportviewer/ReportParameters.h"

#include "reportviewer/ReportValues.h"

#include "runtime/sql/SqlText.h"
#include "runtime/value/Object.h"

#include <algorithm>

namespace reportviewer {

// Sealed members come before dynamic ones. The order matters where a name occurs twice, because
// both users of the list take the first match.
std::vector<std::pair<QString, rt::Value>> parameterEntries(const rt::Value& map)
{
    std::vector<std::pair<QString, rt::Value>> out;
    const auto o = map.asObject();
    if (!o)
        return out;
    for (const QString& name : o->sealedMembers())
        out.emplace_back(name, o->get(name));
    for (const auto& [name, value] : o->dynamicMembers())
        out.emplace_back(name, value);
    return out;
}

namespace {
QString literalOf(const rt::Value& v)
{
    // The bare word, not a quoted literal, so that SQL reads it as NULL and not as a text.
    if (v.isNullOrUndefined())
        return QStringLiteral("null");
    return SqlText::literal(sqlValueText(v));
}
} // namespace

QString writeParameters(const QString& sql, const std::vector<std::pair<QString, rt::Value>>& params)
{
    static const QString open = QStringLiteral("$P{");
    if (params.empty() || !sql.contains(open))
        return sql;
    // literals made once each; the longest name wins where two match
    std::vector<std::pair<QString, QString>> placeholders;   // (placeholder, literal)
    // Each parameter's literal is made here, used or not, so a value that no literal can hold
    // throws even when its placeholder is not in the text.
    for (const auto& [name, value] : params)
        placeholders.emplace_back(open + name + QLatin1Char('}'), literalOf(value));
    // Two placeholders can match at one spot only if a name contains a closing brace: for
    // "$P{a}b}" both "a" and "a}b" match, and the longer one has to be tried first.
    std::stable_sort(placeholders.begin(), placeholders.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    QString out;
    out.reserve(sql.size() + 16);
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = sql.indexOf(open, from);
        if (at < 0)
            break;
        const QStringView rest = QStringView(sql).mid(at);
        const auto hit = std::find_if(placeholders.begin(), placeholders.end(),
                                      [&](const auto& p) { return rest.startsWith(p.first); });
        // An unknown placeholder stays as written. Only its opening is copied before the search
        // goes on: with x null and y not given, "$P{x}, $P{y}" becomes "null, $P{y}".
        if (hit == placeholders.end()) {
            out += QStringView(sql).mid(from, at + open.size() - from);
            from = at + open.size();
            continue;
        }
        out += QStringView(sql).mid(from, at - from);
        out += hit->second;
        // Continues behind the placeholder in the source text, so a value that itself contains
        // "$P{" is never expanded.
        from = at + hit->first.size();
    }
    out += QStringView(sql).mid(from);
    return out;
}

QString applyParameters(Report& report, const rt::Value& map, const QString& sqlVariable)
{
    const auto params = parameterEntries(map);
    const auto find = [&](const QString& name) -> const rt::Value* {
        for (const auto& p : params)
            if (p.first == name)
                return &p.second;
        return nullptr;
    };
    QString result;
    for (Variable& v : report.variables()) {
        if (const rt::Value* given = find(v.name)) {
            // A date is converted only for the two time kinds. The SQL text still gets the date
            // from the map, whatever the variable's kind.
            if (given->isDate()) {
                const QDateTime local = given->asDate().toLocalTime();
                if (v.kind == VariableKind::DateTime)
                    v.value = makeDateTime(local);
                else if (v.kind == VariableKind::TimeSpan)
                    v.value = makeTimeSpan(double(local.toMSecsSinceEpoch()));
                // any other kind keeps its template value
            } else if (given->isNullOrUndefined()) {
                v.value = rt::Value::null();
            } else {
                v.value = *given;
            }
        }
        // Tested after the assignment above, so SQL text supplied by the map itself is the text
        // that gets filled in.
        if (v.name == sqlVariable) {
            const QString text = v.value.isNullOrUndefined() ? QString() : v.value.toString();
            result = text.isEmpty() ? QString() : writeParameters(text, params);
        }
    }
    return result;
}

} // namespace reportviewer
