#include "shell/WidgetServicesInstall.h"

#include "component/WidgetServices.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/storage/SettingsStore.h"
#include "service/PosSystemFacade.h"
#include "util/update/Assets.h"
#include "util/cache/PosIpUtil.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/StaticVar.h"

void installWidgetServices()
{
    auto& s = widgets::WidgetServices::get();
    s.getFileUrl = [](const QString& name) { return Assets::getFileUrl(name); };
    s.getDataBySql = [](const QString& sql, std::function<void(const rt::Value&)> onResult,
                        std::function<void(const rt::Value&)> onFault) {
        ResultHandler success = [onResult = std::move(onResult)](rt::ResultEvent& e) {
            if (onResult)
                onResult(e.result());
        };
        // without a fault callback of its own the fault takes the common route
        FaultHandler fault;
        if (onFault)
            fault = [onFault = std::move(onFault)](rt::FaultEvent* f) {
                onFault(rt::Value(f ? f->faultString() : QString()));
            };
        PosSystemFacade::getDataBySql(sql, std::move(success), std::move(fault));
    };
    s.getCodeTranSaction = [] {
        auto list = PosIpUtil::getCodeTranSaction();
        return list ? rt::Value(list) : rt::Value();
    };
    s.readSetting = [](const QString& store, const QString& key) {
        auto settings = rt::SettingsStore::getLocal(store);
        return settings ? settings->value(key).toString() : QString();
    };
    s.useSoftKeyBoard = [] { return StaticVar::useSoftKeyBoard; };
    s.sysOption = [](const QString& catalog, const QString& item) {
        return SysOptionUtil::getSysOptionByCatalogItem(catalog, item);
    };
    s.selectedLinkGroup = [] { return StaticVar::pcrec; };
}
