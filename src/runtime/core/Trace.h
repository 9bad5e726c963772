#pragma once
// Debug output. Goes to stderr unless a sink is installed (tests capture it).
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>

namespace rt {

using TraceSink = std::function<void(const QString& line)>;

// Writes one line. Several arguments are joined with a space.
void trace(const QString& line);

namespace detail {
inline QString traceText(const QString& s) { return s; }
inline QString traceText(const char* s) { return QString::fromUtf8(s); }
inline QString traceText(QChar c) { return QString(c); }
inline QString traceText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
QString traceNumber(double d);
template <class T>
QString traceText(const T& v)
{
    if constexpr (std::is_integral_v<T>)
        return QString::number(v);
    else if constexpr (std::is_floating_point_v<T>)
        return traceNumber(static_cast<double>(v));
    else
        return v.toString();
}
} // namespace detail

template <class A, class B, class... Rest>
void trace(const A& a, const B& b, const Rest&... rest)
{
    QString line = detail::traceText(a);
    line += QLatin1Char(' ');
    line += detail::traceText(b);
    ((line += QLatin1Char(' '), line += detail::traceText(rest)), ...);
    trace(line);
}

// Replaces the destination of trace lines; an empty sink restores stderr.
void setTraceSink(TraceSink sink);
// Switches the output off (lines are dropped) or on; on by default.
void setTraceEnabled(bool on);
bool traceEnabled();
// Restores the defaults: stderr, enabled.
void resetTrace();

// Collects the trace lines written during its lifetime (restores the previous sink after).
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    const QStringList& lines() const { return lines_; }
    bool contains(const QString& part) const;
    void clear() { lines_.clear(); }

private:
    QStringList lines_;
    TraceSink previous_;
    bool previousEnabled_ = true;
};

} // namespace rt
