#pragma once
// The wrappers of remote results: ROResult carries a result, and a
// CompressedResult found as that result holds it as raw-deflate compressed
// AMF3 bytes. Aliases "com.zarvelle.util.ROResult" and
// "com.zarvelle.util.CompressedResult".

#include "runtime/value/Object.h"

class CompressedResult : public rt::Object {
public:
    static constexpr const char* kAlias = "com.zarvelle.util.CompressedResult";
    std::shared_ptr<rt::ByteArray> data;

    QString className() const override { return QString::fromLatin1(kAlias); }
    QStringList sealedMembers() const override { return {QStringLiteral("data")}; }
    bool isDynamic() const override { return false; }
    rt::Value get(const QString& name) const override;
    void set(const QString& name, const rt::Value& value) override;
    bool has(const QString& name) const override;
    std::shared_ptr<rt::Object> clone() const override;

    // The value inside: `data` inflated (raw deflate) and read as AMF3.
    // Undefined when there is no data; throws rt::AmfError when the data is
    // damaged or the inflated size passes `maxBytes`.
    rt::Value inflate(qint64 maxBytes = 256LL << 20) const;
    // Makes one from a value (tests and the test server).
    static std::shared_ptr<CompressedResult> compress(const rt::Value& v);
};

class ROResult : public rt::Object {
public:
    static constexpr const char* kAlias = "com.zarvelle.util.ROResult";
    rt::Value result;

    QString className() const override { return QString::fromLatin1(kAlias); }
    QStringList sealedMembers() const override { return {QStringLiteral("result")}; }
    bool isDynamic() const override { return false; }
    rt::Value get(const QString& name) const override;
    void set(const QString& name, const rt::Value& value) override;
    bool has(const QString& name) const override;
    std::shared_ptr<rt::Object> clone() const override;

    // The plain answer behind a remote result: an ROResult's result, with a
    // CompressedResult inflated; any other value unchanged.
    static rt::Value unwrap(const rt::Value& v);
};

// Registers the two aliases with rt::ClassRegistry (safe to call again).
void registerServiceAliases();
