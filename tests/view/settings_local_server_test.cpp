// The local-server pages: "服务设置" (address rows and cloud properties) and
// "新酒店初始化" (the four steps that turn the template hotel into a new one).
#include "SettingsFixture.h"

#include "component/CusLabel.h"
#include "component/TitleTextInput.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "view/settingview/SettingViewFour.h"
#include "view/settingview/SettingViewNewHotelSetting.h"

namespace {

// by id: the PMS row stands last
const QStringList kSeedRows = {"LOCAL01 http://127.0.0.1/pos", "POS http://127.0.0.2:8080/pos",
                               "RPOS http://cloud.zarvelle.com:8080/pos", "PMS http://127.0.0.3:8080/orvy"};

// Drives the local-server page through its inputs and buttons, then compares the message boxes,
// the calls the test server recorded and the stored rows. An edit follows a fixed path: open()
// builds the page, an edit button opens a section, type() fills its inputs, settle() lets the page
// catch up, and a save button is pressed. The resulting box is read with boxes() and dismissed
// with close() before the next step.
class SettingsService : public SettingsFixture {
protected:
    views::SettingViewFour* open()
    {
        // The flag is static and may still hold what another test left, so it is set before the
        // page is built.
        StaticVar::isCloud = false;
        auto* p = openPage<views::SettingViewFour>("服务设置");
        // EXPECT_TRUE records a failure but does not stop, so a null page can be returned; callers
        // test it with ASSERT_TRUE before using it.
        EXPECT_TRUE(p);
        settle();
        return p;
    }
    // This sets the text and nothing more; callers run settle() before they press a save button.
    static void type(widgets::TitleTextInput* f, const QString& t) { f->setText(t); }
    // The one stored text holds cloud address, group id and hotel id joined by commas, so the seed
    // ends in ",1,11". The indexing needs at least one row in the table.
    QString properties() { return db("SELECT properties FROM pos_sync_properties")[0][0]; }
};

// Two sources fill the page: the address rows give the service code and the POS and PMS inputs,
// and the comma-joined properties text is split over the cloud, group and hotel inputs.
TEST_F(SettingsService, LoadsTheRowsAndPropertiesWhenBuilt)
{
    auto* p = open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->serviceCodeInput()->text(), "LOCAL01");
    EXPECT_EQ(p->posInput()->text(), "http://127.0.0.2:8080/pos");
    EXPECT_EQ(p->pmsInput()->text(), "http://127.0.0.3:8080/orvy");
    // The cloud input shows host and port alone, while the rows built from it add the scheme and
    // "/pos".
    EXPECT_EQ(p->cloudInput()->text(), "cloud.zarvelle.com:8080");
    EXPECT_EQ(p->groupInput()->text(), "1");
    EXPECT_EQ(p->hotelInput()->text(), "11");
    EXPECT_EQ(p->posIpList().size(), 4u);
    // the registration row points at 127.0.0.1, not at the cloud address
    EXPECT_TRUE(testsupport::UiDriver::isShown(p->warning()));
    EXPECT_EQ(p->warning()->text(), "该地址与数据库中地址不一致，请及时修改！");
    for (const char* t : {"注意：修改时请与默认格式一致！！！", "(如果这里有修改，必须进入服务中重启tomcat服务，等tomcat重启完成后重新登入系统)",
                          "餐饮本地服务器的地址及端口号和PMS服务器地址及端口号配置(本地数据库pos_ip表)...",
                          "云端地址、酒店ID、集团ID修改..."})
        EXPECT_TRUE(ui->findByText(QString::fromUtf8(t), p)) << t;
    // Sections start read-only; the save button stays hidden until the edit button is pressed.
    EXPECT_FALSE(p->cloudInput()->editable());
    EXPECT_FALSE(testsupport::UiDriver::isShown(p->rowSaveButton()));
    EXPECT_FALSE(ui->savePng("settings_service").isEmpty());
    // shown again later: no new load
    const int loads = int(server->callsTo("getSyncProperties").size());
    // Going to another page and back must not ask the server again. The count taken before is a
    // baseline, so the check does not depend on how many calls the first build made.
    choose("密码修改");
    choose("服务设置");
    EXPECT_EQ(int(server->callsTo("getSyncProperties").size()), loads);
}

