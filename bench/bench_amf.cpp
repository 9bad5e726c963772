// AMF3 decode and encode of 20,000 typed menu items (~40 fields each), beside
// Qt's JSON reader and writer on the same list in JSON form as a baseline.

#include "MenuItems.h"

#include "runtime/amf/Amf3.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

constexpr int kItems = 20000;

const QByteArray& amfBytes()
{
    static const QByteArray bytes = [] {
        const rt::Value list = menubench::menuList(kItems);
        return rt::amf3Encode(list);
    }();
    return bytes;
}

QJsonValue toJson(const rt::Value& v)
{
    switch (v.kind()) {
    case rt::Value::Kind::Int: return v.asInt();
    case rt::Value::Kind::Number: return v.asNumber();
    case rt::Value::Kind::String: return v.asString();
    case rt::Value::Kind::Date: return v.dateMs();
    case rt::Value::Kind::Bool: return v.asBool();
    case rt::Value::Kind::Array: {
        QJsonArray a;
        for (const rt::Value& it : v.asArray()->items()) a.append(toJson(it));
        return a;
    }
    case rt::Value::Kind::Object: {
        QJsonObject o;
        auto obj = v.asObject();
        for (const QString& n : obj->sealedMembers()) o[n] = toJson(obj->get(n));
        return o;
    }
    default: return QJsonValue::Null;
    }
}

const QByteArray& jsonBytes()
{
    static const QByteArray bytes = QJsonDocument(toJson(menubench::menuList(kItems)).toArray()).toJson(QJsonDocument::Compact);
    return bytes;
}

void BM_Amf3Decode(benchmark::State& state)
{
    const QByteArray& data = amfBytes();
    for (auto _ : state) {
        rt::Value v = rt::amf3Decode(data);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * data.size());
    state.counters["items"] = kItems;
}
BENCHMARK(BM_Amf3Decode)->Unit(benchmark::kMillisecond);

void BM_Amf3Encode(benchmark::State& state)
{
    const rt::Value list = rt::amf3Decode(amfBytes());
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray out = rt::amf3Encode(list);
        size = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}
BENCHMARK(BM_Amf3Encode)->Unit(benchmark::kMillisecond);

// Baseline: the same list as JSON through Qt's parser and writer.
void BM_BaselineQtJsonParse(benchmark::State& state)
{
    const QByteArray& data = jsonBytes();
    for (auto _ : state) {
        QJsonDocument d = QJsonDocument::fromJson(data);
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * data.size());
}
BENCHMARK(BM_BaselineQtJsonParse)->Unit(benchmark::kMillisecond);

void BM_BaselineQtJsonWrite(benchmark::State& state)
{
    const QJsonDocument d = QJsonDocument::fromJson(jsonBytes());
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray out = d.toJson(QJsonDocument::Compact);
        size = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}
BENCHMARK(BM_BaselineQtJsonWrite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
