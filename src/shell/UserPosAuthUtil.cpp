#include "shell/UserPosAuthUtil.h"

#include "runtime/value/Array.h"
#include "shell/UserManager.h"
#include "util/cache/BaseDaoImpl.h"

namespace {

std::shared_ptr<model::UserPosAuthUserAuth> grant(const QString& code)
{
    SQLHelper sh(QStringLiteral(
        "SELECT * FROM UserPosAuthUserAuth WHERE hotelGroupId = ? and hotelId = ? and userCode = ? and authCode = ?"));
    sh.insertValue(UserManager::getHotelGroupId())
        .insertValue(UserManager::getHotelId())
        .insertValue(UserManager::getUserCode())
        .insertValue(code);
    sh.setMaxResults(1);
    BaseDaoImpl dao;
    auto rows = dao.findShWithClass(sh, model::UserPosAuthUserAuth::staticInfo());
    return rows && rows->length() ? rows->at(0).as<model::UserPosAuthUserAuth>() : nullptr;
}

std::shared_ptr<model::UserPosAuth> definition(const QString& code)
{
    SQLHelper sh(QStringLiteral("SELECT * FROM UserPosAuth WHERE hotelGroupId = ? and hotelId = ? and code = ?"));
    sh.insertValue(UserManager::getHotelGroupId()).insertValue(UserManager::getHotelId()).insertValue(code);
    sh.setMaxResults(1);
    BaseDaoImpl dao;
    auto rows = dao.findShWithClass(sh, model::UserPosAuth::staticInfo());
    return rows && rows->length() ? rows->at(0).as<model::UserPosAuth>() : nullptr;
}

} // namespace

std::shared_ptr<model::UserPosAuthUserAuth> UserPosAuthUtil::findUserPosAuthByCode(const QString& userAuthCode)
{
    if (auto all = grant(QStringLiteral("*")))
        return all;
    return grant(userAuthCode);
}

UserPosAuthCheck UserPosAuthUtil::checkUserPosAuthByCode2(const QString& userAuthCode)
{
    UserPosAuthCheck out;
    if (findUserPosAuthByCode(userAuthCode)) {
        out.msg = QStringLiteral("1");
        return out;
    }
    if (auto def = definition(userAuthCode)) {
        out.msg = QStringLiteral("您的权限不足！\n权限代码：") + def->code() + QStringLiteral(" 权限描述：") +
                  def->descript();
        out.posAuth = def;
        return out;
    }
    out.msg = QStringLiteral("权限未定义,请联系工程师检查!");
    return out;
}

QString UserPosAuthUtil::checkUserPosAuthByCode(const QString& userAuthCode)
{
    return checkUserPosAuthByCode2(userAuthCode).msg;
}
