/*
 * Checks string lookups against language files that a test writes under the program directory and
 * loads through I18N. Texts come from the loaded file, with an optional custom layer above it, and
 * an unknown key gives an empty string. A failed load must leave the earlier texts in place.
 */
#include "ShellFixture.h"

#include "util/lang/I18N.h"

#include <QFile>

namespace {

class LanguageResources : public ShellFixture {
protected:
    void write(const QString& code, const QByteArray& xml)
    {
        QDir().mkpath(program + "/assets/i18n");
        QFile f(program + "/assets/i18n/" + code + ".xml");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
    }
};

TEST_F(LanguageResources, CustomLayerWinsUnlessEmpty)
{
    EXPECT_EQ(LangResource::getVal("login"), "");
    write("en_US", "<Strings><login>Login</login><exit>Exit</exit></Strings>");
    ASSERT_TRUE(I18N::init("en_US"));
    EXPECT_EQ(LangResource::getVal("login"), "Login");
    EXPECT_EQ(LangResource::getVal("absent"), "");
    // The custom login text replaces the file's, while the empty exit element does not hide Exit.
    LangResource::initCustom(XmlNode::parse("<Strings><login>Sign in</login><exit></exit></Strings>"));
    EXPECT_EQ(LangResource::getVal("login"), "Sign in");
    EXPECT_EQ(LangResource::getVal("exit"), "Exit");
}

TEST_F(LanguageResources, ShippedEmptyFileMissingFilesAndBadCodes)
{
    write("zh_CN", "<Strings/>");
    EXPECT_TRUE(I18N::init(QString()));
    EXPECT_EQ(LangResource::getVal("login"), "");
    // Loaded so that the failing calls below have a known text, Login, to leave standing.
    write("en_US", "<Strings><login>Login</login></Strings>");
    EXPECT_TRUE(I18N::init("en_US"));
    EXPECT_FALSE(I18N::init("fr_FR"));         // missing: unchanged
    EXPECT_FALSE(I18N::init("../../etc/x"));   // not a locale code
    write("bad", "<Strings><login>");
    EXPECT_FALSE(I18N::init("bad"));           // not well-formed: unchanged
    EXPECT_EQ(LangResource::getVal("login"), "Login");
}

} // namespace