// Every row is visited: a refused one speaks and the others are still
// written; the section turns read-only and the rows are listed again.
TEST_F(SettingsService, RowSaveWritesEachRowThatPasses)
{
    auto* p = open();
    ASSERT_TRUE(p);
    pressButton(p->rowEditButton());
    EXPECT_TRUE(p->posInput()->editable());
    type(p->posInput(), "http://10.0.0.5:8080/pos");
    // This address lacks "orvy", so the PMS row is refused while the POS row typed above passes.
    type(p->pmsInput(), "http://10.0.0.6:8080/pms");
    settle();
    // Taken just before the press, so the later "+ 1" means one listing for the whole save, not
    // one per row.
    const int lists = int(server->callsTo("getPosIpAll").size());
    pressButton(p->rowSaveButton());
    EXPECT_EQ(boxes(), onlyBox("PMS后台地址输入格式不对，请检查", "提示"));
    close();
    EXPECT_EQ(addressRows(), (QStringList{"LOCAL01 http://cloud.zarvelle.com:8080/pos", "POS http://10.0.0.5:8080/pos",
                                          "RPOS http://cloud.zarvelle.com:8080/pos", "PMS http://127.0.0.3:8080/orvy"}));
    EXPECT_EQ(int(server->callsTo("getPosIpAll").size()), lists + 1);
    EXPECT_FALSE(p->posInput()->editable());
    EXPECT_TRUE(testsupport::UiDriver::isShown(p->rowEditButton()));
    // The refused text is gone from the input too: the new listing refills it from the stored row.
    EXPECT_EQ(p->pmsInput()->text(), "http://127.0.0.3:8080/orvy");
    // every cloud row now points at the cloud address
    EXPECT_FALSE(testsupport::UiDriver::isShown(p->warning()));

    // a service code with neither LOCAL nor CLOUD; a CLOUD code renames the row
    pressButton(p->rowEditButton());
    type(p->serviceCodeInput(), "HQ01");
    settle();
    pressButton(p->rowSaveButton());
    EXPECT_EQ(boxes(), onlyBox("服务代码输入格式不对，请检查", "提示"));
    close();
    EXPECT_EQ(addressRows()[0], "LOCAL01 http://cloud.zarvelle.com:8080/pos");
    // A save with a refused row also ends the editing, so the next attempt has to open the section
    // again.
    pressButton(p->rowEditButton());
    type(p->serviceCodeInput(), "CLOUD01");
    settle();
    pressButton(p->rowSaveButton());
    // A row save in which every row passes is silent, unlike the properties save, which reports
    // "修改完成!".
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(addressRows()[0], "CLOUD01 http://cloud.zarvelle.com:8080/pos");
}

// An empty cloud address, or one holding a scheme or the path, is never
// written into the cloud rows: they are skipped with one message, the others saved.
TEST_F(SettingsService, ABrokenCloudAddressIsNotWrittenIntoTheCloudRows)
{
    auto* p = open();
    ASSERT_TRUE(p);
    for (const char* cloud : {"", "http://cloud.cn", "cloud.cn/pos"}) {
        SCOPED_TRACE(cloud);
        // Pressed only while shown, so a round works whether or not the one before left the
        // properties section in edit.
        if (testsupport::UiDriver::isShown(p->propertiesEditButton()))
            pressButton(p->propertiesEditButton());
        type(p->cloudInput(), cloud);
        pressButton(p->rowEditButton());
        type(p->posInput(), "http://10.0.0.7:8080/pos");
        settle();
        pressButton(p->rowSaveButton());
        // Two rows depend on the cloud address, LOCAL01 and RPOS, but the message appears once.
        EXPECT_EQ(boxes(), onlyBox("云地址输入格式不对，请修改", "提示"));
        close();
        EXPECT_EQ(addressRows(), (QStringList{kSeedRows[0], "POS http://10.0.0.7:8080/pos", kSeedRows[2], kSeedRows[3]}));
    }
}

