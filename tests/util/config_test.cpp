/*
 * Writes a config.xml into the program folder, loads it through LoadConfig and checks the static
 * settings that come out on LoadConfig, RemoteConn and FilePathUtil. A file with an
 * orvyPlatformURL element is read as the current layout, and one with interfaces and path elements
 * as the older one. With neither, or when the file is malformed or missing, the settings keep
 * their values. As the settings are static, a second load in one test starts from what the first
 * left behind unless LoadConfig::reset() comes between.
 */
#include "UtilFixture.h"

#include "runtime/files/Files.h"
#include "service/RemoteConn.h"

#include <cmath>

namespace {

class ConfigTest : public UtilFixture {
protected:
    // The body starts at the root element, since the XML declaration is put in front here. A
    // failed write ends only this helper, not the test that called it.
    void writeConfig(const QString& body)
    {
        ASSERT_TRUE(rt::files::writeText(program + "/config.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + body));
    }
};

TEST_F(ConfigTest, CurrentLayoutFillsEveryField)
{
    // Blanks and odd values are deliberate: the padded URL is trimmed and gains a closing slash, "
    // yes " counts as true, and a minSpeed of 0.5 comes out as 1.
    writeConfig("<root><orvyContext>pos</orvyContext><orvyLoginContext>orvyLogin</orvyLoginContext>"
                "<orvyFileService>file</orvyFileService><requestTimeout>30</requestTimeout><minSpeed>0.5</minSpeed>"
                "<orvyPlatformURL>  http://10.0.0.1:8080  </orvyPlatformURL><isTrain> yes </isTrain>"
                "<isUseKeyBoard>T</isUseKeyBoard><isHotel>F</isHotel><isKc>T</isKc><kcPccode>110</kcPccode>"
                "<isWm>T</isWm><isCloud>T</isCloud><update>debug</update><demo>no</demo></root>");
    LoadConfig::load();
    EXPECT_EQ(LoadConfig::orvyContext, "pos");
    EXPECT_EQ(LoadConfig::orvyLoginContext, "orvyLogin");
    EXPECT_EQ(RemoteConn::requestTimeout, 30);
    EXPECT_EQ(rt::HttpClient::defaultIdleTimeoutMs(), 600000); // taken before the file is read
    EXPECT_EQ(LoadConfig::defaultMinSpeed, 1);
    EXPECT_EQ(LoadConfig::orvyPlatformURL, "http://10.0.0.1:8080/");
    EXPECT_TRUE(LoadConfig::isTrain);
    EXPECT_EQ(LoadConfig::kcPccode, "110");
    EXPECT_EQ(LoadConfig::isSC, ""); // missing element: empty
    EXPECT_EQ(LoadConfig::isWM, "F"); // not read from the file
    EXPECT_TRUE(FilePathUtil::isDebugBuild());
    ASSERT_TRUE(LoadConfig::serverUrlConn());
    EXPECT_EQ(LoadConfig::serverUrlConn()->tableColumns("server_url"),
              QStringList({"id", "code", "url", "urlName", "isSys", "isSelected", "speed"}));
}

TEST_F(ConfigTest, CurrentLayoutEdgeValues)
{
    struct Case {
        const char* train;
        bool isTrain;
    };
    const Case trains[] = {{"<isTrain>Y</isTrain>", true}, {"<isTrain>no</isTrain>", false},
                           {"<isTrain>N</isTrain>", false}, {"<isTrain>true</isTrain>", false}, {"", false}};
    for (const auto& c : trains) {
        // Without the reset, isTrain set to true by the first row could carry over into the last
        // row, which has no isTrain element.
        LoadConfig::reset();
        writeConfig(QString("<root><orvyPlatformURL></orvyPlatformURL><minSpeed> </minSpeed>"
                            "<requestTimeout>abc</requestTimeout>%1</root>")
                        .arg(c.train));
        LoadConfig::load();
        EXPECT_EQ(LoadConfig::isTrain, c.isTrain) << c.train;
        EXPECT_EQ(LoadConfig::orvyContext, ""); // no orvyContext element
        EXPECT_EQ(LoadConfig::orvyPlatformURL, "");
        EXPECT_EQ(LoadConfig::defaultMinSpeed, 5);
        EXPECT_EQ(RemoteConn::requestTimeout, 0);
    }
    // Text that is no number gives NaN, while the blank above gives 5. NaN equals nothing, not
    // even itself, hence isnan.
    writeConfig("<root><orvyPlatformURL/><minSpeed>fast</minSpeed></root>");
    LoadConfig::load();
    EXPECT_TRUE(std::isnan(LoadConfig::defaultMinSpeed));
}

TEST_F(ConfigTest, OlderLayoutSetsOnlyTheEndpoints)
{
    // The file also carries an orvyContext of x, yet the value stays "pos": this layout does not
    // read that element.
    writeConfig("<root><interfaces><phoneServer host=\"1.2.3.4\" port=\"99\"/></interfaces>"
                "<path><endpoint>http://old/pos/messagebroker/amf</endpoint>"
                "<endpointCenter>http://old/login</endpointCenter></path><orvyContext>x</orvyContext></root>");
    bool called = false;
    LoadConfig::load([&] { called = true; });
    // The callback has run by the time load() returns, so no waiting is needed.
    EXPECT_TRUE(called);
    EXPECT_EQ(RemoteConn::endpoint, "http://old/pos/messagebroker/amf");
    EXPECT_EQ(RemoteConn::endpointCenter, "http://old/login");
    EXPECT_EQ(LoadConfig::orvyContext, "pos");
    EXPECT_EQ(LoadConfig::phoneServerHost, "1.2.3.4");
}

TEST_F(ConfigTest, NeitherLayoutOrABadFileChangesNothing)
{
    writeConfig("<root><orvyContext>x</orvyContext></root>");
    LoadConfig::load();
    EXPECT_EQ(LoadConfig::orvyContext, "pos");

    // The root is left open, so parsing fails and load() throws without running the callback. A
    // missing file, tried next, does the same.
    writeConfig("<root><orvyPlatformURL>");
    bool called = false;
    EXPECT_THROW(LoadConfig::load([&] { called = true; }), std::runtime_error);
    QFile::remove(program + "/config.xml");
    EXPECT_THROW(LoadConfig::load([&] { called = true; }), std::runtime_error);
    EXPECT_FALSE(called);
    EXPECT_EQ(LoadConfig::orvyContext, "pos");
}

TEST_F(ConfigTest, ServerAddressInThePerUserStore)
{
    EXPECT_FALSE(StaticVar::orvyPlatformURL().has_value());
    StaticVar::setOrvyPlatformURL("http://srv:8080/");
    // Dropping the store held in memory makes the next read come from disk.
    rt::SettingsStore::reset(); // written to disk at once
    EXPECT_EQ(StaticVar::orvyPlatformURL().value(), "http://srv:8080/");
    // An empty address reads back as no value, just like one that was never set.
    StaticVar::setOrvyPlatformURL("");
    EXPECT_FALSE(StaticVar::orvyPlatformURL().has_value());
}

TEST_F(ConfigTest, StoragePathsAndTheModuleFolderOfADebugBuild)
{
    EXPECT_EQ(FilePathUtil::DB_FULL_PATH(), storage + "/db/");
    EXPECT_TRUE(QDir(storage + "/db").exists());
    LoadConfig::updateXMLPath = "debug";
    EXPECT_EQ(FilePathUtil::MODULES_FULL_PATH(), dir.path() + "/TaveloModules/bin-debug/");
}

} // namespace
