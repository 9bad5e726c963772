// Member-card, member and card-account records.
#include "entity/ModelAliases.h"

#include "entity/card/CardAccountMaster.h"
#include "entity/card/CardAccountType.h"
#include "entity/card/CardBase.h"
#include "entity/card/CardCalcDate.h"
#include "entity/card/CardCalcDefine.h"
#include "entity/card/CardExchange.h"
#include "entity/card/CardExchangeItem.h"
#include "entity/card/CardGoldPassport.h"
#include "entity/card/CardLevel.h"
#include "entity/card/CardLevelExtra.h"
#include "entity/card/CardOperationRecord.h"
#include "entity/card/CardPointRule.h"
#include "entity/card/CardPointRuleDe.h"
#include "entity/card/CardPromotion.h"
#include "entity/card/CardStation.h"
#include "entity/card/CardType.h"
#include "entity/card/CardTypeRole.h"
#include "entity/member/Account.h"
#include "entity/member/MasterGuest.h"
#include "entity/member/MemberBase.h"
#include "entity/member/MemberLinkBase.h"
#include "entity/member/MemberLinkReferrer.h"
#include "entity/member/MemberPrefer.h"
#include "entity/member/MemberType.h"
#include "entity/member/MemberWeb.h"
#include "dto/card/CardChargeDto.h"
#include "dto/card/CardInfoDto.h"
#include "dto/card/CardPayDto.h"
#include "dto/card/CardSearchDto.h"
#include "dto/card/MemberWithCardDto.h"
#include "dto/card/PointCalcDto.h"
#include "dto/member/CardAccountMasterDto.h"
#include "dto/member/MemberInfoDto.h"

namespace model {

// A record class in this group takes part through two entries that go together: its header in the
// includes above and its own registerRecord call below. registerModelAliases runs this group last,
// after the session, bill, menu, code and reservation groups. The calls take no arguments and
// return nothing that is checked, so the class given as the template argument is the whole input.
void registerMemberAliases()
{
    // The card entities come first, then the member entities, then the transfer objects from dto/.
    // The blocks follow the order of the includes, which makes a missing entry easy to spot by
    // comparing the two lists.
    registerRecord<CardAccountMaster>();
    registerRecord<CardAccountType>();
    registerRecord<CardBase>();
    registerRecord<CardCalcDate>();
    registerRecord<CardCalcDefine>();
    registerRecord<CardExchange>();
    registerRecord<CardExchangeItem>();
    registerRecord<CardGoldPassport>();
    registerRecord<CardLevel>();
    registerRecord<CardLevelExtra>();
    registerRecord<CardOperationRecord>();
    registerRecord<CardPointRule>();
    registerRecord<CardPointRuleDe>();
    registerRecord<CardPromotion>();
    registerRecord<CardStation>();
    registerRecord<CardType>();
    registerRecord<CardTypeRole>();
    registerRecord<Account>();
    registerRecord<MasterGuest>();
    registerRecord<MemberBase>();
    registerRecord<MemberLinkBase>();
    registerRecord<MemberLinkReferrer>();
    registerRecord<MemberPrefer>();
    registerRecord<MemberType>();
    registerRecord<MemberWeb>();
    // Transfer objects go through the same template as the stored entities.
    registerRecord<CardChargeDto>();
    registerRecord<CardInfoDto>();
    registerRecord<CardPayDto>();
    registerRecord<CardSearchDto>();
    registerRecord<MemberWithCardDto>();
    registerRecord<PointCalcDto>();
    // A type of its own beside CardAccountMaster, so it has its own call; the entity's call names
    // only the entity.
    registerRecord<CardAccountMasterDto>();
    registerRecord<MemberInfoDto>();
}

} // namespace model