// The properties save: the input test, the confirmation, the cloud test,
// then the text, the rows rewritten, a new load and "修改完成!".
TEST_F(SettingsService, PropertiesSaveAsksTestsAndRewritesTheRows)
{
    auto* p = open();
    ASSERT_TRUE(p);
    // The two box texts show at which stage a value is stopped. An empty cloud address or a bad id
    // is refused before the confirmation; a cloud address with a scheme or a path gets as far as
    // the confirmation and is refused after "确定".
    const struct {
        const char *cloud, *group, *hotel;
        const char* first;    // the first box
        const char* after;    // after "确定" of the confirmation; "" none
    } refused[] = {
        {"", "1", "11", "输入不合法,请检查!", ""},
        {"cloud.cn", "abc", "11", "输入不合法,请检查!", ""},
        {"cloud.cn", "1", "", "输入不合法,请检查!", ""},
        {"http://cloud.cn", "1", "11", "是否确定修改参数配置文件？", "云地址输入格式不对，请修改"},
        {"cloud.cn:80/pos", "1", "11", "是否确定修改参数配置文件？", "云地址输入格式不对，请修改"},
    };
    // Pressed once for all five cases, because a refused save leaves the section in edit; the end
    // of each round checks that.
    pressButton(p->propertiesEditButton());
    for (const auto& c : refused) {
        SCOPED_TRACE(c.cloud + std::string(",") + c.group + "," + c.hotel);
        type(p->cloudInput(), c.cloud);
        type(p->groupInput(), c.group);
        type(p->hotelInput(), c.hotel);
        settle();
        pressButton(p->propertiesSaveButton());
        ASSERT_EQ(boxes().size(), 1u) << boxesText();
        EXPECT_EQ(boxes()[0].text, c.first);
        EXPECT_EQ(boxes()[0].title, "提示");
        // Looks at the first character, so an empty text means that no second box is expected.
        if (*c.after) {
            EXPECT_EQ(boxes()[0].buttons, (QStringList{"确定", "取消"}));
            // The answer lets the page go on to the cloud test, whose message then replaces the
            // confirmation.
            close("确定");
            EXPECT_EQ(boxes(), onlyBox(c.after, "提示"));
        }
        close();
        EXPECT_TRUE(p->cloudInput()->editable());
    }
    // "取消" at the confirmation sends nothing
    type(p->cloudInput(), "pos-cloud.cn:9000");
    type(p->groupInput(), "3");
    type(p->hotelInput(), "13");
    settle();
    pressButton(p->propertiesSaveButton());
    close("取消");
    // The recorded calls cover the whole test so far, so this also shows that none of the five
    // refused cases reached the server.
    EXPECT_TRUE(server->callsTo("saveSyncProperties").isEmpty());
    EXPECT_EQ(properties(), "cloud.zarvelle.com:8080,1,11");

    // Only the cloud address is typed again. The ids 3 and 13 are still in their inputs after
    // "取消", which is why the stored text below ends in ",3,13".
    type(p->cloudInput(), "newcloud.cn:9000");
    settle();
    pressButton(p->propertiesSaveButton());
    close("确定");
    EXPECT_EQ(boxes(), onlyBox("修改完成!", "提示"));
    close();
    EXPECT_EQ(properties(), "newcloud.cn:9000,3,13");
    // The properties save rewrites LOCAL01 and RPOS as scheme, new cloud address and "/pos"; POS
    // and PMS do not depend on the cloud address and keep their seeds.
    EXPECT_EQ(addressRows(), (QStringList{"LOCAL01 http://newcloud.cn:9000/pos", kSeedRows[1],
                                          "RPOS http://newcloud.cn:9000/pos", kSeedRows[3]}));
    EXPECT_FALSE(p->cloudInput()->editable());
    EXPECT_EQ(p->groupInput()->text(), "3");
    // The warning compares the registration row with the cloud address; both now hold the new one.
    EXPECT_FALSE(testsupport::UiDriver::isShown(p->warning()));
}

// Runs the four set-up steps as the administrator of the template hotel. Ending the program is
// replaced by a counter, so a test can tell whether and when the page would close the window.
// templateRows() gives a snapshot of the ids that step 3 moves, to be compared before and after.
class SettingsNewHotel : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // The hook is static and captures this fixture, so it is valid only as long as the fixture
        // lives; every test installs its own.
        MainView::closeWindow = [this] { ++closed; };
    }
    views::SettingViewNewHotelSetting* open()
    {
        // User and hotel code are set before the page opens; templateRows() looks up the hotel by
        // this same code.
        userIs("ADMIN", "ZVZV");
        auto* p = openPage<views::SettingViewNewHotelSetting>("新酒店初始化");
        EXPECT_TRUE(p);
        settle();
        return p;
    }
    // Where the template hotel's rows stand: a user's ids and the hotel's own.
    QString templateRows()
    {
        // The two halves name the ids in opposite order: group then hotel for the user, own id
        // then group for the hotel. With group 3 and hotel 13 the result is "3,13 13,3".
        return db("SELECT hotel_group_id, hotel_id FROM user WHERE id = 9901")[0].join(',') + " " +
               db("SELECT id, hotel_group_id FROM hotel WHERE code = 'ZVZV'")[0].join(',');
    }
    // The test framework builds a new fixture for each test, so the count starts at 0 every time.
    int closed = 0;
};

