#include "util/UtilState.h"

#include "util/cache/EntityManager.h"
#include "util/cache/LocalDBUtil.h"
#include "util/cache/LocalEntityManager.h"
#include "util/cache/PosIpUtil.h"
#include "util/cache/SyncDBUtil.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/FilePathUtil.h"
#include "util/config/LoadConfig.h"
#include "util/config/RemoteSettings.h"
#include "util/config/ServerUrlUtil.h"
#include "util/config/SessionScope.h"
#include "util/config/StaticVar.h"
#include "util/lang/LangCustomUtil.h"
#include "util/lang/LangResource.h"
#include "util/lang/Language.h"
#include "util/lang/LocaleUtil.h"
#include "util/update/Assets.h"
#include "util/update/MySin.h"
#include "util/update/ResourceLoadUtil.h"
#include "util/update/VersionUtil.h"
#include "entity/card/CardStatic.h"

void resetUtilState()
{
    EntityManager::reset();
    LocalEntityManager::reset();
    LocalSQLConnection::reset();
    FilePathUtil::reset();
    LoadConfig::reset();
    StaticVar::reset();
    model::CardStatic::reset();
    SessionScope::reset();
    SyncDBUtil::reset();
    SysOptionUtil::reset();
    ServerUrlUtil::reset();
    VersionUtil::reset();
    VersionUpdateManager::reset();
    AssetsUtil::reset();
    Assets::reset();
    MySin::reset();
    LocalPlu::reset();
    RemoteSettings::reset();
    EncryptedLocalStoreUtil::reset();
    LangResource::reset();
    LangCustomUtil::reset();
    Language::reset();
    LocaleUtil::reset();
    ResourceLoadUtil::reset();
}
