#include "view/settingview/SettingViewRebuild.h"

#include "component/CusAlert.h"
#include "component/YesButton.h"
#include "entity/PosRightCodes.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/process/Relaunch.h"
#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/util/Platform.h"
#include "service/PosPluFacade.h"
#include "service/PosServerVersionAutoUpdateFacade.h"
#include "service/PosSycFacade.h"
#include "shell/MainView.h"
#include "shell/UserPosAuthUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "view/settingview/SettingPageParts.h"

#include <functional>

namespace views {

namespace {

const QString kTip = QStringLiteral("提示");
const QString kDownloaded = QStringLiteral("数据下载完成");
const QString kLarge = QStringLiteral("下载数据量大,请谨慎操作,确定要继续?");

using Send = std::function<void(std::function<void(const QString&)> answered)>;

// One button of the local server's actions.
struct Action {
    QString label;
    bool guarded;        // tests "pos!posCashier!getData" first
    QString question;    // "" none
    Send send;
    QString message;     // shown when it answers; "" none; the answer itself when `showAnswer`
    bool showAnswer = false;
};

// Sends the operation; `answered` gets the answer as text (never for "订单下载").
Send sendText(std::function<void(ResultHandler)> op)
{
    return [op](std::function<void(const QString&)> answered) {
        op([answered](rt::ResultEvent& e) {
            const rt::Value v = e.result();
            answered(v.isNullOrUndefined() ? QString() : v.toString());
        });
    };
}

const std::vector<Action>& actions()
{
    static const std::vector<Action> all = {
        {QStringLiteral("PMS代码下载"), true, kLarge, sendText([](ResultHandler h) { PosSycFacade::getPmsCode(h); }),
         kDownloaded},
        {QStringLiteral("用户代码下载"), true, QStringLiteral("下载会更新用户相关数据,请谨慎操作,确定要继续?"),
         sendText([](ResultHandler h) { PosSycFacade::getPmsCodeByFlag(QStringLiteral("User"), h); }), kDownloaded},
        {QStringLiteral("POS代码下载"), true, kLarge, sendText([](ResultHandler h) { PosSycFacade::getCode(h); }),
         kDownloaded},
        // sent without a success callback: only the busy mask marks it
        {QStringLiteral("订单下载"), true, QString(), [](std::function<void(const QString&)>) { PosSycFacade::getRes(); },
         QString()},
        {QStringLiteral("平板图片下载"), false, QString(),
         sendText([](ResultHandler h) { service::PosPluFacade::getPluAllPhotoZip(h); }), QString(), true},
        {QStringLiteral("账单格式更新"), true, QStringLiteral("下载会更新账单报表格式,请谨慎操作,确定要继续?"),
         sendText([](ResultHandler h) { PosSycFacade::getPmsCodeByFlag(QStringLiteral("Bill"), h); }), kDownloaded},
        {QStringLiteral("系统备份"), true, QString(),
         sendText([](ResultHandler h) { PosServerVersionAutoUpdateFacade::updateFilesBackup(h); }),
         QStringLiteral("系统备份完毕,保存在服务器C盘zvback文件夹内")},
        {QStringLiteral("系统升级检查"), true, QString(),
         sendText([](ResultHandler h) { PosServerVersionAutoUpdateFacade::getDownLoadServerVersion(h); }),
         QStringLiteral("系统更新检查完毕")},
        {QStringLiteral("系统确认升级"), true,
         QStringLiteral("是否真的需要升级本地服务,请确保酒店内餐饮系统暂停使用,确定要继续?"),
         sendText([](ResultHandler h) { PosServerVersionAutoUpdateFacade::updateDownLoadLocalServerVersion(h); }),
         QStringLiteral("系统升级中,服务器需要重启,请等待几分钟")},
    };
    return all;
}

void run(const Action& a, const std::weak_ptr<int>& alive)
{
    if (a.guarded) {
        const QString right = UserPosAuthUtil::checkUserPosAuthByCode(model::rights::kGetData);
        if (right != QLatin1String("1")) {
            widgets::CusAlert::show(right, UserPosAuthUtil::ALERT_TITLE);
            return;
        }
    }
    const auto send = [&a, alive] {
        a.send([&a, alive](const QString& answer) {
            if (alive.expired())
                return;
            if (a.showAnswer)
                widgets::CusAlert::show(answer, kTip);
            else if (!a.message.isEmpty())
                widgets::CusAlert::show(a.message, kTip);
        });
    };
    if (a.question.isEmpty()) {
        send();
        return;
    }
    widgets::CusAlert::show(a.question, kTip, ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                            [send, alive](ruvo::UIEvent& e) {
                                if (!alive.expired() && e.detail == ruvo::UIEvent::OK)
                                    send();
                            });
}

} // namespace

void SettingViewRebuild::createChildren()
{
    ruvo::UIComponent::createChildren();
    constexpr double x = 30, w = 200, h = 44, gap = 14;
    double y = 20;
    auto rebuildButton = settingparts::button(*this, QStringLiteral("重建缓存"), x, y, w, h);
    rebuildButton->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { rebuild(); });
    m_buttons.push_back(rebuildButton);
    std::weak_ptr<int> alive = m_alive;
    for (const Action& a : actions()) {
        y += h + gap;
        auto b = settingparts::button(*this, a.label, x, y, w, h);
        const Action* action = &a;
        b->addEventListener(rt::MouseEvent::CLICK, [action, alive](rt::Event&) { run(*action, alive); });
        m_buttons.push_back(b);
    }
}

void SettingViewRebuild::initData()
{
    for (std::size_t i = 1; i < m_buttons.size(); ++i)
        m_buttons[i]->setVisible(!StaticVar::isCloud);
}

widgets::YesButton* SettingViewRebuild::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

void SettingViewRebuild::rebuild()
{
    // the next login's cache synchronisation downloads every table again
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::DB_BUILD_FLAG, QStringLiteral("true"));
    if (!ruvo::Platform::isDesktop())
        return;
    if (!rt::process::relaunch()) {
        widgets::CusAlert::show(QStringLiteral("程序重启失败,请手动重新启动程序"), kTip);
        return;
    }
    if (MainView::closeWindow)
        MainView::closeWindow();
}

} // namespace views
