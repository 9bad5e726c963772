#include "view/settingview/SettingViewNewHotelSetting.h"

#include "component/CusAlert.h"
#include "component/CusLabel.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "entity/PosIp.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/util/Platform.h"
#include "service/PosCodeFacade.h"
#include "service/PosSycFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/MainView.h"
#include "util/StringUtils.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/settingview/SettingPageParts.h"

namespace views {

using namespace settingparts;
using localserver::text;

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kInvalid = QStringLiteral("输入不合法,请检查!");
const QString kNote = QStringLiteral("注意：修改时请与默认格式一致！！！");

void redNote(rt::DisplayObjectContainer& parent, const QString& t, double x, double y, double w)
{
    auto l = caption(parent, t, x, y, w, 30, QStringLiteral("left"));
    l->setColor(0xFF0000);
    l->setBold(true);
}

using Next = std::function<void()>;
// A confirmation with "确定" and "取消"; only "确定" goes on.
void ask(const QString& text, const std::weak_ptr<int>& alive, Next next)
{
    widgets::CusAlert::show(text, kTitle, ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                            [alive, next](ruvo::UIEvent& e) {
                                if (!alive.expired() && e.detail == ruvo::UIEvent::OK)
                                    next();
                            });
}

} // namespace

void SettingViewNewHotelSetting::createChildren()
{
    ruvo::UIComponent::createChildren();
    const auto row = [this](const QString& label, double x, double y) {
        auto r = rt::make<widgets::TitleTextInput>();
        r->setLabel(label);
        r->setEditable(false);
        place(*r, x, y, 350, 40);
        addChild(r);
        return r;
    };
    caption(*this,
            QStringLiteral("第一步、请先配置餐饮云端后台IP、端口号、集团ID、门店ID(tomcat下的配置文件syc.properties)..."),
            20, 10, 730, 30, QStringLiteral("left"));
    m_cloud = row(QStringLiteral("云地址:"), 20, 45);
    m_group = row(QStringLiteral("集团ID:"), 20, 90);
    m_hotel = row(QStringLiteral("门店ID:"), 20, 135);
    redNote(*this, kNote, 385, 50, 300);
    m_propEdit = button(*this, QStringLiteral("修改"), 390, 135, 100, 38);
    m_propSave = button(*this, QStringLiteral("保存"), 500, 135, 100, 38);
    m_propEdit->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { setEditing(true, true); });
    m_propSave->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { saveProperties(); });

    caption(*this, QStringLiteral("第二步、配置本地服务器及Tavelo的后台连接地址(本地数据库pos_ip表)..."), 20, 195, 730, 30,
            QStringLiteral("left"));
    m_code = row(QStringLiteral("服务代码:"), 20, 230);
    m_pos = row(QStringLiteral("POS后台地址:"), 20, 275);
    m_pms = row(QStringLiteral("PMS后台地址:"), 20, 320);
    redNote(*this, kNote, 385, 235, 300);
    m_rowEdit = button(*this, QStringLiteral("修改"), 390, 320, 100, 38);
    m_rowSave = button(*this, QStringLiteral("保存"), 500, 320, 100, 38);
    m_rowEdit->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { setEditing(false, true); });
    m_rowSave->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { saveRows(); });

    caption(*this, QStringLiteral("第三步、集团ID、酒店ID初始化(call up_pos_new_hotel_init(3,13,'A'))..."), 20, 380, 730,
            30, QStringLiteral("left"));
    m_init = button(*this, QStringLiteral("集团门店ID初始化"), 30, 415, 180, 38);
    m_init->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { initIds(); });
    auto note = caption(*this,
                        QStringLiteral("(这一步完成后，请进入服务中重启tomcate服务，等tomcat重启完成后重新登入系统，执行第四步)"),
                        30, 458, 720, 30, QStringLiteral("left"));
    note->setColor(0xFF0000);

    caption(*this, QStringLiteral("第四步、基础代码下载..."), 20, 510, 730, 30, QStringLiteral("left"));
    m_download = button(*this, QStringLiteral("基础代码下载"), 30, 545, 180, 38);
    m_download->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { download(); });
}

void SettingViewNewHotelSetting::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.beginFill(0xD9DCDE, 1);
    for (double y : {185.0, 370.0, 500.0})
        g.drawRect(20, y, std::max(0.0, width() - 40), 1);
    g.endFill();
}

