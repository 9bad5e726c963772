#include "shell/LogoutViewPanel2.h"

#include "dto/UserDto.h"
#include "event/AppEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/QueryRows.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/List.h"
#include "service/AppEventDispatcher.h"
#include "service/PosSystemFacade.h"
#include "service/PosTableFacade.h"
#include "service/Service.h"
#include "shell/HandListRenderer3.h"
#include "shell/LoginSupport.h"
#include "shell/LoginButton.h"
#include "shell/RegisterButton.h"
#include "shell/ShellAlert.h"
#include "shell/UserManager.h"
#include "util/DateUtils.h"
#include "util/SQLHelper.h"
#include "util/config/StaticVar.h"

#include <stdexcept>

void LogoutViewPanel2::createChildren()
{
    ruvo::UIComponent::createChildren();
    list_ = rt::make<ruvo::List>();
    list_->setItemRendererClass(ruvo::ComponentClass::of<HandListRenderer3>());
    list_->setX(6);
    list_->setWidth(288);
    list_->setHeight(145);
    list_->setGap(5);
    list_->setLabelField(QStringLiteral("descript"));
    addChild(list_);
    cancel_ = rt::make<RegisterButton>();
    cancel_->setLabel(QStringLiteral("取消"));
    cancel_->setWidth(120);
    cancel_->setHeight(50);
    cancel_->setX(5);
    cancel_->setY(170);
    addChild(cancel_);
    ok_ = rt::make<LoginButton>();
    ok_->setLabel(QStringLiteral("确定"));
    ok_->setWidth(155);
    ok_->setHeight(50);
    ok_->setX(140);
    ok_->setY(170);
    addChild(ok_);
    cancel_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        rt::Event e(LOGIN_CANCEL);
        dispatchEvent(e);
    });
    ok_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) { loginButton_clickHandler(&e); });
}


QString LogoutViewPanel2::defaultShiftSql(const QString& hhmm)
{
    return QStringLiteral("SELECT IFNULL(b.shift,'') FROM pos_pccode_shift b, pos_station a "
                          "WHERE a.hotel_group_id = b.hotel_group_id AND a.hotel_id = b.hotel_id "
                          "AND a.hotel_group_id = %1 AND a.hotel_id = %2 AND a.code = %3 "
                          "AND INSTR(CONCAT(',', a.pccodes, ','), CONCAT(',', b.code, ',')) > 0 "
                          "AND b.begin_time <= %4 AND b.end_time > %4 LIMIT 1")
        .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()),
             SqlText::literal(UserManager::getWorkStationCode()), SqlText::literal(hhmm));
}

QString LogoutViewPanel2::registrationSql()
{
    return QStringLiteral("SELECT * FROM pos_ip WHERE hotel_group_id = %1 AND hotel_id = %2 "
                          "AND (code LIKE '%CLOUD%' OR code LIKE 'LOCAL%')")
        .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()));
}

void LogoutViewPanel2::getCashier()
{
    std::weak_ptr<LogoutViewPanel2> weak = std::static_pointer_cast<LogoutViewPanel2>(sharedFromThis());
    PosTableFacade::getCashierData([weak](rt::ResultEvent& e) {
        auto self = weak.lock();
        if (!self || !self->list_)
            return;
        auto rows = e.result().asArray();   // an array or a collection alike
        self->list_->setDataProvider(rows ? rows : rt::Array::make());
        // a new list: nothing is chosen until the default rule or the operator picks
        self->list_->setSelectedIndex(-1);
        QString sql;
        try {
            sql = defaultShiftSql(DateUtils::format(DateUtils::now(), QStringLiteral("JJNN")));
        } catch (const std::invalid_argument&) {
            return;
        }
        PosSystemFacade::getDataBySql(
            sql,
            [weak](rt::ResultEvent& r) {
                auto self = weak.lock();
                if (!self)
                    return;
                const rt::Value first = rt::QueryRows::firstValue(r.result());
                if (first.isUndefined())
                    return;
                const QString shift = first.isNull() ? QString() : first.toString();
                auto data = self->list_->dataProvider();
                for (std::size_t i = 0; data && i < data->length(); ++i)
                    if (data->at(i).get(QStringLiteral("code")).toString() == shift) {
                        self->list_->setSelectedIndex(int(i));
                        return;
                    }
            },
            [](rt::FaultEvent*) {});
    });
}

void LogoutViewPanel2::loginButton_clickHandler(rt::Event*)
{
    const rt::Value item = list_ ? list_->selectedItem() : rt::Value();
    if (item.isNullOrUndefined())
        return;
    StaticVar::cashierCode = item.get(QStringLiteral("code")).toString();
    StaticVar::cashierDescript = item.get(QStringLiteral("descript")).toString();
    PosTableFacade::setCashier(StaticVar::cashierCode, [](rt::ResultEvent& e) {
        const rt::Value v = e.result();
        const QDateTime biz = v.isDate() ? v.asDate().toLocalTime() : QDateTime();
        UserManager::setCashier(StaticVar::cashierCode);
        UserManager::setBizDate(biz);
        if (Service::userDto) {
            Service::userDto->setBizDate(UserManager::bizDate());
            Service::userDto->setCashier(UserManager::getCashier());
        }
        model::AppEvent login(model::AppEvent::APP_LOGIN);
        AppEventDispatcher::getInstance().dispatchEvent(login);
        if (!biz.isValid())
            return;
        // the business day as the session holds it: the hotel's day
        afterBizDate(UserManager::bizDate());
    });
}

void LogoutViewPanel2::afterBizDate(const QDateTime& biz)
{
    // the workstation's calendar day against the business day, the hotel's
    // day of the server's date
    if (POSDateUtil::dateCompare(DateUtils::now(), DateUtils::hotelDay(biz)) != 0)
        ShellAlert::show(QStringLiteral("本地日期和营业日期不一致，请及时夜审！"), QStringLiteral("提示"));
    LoginSupport::loadRoleDiscounts();
    QString sql;
    try {
        sql = registrationSql();
    } catch (const std::invalid_argument&) {
        return;
    }
    PosSystemFacade::getDataBySql(sql, [](rt::ResultEvent& r) {
        const auto rows = rt::QueryRows::rows(r.result());
        if (rows->length() == 1) {
            const auto cells = rt::QueryRows::cells(rows->at(0));
            StaticVar::serverCode = cells->at(3).toString();
            StaticVar::serverUrl = cells->at(5).toString();
            StaticVar::isCloud = StaticVar::serverCode.contains(QLatin1String("CLOUD"));
        } else if (rows->length() > 1) {
            ShellAlert::show(QStringLiteral("服务注册错误,请检查pos_ip表设置!"), QStringLiteral("提示"));
        } else {
            ShellAlert::show(QStringLiteral("服务未注册,请检查pos_ip表设置!"), QStringLiteral("提示"));
        }
    });
}
