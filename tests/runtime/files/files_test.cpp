/*
 * Checks archives, compression, path joining, signatures and the starting of outside programs,
 * mostly by pairing one accepted input with several damaged or forbidden ones. Refusals are
 * expected as an empty optional or false. The archive, compression and signature tests make their
 * own valid data first and then alter it, so a refusal can be traced to that one change. The
 * process tests replace the opener or starter with a recording function, so nothing is really
 * launched, and put it back at the end.
 */
#include "runtime/files/Files.h"
#include "runtime/files/Signature.h"
#include "runtime/files/Zip.h"
#include "runtime/files/Zlib.h"
#include "runtime/process/Process.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <openssl/evp.h>

namespace {

// The third argument false stores an entry without deflating it; the first entry is left at the
// default. Entries come back in the order they were added, and a name ending in a slash reads as a
// folder.
TEST(Zip, RoundTripOfStoredAndDeflatedEntries)
{
    rt::ZipWriter w;
    w.add("assets/a.txt", QByteArray(5000, 'a'));
    w.add("assets/中文.txt", "hello", false);
    w.add("assets/dir/", {}, false);
    rt::ZipReader r;
    ASSERT_TRUE(r.open(w.finish()));
    ASSERT_EQ(r.entries().size(), 3);
    EXPECT_EQ(r.read(r.entries()[0]).value(), QByteArray(5000, 'a'));
    EXPECT_EQ(r.entries()[1].name, QString("assets/中文.txt"));
    EXPECT_EQ(r.read(r.entries()[1]).value(), QByteArray("hello"));
    EXPECT_TRUE(r.entries()[2].isDir());
}

TEST(Zip, DamagedArchivesAreRefused)
{
    rt::ZipWriter w;
    w.add("a", QByteArray(100, 'x'));
    QByteArray z = w.finish();
    rt::ZipReader r;
    EXPECT_FALSE(r.open("PK nonsense"));
    // A zip keeps its directory at the end, so losing the last 30 bytes already makes open() fail.
    EXPECT_FALSE(r.open(z.left(z.size() - 30)));
    QByteArray corrupt = z;
    // The data starts at offset 31, so this flips bits in its second byte. The directory is
    // untouched: open() still succeeds and the damage shows only in read().
    corrupt[32] = char(corrupt[32] ^ 0x55); // inside the compressed data (header 30 + name 1)
    ASSERT_TRUE(r.open(corrupt));
    EXPECT_FALSE(r.read(r.entries()[0]).has_value());
}

TEST(Zlib, InflateRefusesDamageAndOversize)
{
    const QByteArray data(100000, 'z');
    const QByteArray z = rt::zlib::deflate(data);
    EXPECT_EQ(rt::zlib::inflate(z).value(), data);
    EXPECT_FALSE(rt::zlib::inflate(z.left(z.size() / 2)).has_value());
    // The second argument limits the output: the same stream that inflates to 100,000 bytes above
    // is refused at 1,000.
    EXPECT_FALSE(rt::zlib::inflate(z, 1000).has_value());
    EXPECT_FALSE(rt::zlib::inflate("not zlib").has_value());
}

struct JoinCase {
    const char* rel;
    bool ok;
};

// A path may go down and may contain "./", but "sub/../../a" climbs one level more than it
// descends and is refused. Backslashes count as separators too, and a drive letter is refused like
// a leading slash.
TEST(Files, SafeJoinKeepsPathsInsideTheBase)
{
    const JoinCase cases[] = {
        {"a.png", true},        {"sub/a.png", true},      {"./a.png", true},
        {"../a.png", false},    {"sub/../../a", false},   {"/etc/passwd", false},
        {"\\win\\x", false},    {"C:/x", false},          {"..", false},
        {"", false},            {"sub\\..\\..\\x", false},
    };
    for (const auto& c : cases) {
        auto r = rt::files::safeJoin("/base/dir", QString::fromUtf8(c.rel));
        EXPECT_EQ(r.has_value(), c.ok) << c.rel;
        if (r) {
            // The closing slash matters: without it a neighbour such as /base/dirx would also
            // match.
            EXPECT_TRUE(r->startsWith("/base/dir/")) << c.rel;
        }
    }
    // The null character is joined in as a QChar, since a C string literal would end at it.
    EXPECT_FALSE(rt::files::safeJoin("/base", QString("a") + QChar(0) + "b").has_value());
}

TEST(Signature, Ed25519ChecksAgainstTheKey)
{
    EVP_PKEY* key = nullptr;
    EVP_PKEY_CTX* kctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    ASSERT_EQ(EVP_PKEY_keygen_init(kctx), 1);
    ASSERT_EQ(EVP_PKEY_keygen(kctx, &key), 1);
    EVP_PKEY_CTX_free(kctx);
    unsigned char pub[32];
    size_t publen = sizeof pub;
    ASSERT_EQ(EVP_PKEY_get_raw_public_key(key, pub, &publen), 1);
    const QByteArray data("installer bytes");
    unsigned char sig[64];
    size_t siglen = sizeof sig;
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    // The digest argument is null because Ed25519 does its own hashing; OpenSSL expects no
    // separate digest here.
    ASSERT_EQ(EVP_DigestSignInit(md, nullptr, nullptr, nullptr, key), 1);
    ASSERT_EQ(EVP_DigestSign(md, sig, &siglen, reinterpret_cast<const unsigned char*>(data.constData()),
                             size_t(data.size())),
              1);
    EVP_MD_CTX_free(md);
    // The raw public key and the signature have been copied into local arrays by now, so the key
    // object is no longer needed.
    EVP_PKEY_free(key);
    const QString pubB64 = QString::fromLatin1(QByteArray(reinterpret_cast<char*>(pub), 32).toBase64());
    const QByteArray s(reinterpret_cast<char*>(sig), 64);

    EXPECT_TRUE(rt::signature::verifyEd25519(data, s, pubB64));
    // The signature is also accepted after a trip through Base64 and decodeSignature().
    EXPECT_TRUE(rt::signature::verifyEd25519(data, rt::signature::decodeSignature(s.toBase64()), pubB64));
    EXPECT_FALSE(rt::signature::verifyEd25519(data + "x", s, pubB64));
    QByteArray bad = s;
    bad[0] = char(bad[0] ^ 1);
    EXPECT_FALSE(rt::signature::verifyEd25519(data, bad, pubB64));
    EXPECT_FALSE(rt::signature::verifyEd25519(data, s, ""));
    EXPECT_FALSE(rt::signature::verifyEd25519(data, s, QString(44, 'A')));
}

TEST(Process, OnlyWebAddressesAndExistingFilesAreOpened)
{
    QStringList opened;
    // The opener refers to local variables, so it has to be removed before the test returns.
    rt::process::setOpener([&](const QString& u) {
        opened << u;
        return true;
    });
    QTemporaryDir dir;
    const QString file = dir.filePath("x.txt");
    ASSERT_TRUE(rt::files::writeText(file, "x"));
    EXPECT_TRUE(rt::process::openUrl("https://example.com/a"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(rt::process::openUrl("HTTP://example.com/"));
    EXPECT_TRUE(rt::process::openUrl(file));
    EXPECT_FALSE(rt::process::openUrl("file:///etc/no-such-file"));
    EXPECT_FALSE(rt::process::openUrl("javascript:alert(1)"));
    EXPECT_FALSE(rt::process::openUrl("ftp://example.com/x"));
    EXPECT_FALSE(rt::process::openUrl("smb://host/share"));
    EXPECT_FALSE(rt::process::openUrl(""));
    // Two web addresses and the one existing file; the refused ones never reached the opener.
    EXPECT_EQ(opened.size(), 3);
    rt::process::setOpener({});
}

TEST(Process, StartsWithAnArgumentListOnly)
{
    QString prog;
    QStringList args;
    rt::process::setStarter([&](const QString& p, const QStringList& a) {
        prog = p;
        args = a;
        return true;
    });
    EXPECT_TRUE(rt::process::start("/tmp/setup.bin", {"a b; rm -rf /"}));
    // The text with spaces and a semicolon arrives as one argument, neither split nor read by a
    // shell.
    EXPECT_EQ(args, QStringList{"a b; rm -rf /"});
    EXPECT_FALSE(rt::process::start(""));
    rt::process::setStarter({});
}

} // namespace