void SettingViewNewHotelSetting::setEditing(bool properties, bool on)
{
    const std::vector<widgets::TitleTextInput*> fields =
        properties ? std::vector<widgets::TitleTextInput*>{m_cloud.get(), m_group.get(), m_hotel.get()}
                   : std::vector<widgets::TitleTextInput*>{m_code.get(), m_pos.get(), m_pms.get()};
    for (auto* f : fields)
        f->setEditable(on);
}

void SettingViewNewHotelSetting::initData()
{
    loadProperties();
    loadRows();
}

void SettingViewNewHotelSetting::loadProperties() { localserver::loadProperties(m_alive, pageFields()); }

void SettingViewNewHotelSetting::loadRows() { localserver::loadRows(m_alive, pageFields(), m_rows); }

localserver::PageFields SettingViewNewHotelSetting::pageFields() const
{
    return {m_cloud.get(), m_group.get(), m_hotel.get(), m_code.get(), m_pos.get(), m_pms.get()};
}

void SettingViewNewHotelSetting::saveProperties()
{
    if (!StringUtils::isURL(m_cloud->text()) || !localserver::validIds(m_group->text(), m_hotel->text())) {
        widgets::CusAlert::show(kInvalid, kTitle);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    ask(QStringLiteral("是否确定修改参数配置文件？"), alive, [this, alive] {
        const QString cloud = m_cloud->text();
        if (!localserver::isCloudAddress(cloud)) {
            widgets::CusAlert::show(QStringLiteral("云地址输入格式不对，请修改"), kTitle);
            return;
        }
        const localserver::Properties p{cloud, m_group->text(), m_hotel->text()};
        PosSystemFacade::saveSyncProperties(p.text(), [this, alive](rt::ResultEvent&) {
            if (alive.expired())
                return;
            loadProperties();
            setEditing(true, false);
            widgets::CusAlert::show(QStringLiteral("修改完成!"), kTitle);
        });
    });
}

void SettingViewNewHotelSetting::saveRows()
{
    localserver::updateRows(m_rows, {m_code->text(), m_pos->text(), m_pms->text(), m_cloud->text()});
    setEditing(false, false);
    loadRows();
}

void SettingViewNewHotelSetting::initIds()
{
    const QString group = m_group->text();
    const QString hotel = m_hotel->text();
    if (group.isEmpty() || hotel.isEmpty())
        return;
    // the same test as the properties' save: only numbers reach the server's initialisation
    if (!localserver::validIds(group, hotel)) {
        widgets::CusAlert::show(kInvalid, kTitle);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    PosCodeFacade::updateNewHotelInit(group, hotel, QStringLiteral("N"), [this, alive](rt::ResultEvent&) {
        if (alive.expired())
            return;
        widgets::CusAlert::show(
            QStringLiteral("酒店代码初始化完成，请在退出系统后，去服务中重启tomcat服务，然后重新登入系统完成第四步操作"), kTitle,
            ruvo::Alert::OK, nullptr, [this, alive](ruvo::UIEvent& e) {
                if (!alive.expired() && e.detail == ruvo::UIEvent::OK)
                    endProgram();
            });
    });
}

void SettingViewNewHotelSetting::download()
{
    std::weak_ptr<int> alive = m_alive;
    ask(QStringLiteral("下载时间较长，请耐心等待..."), alive, [this, alive] {
        PosSycFacade::getPmsCode([this, alive](rt::ResultEvent&) {
            if (alive.expired())
                return;
            ask(QStringLiteral("基础代码下载完成，点【确定】进行用户代码下载"), alive, [this, alive] {
                PosSycFacade::getPmsCodeByFlag(QStringLiteral("User"), [this, alive](rt::ResultEvent&) {
                    if (alive.expired())
                        return;
                    ask(QStringLiteral("用户代码下载完成，点【确定】进行POS代码下载"), alive, [this, alive] {
                        PosSycFacade::getCode([this, alive](rt::ResultEvent&) {
                            if (alive.expired())
                                return;
                            ask(QStringLiteral("数据下载完成，点【确定】退出系统后，以新的酒店代码登入"), alive,
                                [this] { endProgram(); });
                        });
                    });
                });
            });
        });
    });
}

void SettingViewNewHotelSetting::endProgram()
{
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::DB_BUILD_FLAG, QStringLiteral("true"));
    if (ruvo::Platform::isDesktop() && MainView::closeWindow)
        MainView::closeWindow();
}

} // namespace views