// The steps build on each other: the cloud address saved in step 1 is the one found in the cloud
// rows after step 2.
TEST_F(SettingsNewHotel, LoadsAndSavesTheFirstTwoSteps)
{
    auto* p = open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->cloudInput()->text(), "cloud.zarvelle.com:8080");
    EXPECT_EQ(p->serviceCodeInput()->text(), "LOCAL01");
    EXPECT_EQ(p->pmsInput()->text(), "http://127.0.0.3:8080/orvy");
    EXPECT_FALSE(p->groupInput()->editable());
    EXPECT_FALSE(ui->savePng("settings_new_hotel").isEmpty());

    // step 1: the number test comes before any confirmation
    pressButton(p->propertiesEditButton());
    // Only the group id is bad; hotel and cloud address keep their loaded values, so the message
    // must come from the id test.
    p->groupInput()->setText("abc");
    settle();
    pressButton(p->propertiesSaveButton());
    EXPECT_EQ(boxes(), onlyBox("输入不合法,请检查!", "提示"));
    close();
    p->groupInput()->setText("3");
    p->hotelInput()->setText("13");
    p->cloudInput()->setText("http://c.cn");
    settle();
    pressButton(p->propertiesSaveButton());
    // The ids are valid by now, so the save reaches the confirmation, and the scheme in the cloud
    // address is refused only after it.
    close("确定");
    EXPECT_EQ(boxes(), onlyBox("云地址输入格式不对，请修改", "提示"));
    close();
    // Neither of the two refusals above sent a save.
    EXPECT_TRUE(server->callsTo("saveSyncProperties").isEmpty());
    p->cloudInput()->setText("c.cn:81");
    settle();
    pressButton(p->propertiesSaveButton());
    close("确定");
    EXPECT_EQ(boxes(), onlyBox("修改完成!", "提示"));
    close();
    EXPECT_EQ(db("SELECT properties FROM pos_sync_properties")[0][0], "c.cn:81,3,13");
    EXPECT_FALSE(p->cloudInput()->editable());

    // step 2: a hotel-system address without "orvy" speaks; the other rows are saved
    pressButton(p->rowEditButton());
    p->pmsInput()->setText("http://10.1.1.1/pms");
    settle();
    pressButton(p->rowSaveButton());
    EXPECT_EQ(boxes(), onlyBox("PMS后台地址输入格式不对，请检查", "提示"));
    close();
    // The cloud rows hold the address from step 1, while the PMS row keeps its seed because its
    // new text was refused.
    EXPECT_EQ(addressRows(), (QStringList{"LOCAL01 http://c.cn:81/pos", kSeedRows[1], "RPOS http://c.cn:81/pos",
                                          kSeedRows[3]}));
    EXPECT_FALSE(p->pmsInput()->editable());
    EXPECT_EQ(p->pmsInput()->text(), "http://127.0.0.3:8080/orvy");
}

