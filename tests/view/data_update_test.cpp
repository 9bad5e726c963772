// The page "数据更新": the buttons of each deployment, the local server's
// nine actions with their right, question, operation and message, and the
// cache rebuild that starts the program anew through the starter and ends
// the running instance.
#include "NightAuditFixture.h"

#include "runtime/process/Process.h"
#include "runtime/process/Relaunch.h"
#include "util/config/EncryptedLocalStoreUtil.h"

#include <QCoreApplication>

namespace {

const QStringList kLabels = {"重建缓存", "PMS代码下载", "用户代码下载", "POS代码下载", "订单下载",
                             "平板图片下载", "账单格式更新", "系统备份", "系统升级检查", "系统确认升级"};

class DataUpdate : public NightAuditFixture {
protected:
    void TearDown() override
    {
        rt::process::setStarter({});
        NightAuditFixture::TearDown();
    }
    QStringList shownLabels(views::SettingViewRebuild* p) const
    {
        QStringList out;
        for (const auto& b : p->buttons())
            if (shown(b.get()))
                out << b->label();
        return out;
    }
    QString flag() const { return EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::DB_BUILD_FLAG); }
};

// The cloud shows only "重建缓存"; a later local-server login shows all ten
// at the next show, one under the other in their order.
TEST_F(DataUpdate, TheButtonsFollowTheDeployment)
{
    deployment(true);
    auto* p = openRebuild();
    ASSERT_TRUE(p);
    EXPECT_EQ(shownLabels(p), QStringList{"重建缓存"});
    EXPECT_FALSE(ui->savePng("data_update_cloud").isEmpty());
    choose("密码修改");
    deployment(false);
    choose("数据更新");
    settle();
    EXPECT_EQ(shownLabels(p), kLabels);
    for (std::size_t i = 1; i < p->buttons().size(); ++i)
        EXPECT_GT(rectOf(p->buttons()[i].get()).top(), rectOf(p->buttons()[i - 1].get()).bottom());
    EXPECT_FALSE(ui->savePng("data_update_local").isEmpty());
}

// Each local-server action: the right, the question where it has one ("取消"
// sends nothing), the operation, the box when it answers, the server's work.
TEST_F(DataUpdate, EachActionAsksSendsAndTells)
{
    const struct Case {
        const char* label;
        const char* question;    // "" none
        const char* operation;
        const char* argument;    // the flag sent, "" none
        const char* message;     // "" none
        std::function<void()> done;
    } cases[] = {
        {"PMS代码下载", "下载数据量大,请谨慎操作,确定要继续?", "getPmsCode", "", "数据下载完成", {}},
        {"用户代码下载", "下载会更新用户相关数据,请谨慎操作,确定要继续?", "getPmsCodeByFlag", "User", "数据下载完成", {}},
        {"POS代码下载", "下载数据量大,请谨慎操作,确定要继续?", "getCode", "", "数据下载完成", {}},
        {"订单下载", "", "getRes", "", "",
         [this] { EXPECT_EQ(db("SELECT res_name FROM pos_res WHERE accnt = 'R2612279001'"), (std::vector<QStringList>{{"孙女士"}})); }},
        {"平板图片下载", "", "getPluAllPhotoZip", "", "图片打包完成,共3张",
         [this] { EXPECT_EQ(db("SELECT photos FROM pos_photo_zip"), (std::vector<QStringList>{{"3"}})); }},
        {"账单格式更新", "下载会更新账单报表格式,请谨慎操作,确定要继续?", "getPmsCodeByFlag", "Bill", "数据下载完成",
         [this] { EXPECT_EQ(db("SELECT COUNT(*) FROM mrt_report WHERE code LIKE 'POS_BILL_%'")[0][0], "2"); }},
        {"系统备份", "", "updateFilesBackup", "", "系统备份完毕,保存在服务器C盘zvback文件夹内",
         [this] { EXPECT_EQ(server->session().backups, 1); }},
        {"系统升级检查", "", "getDownLoadServerVersion", "", "系统更新检查完毕",
         [this] { EXPECT_TRUE(server->session().localVersionReady); }},
        {"系统确认升级", "是否真的需要升级本地服务,请确保酒店内餐饮系统暂停使用,确定要继续?", "updateDownLoadLocalServerVersion", "",
         "系统升级中,服务器需要重启,请等待几分钟", {}},
    };
    deployment(false);
    auto* p = openRebuild();
    ASSERT_TRUE(p);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto before = server->callsTo(c.operation).size();
        if (*c.question) {
            pressButton(p->button(c.label));
            settle();
            EXPECT_EQ(boxes(), std::vector<testsupport::Box>{box(c.question, "提示", {"确定", "取消"})});
            close("取消");
            EXPECT_TRUE(boxes().empty());
            EXPECT_EQ(server->callsTo(c.operation).size(), before);
        }
        pressButton(p->button(c.label));
        settle();
        if (*c.question)
            close("确定");
        ASSERT_EQ(server->callsTo(c.operation).size(), before + 1);
        if (*c.argument) {
            EXPECT_EQ(server->callsTo(c.operation).last().arg(0).toString(), c.argument);
        }
        EXPECT_EQ(boxes(), onlyBox(c.message, "提示"));
        if (*c.message)
            close();
        if (c.done)
            c.done();
    }
    EXPECT_EQ(closed, 0);
}

