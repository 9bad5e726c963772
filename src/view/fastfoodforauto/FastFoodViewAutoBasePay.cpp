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
bool memberLike(const QString& cat)
{
    return cat == QLatin1String("RCV") || cat == QLatin1String("RCP") || cat == QLatin1String("RPQ");
}

std::shared_ptr<ruvo::Alert> question(const QString& text, const QString& ok, const QString& cancel,
                                      std::function<void(bool)> answer)
{
    auto box = widgets::CusAlert::show(text, kTitle, 4 | 8, nullptr,
                                       [answer](ruvo::UIEvent& e) { answer(e.detail == 4); });
    box->setOkLabel(ok);
    box->setCancelLabel(cancel);
    return box;
}

} // namespace

// ---- payment types ----

void FastFoodViewAutoBase::loadTypes()
{
    m_isSearch = false;
    const auto codes = PosIpUtil::getCodeTranSaction();
    if (codes && codes->length() > 0) {
        m_types.clear();
        for (const rt::Value& v : codes->items()) {
            auto ta = v.as<model::CodeTransaction>();
            if (!ta || !ta->appScope().contains(QLatin1Char('K')))
                continue;
            if (ta->appScope().contains(QStringLiteral("KK"))) {
                m_types.insert(m_types.begin(), ta);
                m_autoType = ta;
            } else {
                m_types.push_back(ta);
            }
        }
    }
    auto data = rt::Array::make();
    for (const auto& ta : m_types)
        data->push(rt::Value(ta));
    m_payList->setDataProvider(data);
    m_payList->setSelectedIndex(m_autoType && !m_types.empty() ? 0 : -1);
    m_shoukuan->setText(QString());
    m_zhaoling->setText(QString());
}

std::shared_ptr<model::CodeTransaction> FastFoodViewAutoBase::selectedType() const
{
    return m_payList ? m_payList->selectedItem().as<model::CodeTransaction>() : nullptr;
}

void FastFoodViewAutoBase::payTypeChanged()
{
    m_zhaoling->setText(QStringLiteral("0"));
    m_dueFresh = false;
    ++m_dueSeq;
    const auto ta = selectedType();
    if (!ta) {
        widgets::AppSearchTextInput::getInstance()->setFocus();
        m_shoukuan->setVisible(false);
        m_zhaoling->setVisible(false);
        m_shoukuan->setText(QStringLiteral("0"));
        return;
    }
    m_shoukuan->setVisible(true);
    m_zhaoling->setVisible(ta->catPosting() == QLatin1String("PO"));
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
    if (busy(m_sending))
        return;
    m_sending = true;
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::updateOrderToDetail(
        m_posMaster, tableNo, QString(""),
        [this, alive, bill](rt::ResultEvent&) {
            if (alive.expired())
                return;
            m_sending = false;
            if (bill != m_billSeq)
                return;
            getMaster();
            const int seq = ++m_dueSeq;
            PosMasterFacade::updateGetPosMasterDtoForCo(accnt, QString(""), UserManager::bizDate(),
                                                        [this, alive, seq, bill](rt::ResultEvent& e) {
                                                            if (!alive.expired() && seq == m_dueSeq && bill == m_billSeq)
                                                                priceAnswer(e.result());
                                                        });
        },
        [this, alive](rt::FaultEvent*) {
            if (!alive.expired())
                m_sending = false;
        });
}