// Step 3: empty ids do nothing; ids that are not numbers never reach the
// server; then the template hotel's rows take the new ids and the program ends.
TEST_F(SettingsNewHotel, InitialisesTheIdsAndEndsTheProgram)
{
    auto* p = open();
    ASSERT_TRUE(p);
    pressButton(p->propertiesEditButton());
    // The initialisation reads the ids straight from the inputs; no properties save comes before
    // it in this test.
    p->hotelInput()->setText("");
    settle();
    pressButton(p->initButton());
    // An empty id ends the step without a box, whereas the properties save answers the same input
    // with "输入不合法,请检查!".
    EXPECT_TRUE(boxes().empty()) << boxesText();
    // The first two values begin with digits, so a conversion that stops at the first other
    // character would accept them as 13 and 1. The whole text has to be digits.
    for (const char* hotel : {"13;DROP TABLE user", "1 3", "abc"}) {
        p->hotelInput()->setText(hotel);
        settle();
        pressButton(p->initButton());
        EXPECT_EQ(boxes(), onlyBox("输入不合法,请检查!", "提示")) << hotel;
        close();
    }
    // Covers the empty id and the three refused ones together.
    EXPECT_TRUE(server->callsTo("updateNewHotelInit").isEmpty());

    p->groupInput()->setText("3");
    p->hotelInput()->setText("13");
    settle();
    pressButton(p->initButton());
    const auto sent = server->callsTo("updateNewHotelInit");
    ASSERT_EQ(sent.size(), 1);
    // The group id goes first and the hotel id second; swapping them would still send two valid
    // numbers, so the order is checked here.
    EXPECT_EQ((QStringList{sent[0].arg(0).toString(), sent[0].arg(1).toString(), sent[0].arg(2).toString()}),
              (QStringList{"3", "13", "N"}));
    EXPECT_EQ(db("SELECT hotel_group_id, hotel_id FROM user WHERE id = 9901"), (std::vector<QStringList>{{"3", "13"}}));
    // The hotel's own id changes as well. It is selected first here, hence 13 before 3, the
    // reverse of the user row above.
    EXPECT_EQ(db("SELECT id, hotel_group_id FROM hotel WHERE code = 'ZVZV'"), (std::vector<QStringList>{{"13", "3"}}));
    EXPECT_EQ(boxes(), onlyBox("酒店代码初始化完成，请在退出系统后，去服务中重启tomcat服务，然后重新登入系统完成第四步操作", "提示"));
    // The program may end only after the message has been answered: the count is 0 while the box
    // is open and 1 after close().
    EXPECT_EQ(closed, 0);
    close();
    EXPECT_EQ(EncryptedLocalStoreUtil::getItem("db_build_flag"), "true");
    EXPECT_EQ(closed, 1);
}

// Step 4: three downloads one after the other; "取消" ends the chain.
TEST_F(SettingsNewHotel, DownloadsTheCodesStepByStep)
{
    auto* p = open();
    ASSERT_TRUE(p);
    // The boxes of this chain offer two buttons, so the expected box lists them explicitly.
    const testsupport::Box first = box("下载时间较长，请耐心等待...", "提示", {"确定", "取消"});
    pressButton(p->downloadButton());
    ASSERT_EQ(boxes(), std::vector<testsupport::Box>{first});
    close("确定");
    // This box reports the end of one download and at the same time asks for the next: its "确定"
    // starts the user codes.
    EXPECT_EQ(boxes(), std::vector<testsupport::Box>{box("基础代码下载完成，点【确定】进行用户代码下载", "提示", {"确定", "取消"})});
    close("取消");
    // "取消" undoes nothing. The base codes already fetched stay stored, and the user download has
    // not begun, so its new user is absent.
    EXPECT_EQ(db("SELECT descript FROM code_base WHERE code = 'XC'"), (std::vector<QStringList>{{"西餐菜谱"}}));
    EXPECT_TRUE(db("SELECT id FROM user WHERE code = 'NEWBIE'").empty());
    EXPECT_TRUE(server->callsTo("getPmsCodeByFlag").isEmpty());
    // The flag belongs to the end of the chain; comparing with "true" also holds when the key has
    // no value yet.
    EXPECT_NE(EncryptedLocalStoreUtil::getItem("db_build_flag"), "true");

    // A cancelled chain starts again from the first box, so the first "确定" repeats the base codes
    // and the second starts the user codes.
    pressButton(p->downloadButton());
    close("确定");
    close("确定");
    // The list was empty before this run, so its first entry is the call for the user codes.
    EXPECT_EQ(server->callsTo("getPmsCodeByFlag")[0].arg(0).toString(), "User");
    EXPECT_EQ(boxes(), std::vector<testsupport::Box>{box("用户代码下载完成，点【确定】进行POS代码下载", "提示", {"确定", "取消"})});
    close("确定");
    EXPECT_EQ(boxes(), std::vector<testsupport::Box>{box("数据下载完成，点【确定】退出系统后，以新的酒店代码登入", "提示", {"确定", "取消"})});
    // All three downloads are done, but the window is not closed until the last box is answered.
    EXPECT_EQ(closed, 0);
    close("确定");
    EXPECT_EQ(db("SELECT name FROM user WHERE code = 'NEWBIE'"), (std::vector<QStringList>{{"新员工"}}));
    EXPECT_EQ(db("SELECT descript FROM pos_pccode WHERE code = '400'"), (std::vector<QStringList>{{"西餐厅"}}));
    EXPECT_EQ(EncryptedLocalStoreUtil::getItem("db_build_flag"), "true");
    EXPECT_EQ(closed, 1);
}

