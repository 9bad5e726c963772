#pragma once
// The pages "夜间稽核" and "数据更新" in the real main class against the test
// POS server, in a local-server or a cloud deployment: the server's
// registration row as the login found it, the seed's open bills settled
// where a test wants the day closable, the operations the server received
// in order, and the end of the program counted.

#include "SettingsFixture.h"

#include "component/AppPageList.h"
#include "component/LoadingView.h"
#include "component/YesButton.h"
#include "entity/UserPosAuth.h"
#include "entity/UserPosAuthUserAuth.h"
#include "renderer/TabularRow.h"
#include "service/RemoteConn.h"
#include "runtime/process/Process.h"
#include "shell/MainView.h"
#include "util/cache/EntityManager.h"
#include "util/config/StaticVar.h"
#include "view/settingview/SettingViewRebuild.h"
#include "view/settingview/SettingViewSyncCheck.h"

class NightAuditFixture : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        if (HasFatalFailure())
            return;
        // the identity every call carries, as the login left it
        Service::userDto = testsupport::requestIdentity(QStringLiteral("ADMIN"));
        MainView::closeWindow = [this] { ++closed; };
        // the program started anew, as the audit's end and the cache rebuild do
        rt::process::setStarter([this](const QString& program, const QStringList& args) {
            started << (QStringList{program} + args).join(' ');
            return true;
        });
    }
    void TearDown() override
    {
        rt::process::setStarter({});
        SettingsFixture::TearDown();
    }

    // The deployment the login found: the registration row "CLOUD01" on the
    // cloud, "LOCAL01" (the seed's) on a local server.
    void deployment(bool cloud)
    {
        StaticVar::isCloud = cloud;
        StaticVar::serverCode = cloud ? QStringLiteral("CLOUD01") : QStringLiteral("LOCAL01");
        server->db().exec(QStringLiteral("UPDATE pos_ip SET code = ? WHERE id = 81"), {rt::Value(StaticVar::serverCode)});
    }
    // The seed's open bills settled, its records uploaded: nothing stops the audit.
    void dayClosable()
    {
        server->db().exec(QStringLiteral("UPDATE pos_master SET sta = 'O' WHERE sta IN ('I', 'C')"));
        server->db().exec(QStringLiteral("UPDATE pos_sync_record SET is_sync = 'T'"));
    }

    views::SettingViewSyncCheck* openAudit()
    {
        auto* p = openPage<views::SettingViewSyncCheck>(QStringLiteral("夜间稽核"));
        EXPECT_TRUE(p);
        settle();
        // the page's own load, 300 ms after it was made
        ui->advance(300);
        settle();
        return p;
    }
    views::SettingViewRebuild* openRebuild()
    {
        auto* p = openPage<views::SettingViewRebuild>(QStringLiteral("数据更新"));
        EXPECT_TRUE(p);
        settle();
        return p;
    }

    // The operations of the audit chain the server received since the last mark, in order.
    QStringList chainOps() const
    {
        static const QStringList chain = {"getDataBySql",       "updatePrepareBeginAudit", "getPosAccntSyncList",
                                          "updatePosAuditBeginCheck", "updatePosAuditProcess",
                                          "updatePosServerRegisterAuditFlag", "saveSyncMaster"};
        QStringList out;
        const auto& calls = server->calls();
        for (int i = mark; i < calls.size(); ++i)
            if (chain.contains(calls[i].operation))
                out << calls[i].operation;
        return out;
    }
    void markCalls() { mark = server->calls().size(); }

    // Days the server closed; the server's business day.
    int daysClosed() { return db("SELECT COUNT(*) FROM pos_audit_step WHERE step = 'close'")[0][0].toInt(); }
    QString serverDay() const { return server->bizDate().toTimeZone(QTimeZone(8 * 3600)).date().toString(Qt::ISODate); }

    // The texts of a list's cells that hold rows, "a|b|c" per row.
    QStringList rowsOf(widgets::AppPageList* list) const
    {
        QStringList out;
        for (const auto& r : ui->findAll<widgets::TabularRow>(list))
            if (testsupport::UiDriver::isShown(r.get()) && !r->texts().join(QString()).isEmpty())
                out << r->texts().join('|');
        return out;
    }

    bool maskShown() const
    {
        auto* mask = widgets::LoadingView::getInstance();
        return mask && mask->isShown();
    }
    static bool shown(const rt::DisplayObject* o) { return testsupport::UiDriver::isShown(o); }

    // The audit right of ADMIN in that hotel, as the login's cache holds it.
    static void grantAudit(const QString& hotel, const QString& group = QStringLiteral("1"))
    {
        static int id = 90000;
        auto& em = EntityManager::getInstance();
        model::UserPosAuth d;
        d.setId(QString::number(++id));
        d.setHotelGroupId(group);
        d.setHotelId(hotel);
        d.setCode("pos!posCashier!audit");
        d.setDescript("夜间稽核");
        d.setAuthFlag("0");
        d.setIsHalt("F");
        em.save(d);
        model::UserPosAuthUserAuth g;
        g.setId(QString::number(++id));
        g.setHotelGroupId(group);
        g.setHotelId(hotel);
        g.setUserCode("ADMIN");
        g.setAuthCode("pos!posCashier!audit");
        em.save(g);
    }

    int closed = 0;
    QStringList started;
    int mark = 0;
};