void FastFoodViewAutoBase::priceAnswer(const rt::Value& answer)
{
    auto dto = answer.as<model::PosMasterDto>();
    if (!dto || !dto->posMaster()) {
        widgets::CusAlert::show(QStringLiteral("自动结账主单信息出错,请重试!"));
        return;
    }
    m_posMaster = dto->posMaster();
    m_dto = dto;
    m_checkOutAmount = m_posMaster->amountDue();
    m_shoukuan->setText(m_checkOutAmount);
    m_sumAmount->setText(m_checkOutAmount);
    m_dueFresh = true;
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
        const rt::Decimal tendered = model::bill::dec(m_shoukuan->text());
        const rt::Decimal change = model::bill::dec(m_zhaoling->text());
        const rt::Decimal due = model::bill::dec(m_checkOutAmount);
        // a short payment is asked about on every press, whatever the change
        // field shows after an earlier answer
        if (tendered - change == due && !(tendered < due)) {
            post(false);
            return;
        }
        askChange();
        return;
    }
    if (memberLike(cat)) {
        if (field(rt::Value(cardInfoObject), QStringLiteral("cardNo")).isEmpty()) {
            widgets::CusAlert::show(QStringLiteral("当前主单卡号为空不允许使用会员卡结账!"), kError);
            return;
        }
        if (model::bill::dec(m_shoukuan->text()) != model::bill::dec(m_checkOutAmount)) {
            widgets::CusAlert::show(QStringLiteral("付款和消费金额不一致,不允许结账!"), kError);
            return;
        }
        if (!m_autoType) {
            widgets::CusAlert::show(QStringLiteral("未设置会员自动结账付款方式!"), kError);
            return;
        }
        post(true);
    }
}

void FastFoodViewAutoBase::askChange()
{
    const QString changeNow =
        model::bill::fixed2(model::bill::dec(m_shoukuan->text()) - model::bill::dec(m_checkOutAmount));
    m_zhaoling->setText(changeNow);
    std::weak_ptr<int> alive = m_alive;
    const int bill = m_billSeq;
    question(QStringLiteral("找零:") + changeNow + QStringLiteral("  ,是否继续结账"), QStringLiteral("确定"),
             QStringLiteral("取消"), [this, alive, bill, changeNow](bool yes) {
                 if (alive.expired() || bill != m_billSeq)
                     return;
                 if (yes)
                     post(false);
                 else
                     m_zhaoling->setText(changeNow);
             });
}

