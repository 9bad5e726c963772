#include "runtime/files/Signature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace rt::signature {
namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};

bool isHex(const QByteArray& t)
{
    for (char c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return !t.isEmpty();
}

std::unique_ptr<EVP_PKEY, PkeyFree> loadKey(const QString& text)
{
    const QByteArray t = text.trimmed().toLatin1();
    if (t.startsWith("-----BEGIN")) {
        std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(t.constData(), static_cast<int>(t.size())));
        if (!bio)
            return nullptr;
        std::unique_ptr<EVP_PKEY, PkeyFree> k(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
        if (!k || EVP_PKEY_get_base_id(k.get()) != EVP_PKEY_ED25519)
            return nullptr;
        return k;
    }
    QByteArray raw;
    if (t.size() == 64 && isHex(t))
        raw = QByteArray::fromHex(t);
    else {
        auto r = QByteArray::fromBase64Encoding(t, QByteArray::AbortOnBase64DecodingErrors);
        if (!r)
            return nullptr;
        raw = *r;
    }
    if (raw.size() != 32)
        return nullptr;
    return std::unique_ptr<EVP_PKEY, PkeyFree>(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(raw.constData()), 32));
}

} // namespace

QByteArray decodeSignature(const QByteArray& text)
{
    if (text.size() == 64)
        return text;
    const QByteArray t = text.trimmed();
    if (t.size() == 128 && isHex(t))
        return QByteArray::fromHex(t);
    auto r = QByteArray::fromBase64Encoding(t, QByteArray::AbortOnBase64DecodingErrors);
    return r ? *r : QByteArray();
}

bool verifyEd25519(const QByteArray& data, const QByteArray& signature, const QString& publicKey)
{
    if (signature.size() != 64)
        return false;
    auto key = loadKey(publicKey);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(data.constData()),
                            static_cast<size_t>(data.size())) == 1;
}

} // namespace rt::signature
