// The payment side of the quick-cashier screen: the payment types, the order
// sent to the kitchen and the amount due computed at the tap of a type,
// "确定" settling in cash or on the bound card, the receipt "805", the next
// bill, and the revoke.
#include "view/fastfoodforauto/FastFoodViewAutoBase.h"

#include "component/AppPageList.h"
#include "component/AppSearchTextInput.h"
#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "component/TitleTextInput.h"
#include "entity/BillRules.h"
#include "entity/PlainAmount.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "posInterface/BillUtil.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "shell/IHomeView.h"
#include "shell/LoginView.h"
#include "shell/UserManager.h"
#include "util/cache/PosIpUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/PrintCopies.h"
#include "util/config/LoadConfig.h"
#include "view/orderview/RightCheck.h"

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kError = QStringLiteral("错误");

QString field(const rt::Value& v, const QString& name)
{
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

bool cashLike(const QString& cat) { return cat == QLatin1String("PO") || cat == QLatin1String("ENT"); }

} // namespace

// ---- payment types ----

void FastFoodViewAutoBase::loadTypes()
{
    m_isSearch = false;
    std::shared_ptr<model::CodeTransaction> found;
    if (counterTypes(m_types, found) && found)
        m_autoType = found;
    offerTypes(m_types, m_autoType && !m_types.empty() ? 0 : -1);
}


void FastFoodViewAutoBase::payTypeChanged()
{
    if (typeFieldsShown())
        sendAndPrice();
}

void FastFoodViewAutoBase::sendAndPrice()
{
    if (!m_posMaster)
        return;
    if (!RightCheck::granted(QStringLiteral("pos!posOrder!order")))
        return;
    if (m_posMaster->sta() == QLatin1String("S") && !RightCheck::granted(QStringLiteral("pos!posCashier!SstaChange")))
        return;
    sendOrder();
}

void FastFoodViewAutoBase::orderSent()
{
    getMaster();
    computeDue();
}

void FastFoodViewAutoBase::amountDueAnswer(const rt::Value& answer)
{
    if (!takeAmountDue(answer))
        widgets::CusAlert::show(QStringLiteral("自动结账主单信息出错,请重试!"));
}

// ---- 确定 ----

void FastFoodViewAutoBase::okClick()
{
    if (busy(m_posting) || busy(m_opening) || !billLoaded())
        return;
    stopReading();
    settle();
    startReading();
}

void FastFoodViewAutoBase::settle()
{
    const auto ta = selectedType();
    // the amount due must be the one computed for the bill as it stands
    if (!ta || !m_dueFresh) {
        widgets::CusAlert::show(QStringLiteral("请先选择付款方式!"), kTitle);
        return;
    }
    if (!model::bill::isPlainAmount(m_shoukuan->text())) {
        widgets::CusAlert::show(model::bill::kIllegalAmount, kTitle);
        return;
    }
    if (!m_isSaveMasterMode) {
        widgets::CusAlert::show(QStringLiteral("主单关联会员卡的会员卡折扣未保存成功,请重试!"));
        saveHeader();
        return;
    }
    const QString cat = ta->catPosting();
    if (cashLike(cat)) {
        postCash();
        return;
    }
    if (isCardPosting(cat) && cardPostingAllowed(field(rt::Value(cardInfoObject), QStringLiteral("cardNo")), m_autoType != nullptr))
        post(true);
}


void FastFoodViewAutoBase::post(bool member)
{
    const auto ta = selectedType();
    if (!ta || !m_posMaster || busy(m_posting))
        return;
    // the cashier reads why; the bill is read again, as the server may have
    // settled it all the same
    auto refused = [](rt::FaultEvent& f) {
        const QString why = f.faultDetail().isEmpty() ? f.faultString() : f.faultDetail();
        widgets::CusAlert::show(why.isEmpty() ? QStringLiteral("结账失败,请重试!") : why);
    };
    if (!member) {
        postBill({ta->code(), QString(""), QString(""), QString(""), QString("")}, m_posting, refused);
        return;
    }
    const rt::Value c(cardInfoObject);
    const QString temp = field(c, QStringLiteral("tempCardNo"));
    QString reason = QStringLiteral("[") + field(c, QStringLiteral("cardNo")) + QStringLiteral("]") +
                     field(c, QStringLiteral("cardDescript"));
    if (m_pushed && !temp.isEmpty())
        reason += QStringLiteral("#") + temp;
    const QString remark = field(c, QStringLiteral("cardLevel")) + QStringLiteral("/") +
                           field(c, QStringLiteral("cardLevelDes")) + QStringLiteral("#") +
                           field(c, QStringLiteral("cardType")) + QStringLiteral("/") +
                           field(c, QStringLiteral("cardTypeDes")) +
                           (field(c, QStringLiteral("guestid")).isEmpty() ? QStringLiteral("#主卡") : QStringLiteral("#副卡"));
    m_posMaster->setMode(field(c, QStringLiteral("posMode")));
    postBill({m_autoType->code(), reason, field(c, QStringLiteral("cardId")), remark, field(c, QStringLiteral("amount"))},
             m_posting, refused);
}

// ---- 消单 or 退出 ----


// The revoke's "取消": the home screen as it was, the revoked bill loaded
// again on this screen.
void FastFoodViewAutoBase::endCounterWork()
{
    showHomeAsItWas();
    getMaster();
}

// The home screen on the rail's first entry (a highlight only: no module
// change runs) with the table map, or the bill list outside hotel mode, as
// it was last shown: nothing is loaded again.
void FastFoodViewAutoBase::showHomeAsItWas()
{
    auto* home = dynamic_cast<IHomeView*>(LoginView::show(QStringLiteral("TableSelectView")));
    if (!home)
        return;
    home->selectFirstModule();
    home->showModule(LoadConfig::isHotel == QLatin1String("T") ? QStringLiteral("TableSelectViewTableView")
                                                               : QStringLiteral("TableSelectViewBillView"));
}

} // namespace views
