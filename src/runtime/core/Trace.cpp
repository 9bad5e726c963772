#include "runtime/core/Trace.h"

#include <QLocale>
#include <cmath>
#include <cstdio>

namespace rt {

namespace {
struct TraceState {
    TraceSink sink;
    bool enabled = true;
};
TraceState& state()
{
    static TraceState& s = *new TraceState;   // outlives every static that traces
    return s;
}
} // namespace

namespace detail {
QString traceNumber(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(static_cast<qint64>(d));
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}
} // namespace detail

void trace(const QString& line)
{
    auto& s = state();
    if (!s.enabled)
        return;
    if (s.sink) {
        s.sink(line);
        return;
    }
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

void setTraceSink(TraceSink sink) { state().sink = std::move(sink); }
void setTraceEnabled(bool on) { state().enabled = on; }
bool traceEnabled() { return state().enabled; }
void resetTrace()
{
    state().sink = nullptr;
    state().enabled = true;
}

TraceCapture::TraceCapture()
    : previous_(state().sink)
    , previousEnabled_(state().enabled)
{
    state().enabled = true;
    state().sink = [this](const QString& line) { lines_.append(line); };
}

TraceCapture::~TraceCapture()
{
    state().sink = previous_;
    state().enabled = previousEnabled_;
}

bool TraceCapture::contains(const QString& part) const
{
    for (const auto& l : lines_)
        if (l.contains(part))
            return true;
    return false;
}

} // namespace rt
