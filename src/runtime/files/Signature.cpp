/*
 * Verifies Ed25519 signatures with libcrypto functions looked up at run time. The first check
 * loads the library and fills a table of function pointers, which key parsing, verification and
 * the smart-pointer deleters then share. A failure at any stage, from loading to key parsing, ends
 * as a plain false.
 */
#include "runtime/files/Signature.h"

#include <openssl/evp.h>
#include <openssl/opensslv.h>
#include <openssl/pem.h>

#include <dlfcn.h>

#include <memory>

namespace rt::signature {
namespace {

// The crypto library is loaded at the first check, not linked: a program
// then starts without mapping and relocating it (it is only wanted when a
// downloaded file's signature is checked).
#define POS_STRINGIFY(x) #x
// Needs the second macro: the argument is expanded before POS_STRINGIFY quotes it, so major
// version 3 gives "libcrypto.so.3" and not the macro's name.
#define POS_SONAME(major) "libcrypto.so." POS_STRINGIFY(major)

// The pointer types come from the OpenSSL headers, so calls through the table are type-checked
// like direct ones.
struct Crypto {
    decltype(&BIO_new_mem_buf) bioNewMemBuf = nullptr;
    decltype(&BIO_free) bioFree = nullptr;
    decltype(&PEM_read_bio_PUBKEY) readPubkey = nullptr;
    decltype(&EVP_PKEY_get_base_id) pkeyBaseId = nullptr;
    decltype(&EVP_PKEY_new_raw_public_key) pkeyNewRaw = nullptr;
    decltype(&EVP_PKEY_free) pkeyFree = nullptr;
    decltype(&EVP_MD_CTX_new) mdNew = nullptr;
    decltype(&EVP_MD_CTX_free) mdFree = nullptr;
    decltype(&EVP_DigestVerifyInit) verifyInit = nullptr;
    decltype(&EVP_DigestVerify) verify = nullptr;
};

template <typename F>
bool find(void* library, const char* name, F& f)
{
    // dlsym knows nothing of types: the name must match the field it fills, or the call goes
    // through a wrong signature.
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

// The library's functions, nullptr when it cannot be loaded (then no
// signature verifies).
const Crypto* crypto()
{
    // Runs once, and a failed load is remembered too, so installing the library later has no
    // effect until restart.
    static const std::unique_ptr<Crypto> loaded = []() -> std::unique_ptr<Crypto> {
        // The handle is never closed, since the table points into the library for the rest of the
        // run.
        void* library = dlopen(POS_SONAME(OPENSSL_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        auto c = std::make_unique<Crypto>();
        const bool all = find(library, "BIO_new_mem_buf", c->bioNewMemBuf) && find(library, "BIO_free", c->bioFree) &&
                         find(library, "PEM_read_bio_PUBKEY", c->readPubkey) &&
                         find(library, "EVP_PKEY_get_base_id", c->pkeyBaseId) &&
                         find(library, "EVP_PKEY_new_raw_public_key", c->pkeyNewRaw) &&
                         find(library, "EVP_PKEY_free", c->pkeyFree) && find(library, "EVP_MD_CTX_new", c->mdNew) &&
                         find(library, "EVP_MD_CTX_free", c->mdFree) &&
                         find(library, "EVP_DigestVerifyInit", c->verifyInit) &&
                         find(library, "EVP_DigestVerify", c->verify);
        // One missing function discards the whole table, so users need no null check per function.
        return all ? std::move(c) : nullptr;
    }();
    return loaded.get();
}

// The deleters call crypto() unchecked: unique_ptr skips them for null, and a non-null object can
// only have come from a loaded table.
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { crypto()->pkeyFree(k); }
};
struct MdFree {
    void operator()(EVP_MD_CTX* c) const { crypto()->mdFree(c); }
};
struct BioFree {
    void operator()(BIO* b) const { crypto()->bioFree(b); }
};

bool isHex(const QByteArray& t)
{
    for (char c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return !t.isEmpty();
}

std::unique_ptr<EVP_PKEY, PkeyFree> loadKey(const Crypto& c, const QString& text)
{
    const QByteArray t = text.trimmed().toLatin1();
    if (t.startsWith("-----BEGIN")) {
        // The BIO reads t in place without copying, so t must outlive it.
        std::unique_ptr<BIO, BioFree> bio(c.bioNewMemBuf(t.constData(), static_cast<int>(t.size())));
        if (!bio)
            return nullptr;
        std::unique_ptr<EVP_PKEY, PkeyFree> k(c.readPubkey(bio.get(), nullptr, nullptr, nullptr));
        // A well-formed PEM key of another algorithm is refused here.
        if (!k || c.pkeyBaseId(k.get()) != EVP_PKEY_ED25519)
            return nullptr;
        return k;
    }
    QByteArray raw;
    // Hex is tried first because hex digits are also valid base64: 64 of them would decode to 48
    // bytes and fail the length check.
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
    return std::unique_ptr<EVP_PKEY, PkeyFree>(c.pkeyNewRaw(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(raw.constData()), 32));
}

} // namespace

QByteArray decodeSignature(const QByteArray& text)
{
    // Tested before trimming, as a raw signature may begin or end with bytes that look like white
    // space.
    if (text.size() == 64)
        return text;
    const QByteArray t = text.trimmed();
    if (t.size() == 128 && isHex(t))
        return QByteArray::fromHex(t);
    auto r = QByteArray::fromBase64Encoding(t, QByteArray::AbortOnBase64DecodingErrors);
    // The decoded length is not checked here; verifyEd25519 refuses anything but 64 bytes.
    return r ? *r : QByteArray();
}

bool verifyEd25519(const QByteArray& data, const QByteArray& signature, const QString& publicKey)
{
    if (signature.size() != 64)
        return false;
    const Crypto* c = crypto();
    if (!c)
        return false;
    auto key = loadKey(*c, publicKey);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, MdFree> ctx(c->mdNew());
    // The digest argument must be null, because Ed25519 does its own hashing.
    if (!ctx || c->verifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Compared with 1, since errors may come back as negative values, which would count as true.
    return c->verify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(data.constData()),
                            static_cast<size_t>(data.size())) == 1;
}

} // namespace rt::signature