// The typed ids and cloud addresses both pages take: ids are whole numbers
// above 0 in digits only, a cloud address is host ":" port; each refused
// value is named by its message and nothing is sent or stored.
struct Typed {
    // Texts exactly as typed, written as UTF-8 literals; the tests convert them with
    // QString::fromUtf8 because some hold full-width characters.
    const char *cloud, *group, *hotel;
    // Tells the loops which outcome to expect, and through the message also which of the two tests
    // must refuse the value.
    const char* refusal;   // "" when saved
};
const Typed kTyped[] = {
    {"10.0.0.9:8080", "3", "13", ""},
    {"cloud-1.zarvelle.com:65535", "1", "99", ""},
    {"c.cn:1", "000000000000000001", "999999999999999999", ""},
    {"10.0.0.9:8080,99", "3", "13", "云地址输入格式不对，请修改"},
    {"10.0.0.9", "3", "13", "云地址输入格式不对，请修改"},
    {"10.0.0.9:0", "3", "13", "云地址输入格式不对，请修改"},
    {"10.0.0.9:65536", "3", "13", "云地址输入格式不对，请修改"},
    {"10.0.0.9:80:81", "3", "13", "云地址输入格式不对，请修改"},
    {"10.0.0.9:8080/pos", "3", "13", "云地址输入格式不对，请修改"},
    {"http://c.cn:80", "3", "13", "云地址输入格式不对，请修改"},
    {"c cn:80", "3", "13", "云地址输入格式不对，请修改"},
    {"ｃ.cn:80", "3", "13", "云地址输入格式不对，请修改"},
    {"c.cn:-80", "3", "13", "云地址输入格式不对，请修改"},
    {"c.cn:80", "-1", "13", "输入不合法,请检查!"},
    {"c.cn:80", "3", "1.5", "输入不合法,请检查!"},
    {"c.cn:80", "0", "13", "输入不合法,请检查!"},
    {"c.cn:80", "3", "+13", "输入不合法,请检查!"},
    {"c.cn:80", "3", "1e3", "输入不合法,请检查!"},
    {"c.cn:80", "３", "13", "输入不合法,请检查!"},
    {"c.cn:80", "3", "abc", "输入不合法,请检查!"},
    {"c.cn:80", "3", "1000000000000000000", "输入不合法,请检查!"},
    {"c.cn:80", "", "13", "输入不合法,请检查!"},
};

// "服务设置": the properties save.
TEST_F(SettingsService, TypedIdsAndCloudAddressesAreCheckedBeforeTheSave)
{
    auto* p = open();
    ASSERT_TRUE(p);
    pressButton(p->propertiesEditButton());
    for (const Typed& c : kTyped) {
        SCOPED_TRACE(c.cloud + std::string(",") + c.group + "," + c.hotel);
        // Taken anew in each round, since the accepted rows at the top of the table change the
        // stored text and the address rows.
        const QString before = properties();
        const QStringList rows = addressRows();
        const int saves = server->callsTo("saveSyncProperties").size();
        // An accepted save closes the section and a refused one leaves it open, so the button is
        // pressed only when needed.
        if (!p->cloudInput()->editable())
            pressButton(p->propertiesEditButton());
        type(p->cloudInput(), QString::fromUtf8(c.cloud));
        type(p->groupInput(), QString::fromUtf8(c.group));
        type(p->hotelInput(), QString::fromUtf8(c.hotel));
        settle();
        pressButton(p->propertiesSaveButton());
        // The confirmation comes up for accepted values and for bad cloud addresses, but not for
        // bad ids; answering it only when shown lets one loop serve all rows.
        if (boxShown("是否确定修改参数配置文件？"))
            close("确定");
        if (!*c.refusal) {
            EXPECT_EQ(boxes(), onlyBox("修改完成!", "提示"));
            close();
            // The ids are stored as typed, not as converted numbers: the third row keeps
            // "000000000000000001" with its leading zeros.
            EXPECT_EQ(properties(), QString::fromUtf8(c.cloud) + "," + c.group + "," + c.hotel);
            EXPECT_EQ(addressRows()[0], "LOCAL01 http://" + QString::fromUtf8(c.cloud) + "/pos");
            continue;
        }
        EXPECT_EQ(boxes(), onlyBox(c.refusal, "提示"));
        close();
        EXPECT_EQ(server->callsTo("saveSyncProperties").size(), saves);
        EXPECT_EQ(properties(), before);
        EXPECT_EQ(addressRows(), rows);
    }
}

