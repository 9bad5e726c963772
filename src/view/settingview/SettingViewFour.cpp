#include "view/settingview/SettingViewFour.h"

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
#include "service/PosCodeFacade.h"
#include "service/PosSystemFacade.h"
#include "view/settingview/SettingPageParts.h"

namespace views {

using namespace settingparts;
using localserver::text;

namespace {

const QString kTitle = QStringLiteral("提示");

std::shared_ptr<widgets::CusLabel> redNote(rt::DisplayObjectContainer& parent, const QString& t, double x, double y,
                                           double w)
{
    auto l = caption(parent, t, x, y, w, 30, QStringLiteral("left"));
    l->setColor(0xFF0000);
    l->setBold(true);
    return l;
}

} // namespace

void SettingViewFour::createChildren()
{
    ruvo::UIComponent::createChildren();
    const auto row = [this](const QString& label, double y) {
        auto r = rt::make<widgets::TitleTextInput>();
        r->setLabel(label);
        r->setEditable(false);
        place(*r, 30, y, 420, 40);
        addChild(r);
        return r;
    };
    caption(*this, QStringLiteral("餐饮本地服务器的地址及端口号和PMS服务器地址及端口号配置(本地数据库pos_ip表)..."), 20, 20,
            720, 30, QStringLiteral("left"));
    m_code = row(QStringLiteral("餐饮服务代码:"), 60);
    m_pos = row(QStringLiteral("POS本地后台:"), 110);
    m_pms = row(QStringLiteral("PMS后台地址:"), 160);
    redNote(*this, QStringLiteral("注意：修改时请与默认格式一致！！！"), 465, 65, 290);
    m_rowEdit = button(*this, QStringLiteral("修改"), 470, 160, 100, 38);
    m_rowSave = button(*this, QStringLiteral("保存"), 470, 160, 100, 38);
    m_rowSave->setVisible(false);
    m_rowEdit->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { setRowsEditing(true); });
    m_rowSave->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        posIpModify();
        setRowsEditing(false);
        loadRows();
    });

    caption(*this, QStringLiteral("云端地址、酒店ID、集团ID修改..."), 20, 240, 720, 30, QStringLiteral("left"));
    m_cloud = row(QStringLiteral("云地址:"), 280);
    m_group = row(QStringLiteral("集团ID:"), 330);
    m_hotel = row(QStringLiteral("门店ID:"), 380);
    m_warning = redNote(*this, QStringLiteral("该地址与数据库中地址不一致，请及时修改！"), 30, 428, 720);
    m_propEdit = button(*this, QStringLiteral("修改"), 470, 380, 100, 38);
    m_propSave = button(*this, QStringLiteral("保存"), 470, 380, 100, 38);
    m_propSave->setVisible(false);
    m_propEdit->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { setPropertiesEditing(true); });
    m_propSave->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { saveProperties(); });
    redNote(*this, QStringLiteral("(如果这里有修改，必须进入服务中重启tomcat服务，等tomcat重启完成后重新登入系统)"), 30, 462,
            720);

    // the page loads itself once, when it is built
    load();
}

void SettingViewFour::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    // the line between the two sections
    g.beginFill(0xD9DCDE, 1);
    g.drawRect(20, 225, std::max(0.0, width() - 40), 1);
    g.endFill();
}

void SettingViewFour::setRowsEditing(bool on)
{
    for (auto* f : {m_code.get(), m_pos.get(), m_pms.get()})
        f->setEditable(on);
    m_rowSave->setVisible(on);
    m_rowEdit->setVisible(!on);
}

void SettingViewFour::setPropertiesEditing(bool on)
{
    for (auto* f : {m_cloud.get(), m_group.get(), m_hotel.get()})
        f->setEditable(on);
    m_propSave->setVisible(on);
    m_propEdit->setVisible(!on);
}

void SettingViewFour::load()
{
    localserver::loadProperties(m_alive, pageFields());
    loadRows();
}

void SettingViewFour::loadRows()
{
    localserver::loadRows(m_alive, pageFields(), m_rows, [this] { addressTest(); });
}

localserver::PageFields SettingViewFour::pageFields() const
{
    return {m_cloud.get(), m_group.get(), m_hotel.get(), m_code.get(), m_pos.get(), m_pms.get()};
}

void SettingViewFour::addressTest()
{
    m_warning->setVisible(false);
    const QString cloud = m_cloud->text();
    for (const auto& r : m_rows) {
        const QString code = text(r->get(QStringLiteral("code")));
        if (!localserver::isRegistration(code) && !code.contains(QLatin1String("RPOS")))
            continue;
        const QString address = text(r->get(QStringLiteral("serverIp")));
        const int path = address.indexOf(QLatin1String("/pos"));
        const bool same = address.startsWith(QLatin1String("http://")) && path >= 7 && address.mid(7, path - 7) == cloud;
        if (!same) {
            m_warning->setVisible(true);
            return;
        }
    }
}

void SettingViewFour::posIpModify()
{
    localserver::updateRows(m_rows, {m_code->text(), m_pos->text(), m_pms->text(), m_cloud->text()});
}

void SettingViewFour::saveProperties()
{
    if (m_cloud->text().isEmpty() || !localserver::validIds(m_group->text(), m_hotel->text())) {
        widgets::CusAlert::show(QStringLiteral("输入不合法,请检查!"), kTitle);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    widgets::CusAlert::show(
        QStringLiteral("是否确定修改参数配置文件？"), kTitle, ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
        [this, alive](ruvo::UIEvent& e) {
            if (alive.expired() || e.detail != ruvo::UIEvent::OK)
                return;
            const QString cloud = m_cloud->text();
            if (!localserver::isCloudAddress(cloud)) {
                widgets::CusAlert::show(QStringLiteral("云地址输入格式不对，请修改"), kTitle);
                return;
            }
            const localserver::Properties p{cloud, m_group->text(), m_hotel->text()};
            PosSystemFacade::saveSyncProperties(p.text(), [this, alive](rt::ResultEvent&) {
                if (alive.expired())
                    return;
                posIpModify();
                load();
                setPropertiesEditing(false);
                widgets::CusAlert::show(QStringLiteral("修改完成!"), kTitle);
            });
        });
}

} // namespace views