// Without "pos!posCashier!getData" the guarded actions speak and send
// nothing; "平板图片下载" needs no right.
TEST_F(DataUpdate, TheRightGuardsAllButThePictures)
{
    deployment(false);
    userIs("WANG");
    auto* p = openRebuild();
    ASSERT_TRUE(p);
    const int calls = server->calls().size();
    for (const char* label : {"PMS代码下载", "用户代码下载", "POS代码下载", "订单下载", "账单格式更新", "系统备份", "系统升级检查",
                              "系统确认升级"}) {
        SCOPED_TRACE(label);
        pressButton(p->button(label));
        settle();
        EXPECT_EQ(boxes(), onlyBox("您的权限不足！\n权限代码：pos!posCashier!getData 权限描述：数据下载", "提示信息:"));
        close();
    }
    EXPECT_EQ(server->calls().size(), calls);
    pressButton(p->button("平板图片下载"));
    settle();
    EXPECT_EQ(boxes(), onlyBox("图片打包完成,共3张", "提示"));
}

// "重建缓存": no question, nothing sent; the flag set, the program's own file
// started with its arguments through the starter, then the window closed.
TEST_F(DataUpdate, TheRebuildRestartsTheProgram)
{
    for (bool cloud : {true, false}) {
        SCOPED_TRACE(cloud ? "cloud" : "local server");
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::DB_BUILD_FLAG, "false");
        closed = 0;
        QStringList started;
        QString flagWhenStarted;
        rt::process::setStarter([&](const QString& program, const QStringList& args) {
            started << program << args;
            flagWhenStarted = flag();
            EXPECT_EQ(closed, 0) << "the window closed before the new instance started";
            return true;
        });
        deployment(cloud);
        auto* p = openRebuild();
        ASSERT_TRUE(p);
        const int calls = server->calls().size();
        pressButton(p->button("重建缓存"));
        settle();
        EXPECT_EQ(started, QStringList{QCoreApplication::applicationFilePath()} + QCoreApplication::arguments().mid(1));
        EXPECT_EQ(flagWhenStarted, "true");
        EXPECT_EQ(flag(), "true");
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(boxes().empty()) << boxesText();
        EXPECT_EQ(server->calls().size(), calls);
    }
}

// A start that fails: the program stays open and says so; the flag stays
// "true", so the next login downloads the cache anyway.
TEST_F(DataUpdate, AFailedRestartKeepsTheProgramOpen)
{
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::DB_BUILD_FLAG, "false");
    rt::process::setStarter([](const QString&, const QStringList&) { return false; });
    deployment(false);
    auto* p = openRebuild();
    ASSERT_TRUE(p);
    pressButton(p->button("重建缓存"));
    settle();
    EXPECT_EQ(boxes(), onlyBox("程序重启失败,请手动重新启动程序", "提示"));
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(flag(), "true");
    close();
    EXPECT_EQ(closed, 0);
}

} // namespace
