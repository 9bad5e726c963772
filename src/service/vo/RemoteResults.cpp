#include "service/vo/RemoteResults.h"

#include "runtime/amf/Amf3.h"
#include "runtime/files/Zlib.h"
#include "runtime/value/ByteArray.h"
#include "runtime/remoting/Messages.h"
#include "runtime/value/ClassRegistry.h"

rt::Value CompressedResult::get(const QString& name) const
{
    if (name == QLatin1String("data")) return data ? rt::Value(data) : rt::Value::null();
    return rt::Object::get(name);
}

void CompressedResult::set(const QString& name, const rt::Value& value)
{
    if (name == QLatin1String("data")) data = value.asBytes();
    else rt::Object::set(name, value);
}

bool CompressedResult::has(const QString& name) const
{
    return name == QLatin1String("data") || rt::Object::has(name);
}

std::shared_ptr<rt::Object> CompressedResult::clone() const
{
    auto c = std::make_shared<CompressedResult>();
    copyBaseInto(*c);
    c->data = data ? data->clone() : nullptr;
    return c;
}

rt::Value CompressedResult::inflate(qint64 maxBytes) const
{
    if (!data || data->data().isEmpty()) return {};
    auto raw = rt::zlib::inflateRaw(data->data(), -1, maxBytes);
    if (!raw) throw rt::AmfError(QStringLiteral("compressed result is damaged"));
    return rt::amf3Decode(*raw);
}

std::shared_ptr<CompressedResult> CompressedResult::compress(const rt::Value& v)
{
    auto c = std::make_shared<CompressedResult>();
    c->data = rt::ByteArray::make(rt::zlib::deflateRaw(rt::amf3Encode(v)));
    return c;
}

rt::Value ROResult::get(const QString& name) const
{
    if (name == QLatin1String("result")) return result;
    return rt::Object::get(name);
}

void ROResult::set(const QString& name, const rt::Value& value)
{
    if (name == QLatin1String("result")) result = value;
    else rt::Object::set(name, value);
}

bool ROResult::has(const QString& name) const
{
    return name == QLatin1String("result") || rt::Object::has(name);
}

std::shared_ptr<rt::Object> ROResult::clone() const
{
    auto c = std::make_shared<ROResult>();
    copyBaseInto(*c);
    c->result = result.deepCopy();
    return c;
}

rt::Value ROResult::unwrap(const rt::Value& v)
{
    rt::Value inner = v;
    if (auto r = v.as<ROResult>()) inner = r->result;
    if (auto c = inner.as<CompressedResult>()) return c->inflate();
    return inner;
}

void registerServiceAliases()
{
    rt::ClassRegistry::registerClass<CompressedResult>(QString::fromLatin1(CompressedResult::kAlias));
    rt::ClassRegistry::registerClass<ROResult>(QString::fromLatin1(ROResult::kAlias));
    rt::registerMessagingAliases();
}