// "新酒店初始化": the properties save and the initialisation.
TEST_F(SettingsNewHotel, TypedIdsAndCloudAddressesAreCheckedBeforeAnythingIsSent)
{
    auto* p = open();
    ASSERT_TRUE(p);
    // The properties saves below accept new ids but must not move the template hotel's rows; that
    // is left to the initialisation.
    const QString templ = templateRows();
    for (const Typed& c : kTyped) {
        SCOPED_TRACE(c.cloud + std::string(",") + c.group + "," + c.hotel);
        const int saves = server->callsTo("saveSyncProperties").size();
        const QString before = db("SELECT properties FROM pos_sync_properties")[0][0];
        if (!p->cloudInput()->editable())
            pressButton(p->propertiesEditButton());
        p->cloudInput()->setText(QString::fromUtf8(c.cloud));
        p->groupInput()->setText(QString::fromUtf8(c.group));
        p->hotelInput()->setText(QString::fromUtf8(c.hotel));
        settle();
        pressButton(p->propertiesSaveButton());
        if (boxShown("是否确定修改参数配置文件？"))
            close("确定");
        if (!*c.refusal) {
            EXPECT_EQ(boxes(), onlyBox("修改完成!", "提示"));
            close();
            EXPECT_EQ(db("SELECT properties FROM pos_sync_properties")[0][0],
                      QString::fromUtf8(c.cloud) + "," + c.group + "," + c.hotel);
            continue;
        }
        EXPECT_EQ(boxes(), onlyBox(c.refusal, "提示"));
        close();
        EXPECT_EQ(server->callsTo("saveSyncProperties").size(), saves);
        EXPECT_EQ(db("SELECT properties FROM pos_sync_properties")[0][0], before);
        // the initialisation takes the same ids
        if (QString::fromUtf8(c.refusal) == "输入不合法,请检查!" && *c.group && *c.hotel) {
            // Reached only with ids that are present but invalid. Empty ids would give no box, and
            // after a refused cloud address the ids are valid, so the press would really start the
            // initialisation.
            pressButton(p->initButton());
            EXPECT_EQ(boxes(), onlyBox("输入不合法,请检查!", "提示"));
            close();
        }
    }
    // Holds for the whole table, the accepted rows included: saving the properties does not start
    // the initialisation.
    EXPECT_TRUE(server->callsTo("updateNewHotelInit").isEmpty());
    EXPECT_EQ(templateRows(), templ);
}

// The server's initialisation is one procedure: ids it cannot take (the
// hotel id another hotel holds) leave every row of the template hotel where it was.
TEST_F(SettingsNewHotel, AFailedInitialisationLeavesTheTemplateHotelWhole)
{
    auto* p = open();
    ASSERT_TRUE(p);
    const QString templ = templateRows();
    pressButton(p->propertiesEditButton());
    // Both ids are plain numbers and pass the page's own test. Hotel id 11 is already taken, so
    // the refusal has to come from the server.
    p->groupInput()->setText("1");
    p->hotelInput()->setText("11");
    settle();
    pressButton(p->initButton());
    // One call shows that the request did go out, so the unchanged rows below are the server's
    // doing and not the page's.
    ASSERT_EQ(server->callsTo("updateNewHotelInit").size(), 1);
    EXPECT_FALSE(boxShown("酒店代码初始化完成，请在退出系统后，去服务中重启tomcat服务，然后重新登入系统完成第四步操作"));
    // Answers whatever box the failure raised; its text is not fixed here, only that it is not the
    // success message.
    ui->answerAll("确定");
    EXPECT_EQ(templateRows(), templ);
    EXPECT_EQ(closed, 0);
}

} // namespace
