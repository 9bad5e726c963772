#include "service/CardFacadeService.h"

// The card facade's calls on a card's life: applications, passwords,
// publishing, loss, halt, sleep, renewal, upgrades and links to a master card.

void CardFacadeService::jjApplySliverCard(const Rec& mg /* MasterGuest */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("jjApplySliverCard"), {remote::rec(mg)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateMemberGuestIdByCondi(const QString& hotelGroupId, const QString& cardId, const QString& cardNo, const QString& guestId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateMemberGuestIdByCondi"), {remote::text(hotelGroupId), remote::text(cardId), remote::text(cardNo), remote::text(guestId)}, std::move(success), std::move(fault));
}

void CardFacadeService::changePassword(const QString& cardNo, const QString& oldPwd, const QString& newPwd, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("changePassword"), {remote::text(cardNo), remote::text(oldPwd), remote::text(newPwd)}, std::move(success), std::move(fault));
}

void CardFacadeService::resetPassword(const QString& cardNo, const QString& newPW, const QString& oldPW, bool isUser, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("resetPassword"), {remote::text(cardNo), remote::text(newPW), remote::text(oldPW), rt::Value(isUser)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardBasePublish(const QString& cardId, const QString& crc, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardBasePublish"), {remote::text(cardId), remote::text(crc)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateSuccessCardPublish(const Rec& cor /* CardOperationRecord */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateSuccessCardPublish"), {remote::rec(cor)}, std::move(success), std::move(fault));
}

void CardFacadeService::getPublishCount(const QString& cardId, const QString& cardNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPublishCount"), {remote::text(cardId), remote::text(cardNo)}, std::move(success), std::move(fault));
}

void CardFacadeService::checkLossResume(const QString& cardId, const QString& cardNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("checkLossResume"), {remote::text(cardId), remote::text(cardNo)}, std::move(success), std::move(fault));
}

void CardFacadeService::resumeHalt(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("resumeHalt"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::resumeLossNoChange(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("resumeLossNoChange"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::cardRenewal(const QString& id, const QDateTime& toDate, const QString& remark, const Rec& cardPayDto /* CardPayDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("cardRenewal"), {remote::text(id), remote::date(toDate), remote::text(remark), remote::rec(cardPayDto)}, std::move(success), std::move(fault));
}

void CardFacadeService::resumeLoss(const QString& id, const QString& newCardNo, const QString& remark, const Rec& cardPayDto /* CardPayDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("resumeLoss"), {remote::text(id), remote::text(newCardNo), remote::text(remark), remote::rec(cardPayDto)}, std::move(success), std::move(fault));
}

void CardFacadeService::resumeSleep(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("resumeSleep"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::active(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("active"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::sleep(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("sleep"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::halt(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("halt"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::destory(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("destory"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::loss(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("loss"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::renewal(const RecList& selectedArray, const QDateTime& time, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("renewal"), {remote::list(selectedArray), remote::date(time)}, std::move(success), std::move(fault));
}

void CardFacadeService::removeMaster(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("removeMaster"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::upgradeAndDegrade(const QString& id, const QString& cardNo, const QString& type, const QString& level, const QString& reason, const Rec& cardPayDto /* CardPayDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("upgradeAndDegrade"), {remote::text(id), remote::text(cardNo), remote::text(type), remote::text(level), remote::text(reason), remote::rec(cardPayDto)}, std::move(success), std::move(fault));
}

void CardFacadeService::upgrade(const RecList& ids, const QString& type, const QString& level, const QString& reason, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("upgrade"), {remote::list(ids), remote::text(type), remote::text(level), remote::text(reason)}, std::move(success), std::move(fault));
}

void CardFacadeService::linkToMasterCard(const QString& id, const QString& masterCardNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("linkToMasterCard"), {remote::text(id), remote::text(masterCardNo)}, std::move(success), std::move(fault));
}