void FastFoodViewAutoBase::post(bool member)
{
    const auto ta = selectedType();
    if (!ta || !m_posMaster || busy(m_posting))
        return;
    m_posting = true;
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    auto done = [this, alive, bill](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        m_posting = false;
        if (bill == m_billSeq)
            posted(e.result().isNullOrUndefined() ? QString() : e.result().toString());
    };
    // the cashier reads why; the bill is read again, as the server may have
    // settled it all the same
    auto fault = [this, alive, bill](rt::FaultEvent* f) {
        if (alive.expired())
            return;
        m_posting = false;
        if (f) {
            const QString why = f->faultDetail().isEmpty() ? f->faultString() : f->faultDetail();
            widgets::CusAlert::show(why.isEmpty() ? QStringLiteral("结账失败,请重试!") : why);
        }
        if (bill == m_billSeq)
            postingUnanswered();
    };
    if (!member) {
        service::PosPluFacade::updateCheckOut(QStringLiteral("0"), m_posMaster, tableNo, accnt, ta->code(),
                                              m_checkOutAmount, QString(""), QString(""), QString(""), QString(""),
                                              QString(""), done, fault);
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
    service::PosPluFacade::updateCheckOut(
        QStringLiteral("0"), m_posMaster, tableNo, accnt, m_autoType->code(), m_checkOutAmount, QString(""), reason,
        field(c, QStringLiteral("cardId")), remark, field(c, QStringLiteral("amount")), done, fault);
}

// A posting that got no answer may have settled the bill: a bill the server
// settled goes on as after its settlement number, so the screen never stays
// on a settled bill that a second press would post on again.
void FastFoodViewAutoBase::postingUnanswered()
{
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosMasterDtoByAccnt(
        accnt, tableNo, QStringLiteral("I"),
        [this, alive, bill](rt::ResultEvent& e) {
            if (alive.expired() || bill != m_billSeq)
                return;
            const auto dto = e.result().as<model::PosMasterDto>();
            const auto header = dto ? dto->posMaster() : nullptr;
            if (!header || header->accnt() != accnt || header->sta() != QLatin1String("O"))
                return;
            posted(header->billno().isEmpty() ? header->accnt() : header->billno());
        },
        [](rt::FaultEvent*) {});
}

// A settlement number closes the bill: the receipt is asked for, and the next
// bill opens at once, whatever becomes of the receipt.
void FastFoodViewAutoBase::posted(const QString& billNo)
{
    if (billNo.isEmpty())
        return;
    printBill(accnt, m_posMaster ? m_posMaster->tableno() : tableNo, m_shoukuan->text(), m_zhaoling->text(),
              m_pagerRow->text());
    initPage();
}

void FastFoodViewAutoBase::printBill(const QString& billAccnt, const QString& billTable, const QString& tendered,
                                     const QString& change, const QString& pager)
{
    service::PosPluFacade::getPosBillDtoByAccnt(billAccnt, billTable, [tendered, change, pager](rt::ResultEvent& e) {
        const rt::Value a = e.result();
        if (!a.isObject())
            return;
        auto params = rt::Object::make();
        for (const char* f : {"accnt", "tableNo", "tableDesc", "tableDescEn", "pccode", "pcDesc", "pcDescEn", "billNo",
                              "couser", "cashier", "bizDate"})
            params->set(QString::fromUtf8(f), a.get(QString::fromUtf8(f)));
        params->set(QStringLiteral("num"), rt::Value(a.get(QStringLiteral("num")).toNumber()));
        for (const char* f : {"market", "marketDesc", "source", "sourceDesc"})
            params->set(QString::fromUtf8(f), a.get(QString::fromUtf8(f)));
        params->set(QStringLiteral("foodNo"), rt::Value(pager));
        params->set(QStringLiteral("shouKuan"), rt::Value(tendered));
        params->set(QStringLiteral("zhaoLing"), rt::Value(change));
        const int copies = printcopies::stored(EncryptedLocalStoreUtil::POS_BILL_NUM);
        BillUtil::print(copies, QStringLiteral("1"), QStringLiteral("805"), QString(), QString(), params,
                        QStringLiteral("C"));
    });
}

// ---- 消单 or 退出 ----

void FastFoodViewAutoBase::revokeClick()
{
    if (!billLoaded() || busy(m_revoking))
        return;
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!revoke")))
        return;
    std::weak_ptr<int> alive = m_alive;
    const int bill = m_billSeq;
    question(QStringLiteral("是否确认消单?"), QStringLiteral("是"), QStringLiteral("否"), [this, alive, bill](bool yes) {
        if (!yes || alive.expired() || bill != m_billSeq || !m_posMaster || busy(m_revoking))
            return;
        m_revoking = true;
        service::PosPluFacade::deletePosOrder(m_posMaster, tableNo);
        PosMasterFacade::updateMasterRevoke(
            true, accnt, UserManager::getCashier(), UserManager::getUserCode(), UserManager::getWorkStationId(),
            QStringLiteral("KC-消单"),
            [this, alive](rt::ResultEvent& e) {
                if (alive.expired())
                    return;
                m_revoking = false;
                revoked(e.result());
            },
            [this, alive](rt::FaultEvent*) {
                if (!alive.expired())
                    m_revoking = false;
            });
    });
}

void FastFoodViewAutoBase::revoked(const rt::Value& answer)
{
    const QString text = answer.isNullOrUndefined() ? QString() : answer.toString();
    if (text != QLatin1String("1")) {
        widgets::CusAlert::show(QStringLiteral("消单失败!"), kTitle);
        return;
    }
    getMaster();
    std::weak_ptr<int> alive = m_alive;
    const int bill = m_billSeq;
    question(QStringLiteral("消单成功,选择确定继续收银,选择取消结束收银?"), QStringLiteral("确定"),
             QStringLiteral("取消"), [this, alive, bill](bool yes) {
                 if (alive.expired() || bill != m_billSeq)
                     return;
                 if (yes) {
                     initPage();
                     return;
                 }
                 showHomeAsItWas();
                 getMaster();
             });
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
