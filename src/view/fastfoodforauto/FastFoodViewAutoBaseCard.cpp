// The card side of the quick-cashier screen: the lookup of a card read for
// the bill's outlet, its acceptance, the binding to the bill header, a card
// chosen in the card panel, and the panel's slide.
#include "view/fastfoodforauto/FastFoodViewAutoBase.h"

#include "component/AppSearchTextInput.h"
#include "component/CusAlert.h"
#include "component/TitleTextInput.h"
#include "entity/PosMaster.h"
#include "event/QueryViewEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/animation/Juggler.h"
#include "ruvo/component/Alert.h"
#include "ruvo/animation/Tween.h"
#include "service/PosMasterFacade.h"
#include "view/fastfoodforauto/FastFoodVipAutoQueryBase.h"

namespace views {

namespace {

// A missing value reads as an empty string, so a row lacking a column still binds, with that part
// blank.
QString field(const rt::Value& v, const QString& name)
{
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

} // namespace

// One card per bill: once cardNoNow is set, further reads are refused until it is cleared for
// another bill. A read also needs the loaded header, since binding writes into it.
bool FastFoodViewAutoBase::readsTaken() const { return cardNoNow.isEmpty() && billLoaded(); }

bool FastFoodViewAutoBase::readNoticeOpen() const
{
    const auto notice = m_readNotice.lock();
    // The box may still be held elsewhere after it is closed, so being alive is not enough; it
    // must also be on a stage.
    return notice && notice->stage();
}

// Each way out ends in lookupEnded, directly or through the header save, so that a pushed read
// stops blocking the next one. The exception is an outdated answer, where the newer lookup or
// resetPage takes care of that.
void FastFoodViewAutoBase::lookUpCard(const QString& cardText)
{
    if (cardText.isEmpty()) {
        m_readNotice = widgets::CusAlert::show(QStringLiteral("未读到有效的会员卡!"));
        lookupEnded();
        return;
    }
    // A newer lookup or a page reset raises m_cardSeq, so only the answer to the latest read can
    // bind a card.
    const int seq = ++m_cardSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getCardFkWithPccodeList(
        cardText + QStringLiteral("##"), m_pcCode,
        [this, alive, seq](rt::ResultEvent& e) {
            if (alive.expired() || seq != m_cardSeq)
                return;
            cardAnswer(e.result());
        },
        [this, alive, seq](rt::FaultEvent*) {
            if (alive.expired() || seq != m_cardSeq)
                return;
            // Forgets the earlier row, so that neither the balance guard nor a card posting works
            // with its data after a failed lookup.
            cardInfoObject = rt::Object::make();
            m_readNotice = widgets::CusAlert::show(QStringLiteral("会员卡信息查询失败,请重试读卡按钮读卡或者检查接口设置!"));
            lookupEnded();
        });
}

void FastFoodViewAutoBase::cardAnswer(const rt::Value& answer)
{
    const auto rows = answer.asArray();
    // Exactly one row is accepted. No hit leaves nothing to bind, and with several the right card
    // can't be told, so the operator is sent to the card panel.
    if (!rows || rows->length() != 1 || !rows->at(0).asObject()) {
        cardInfoObject = rt::Object::make();
        m_readNotice = widgets::CusAlert::show(QStringLiteral("卡信息有误,请检查是否允许本营业点使用或者卡详情界面重新查询!"));
        lookupEnded();
        return;
    }
    const auto row = rows->at(0).asObject();
    const QString no = field(rt::Value(row), QStringLiteral("cardNo"));
    // Stops the card of the previous bill, left on the reader, from being bound to the next one
    // unnoticed. The warning comes once, because cardNoOld is cleared: if 8001 paid the last bill,
    // its first read is refused and a second read binds it.
    if (!cardNoOld.isEmpty() && no == cardNoOld) {
        cardNoOld.clear();
        m_readNotice = widgets::CusAlert::show(QStringLiteral("注意当前卡与上一次结账的卡相同,请F5重置读卡"), QStringLiteral("提示"));
        lookupEnded();
        return;
    }
    m_cardPanel->setData(rows);
    bindRow(row);
}

// Makes the row the current card, on screen, in cardInfoObject and in the bill header, then saves
// the header. Setting cardNoNow also closes readsTaken to further reads.
void FastFoodViewAutoBase::bindRow(const std::shared_ptr<rt::Object>& row)
{
    const rt::Value r(row);
    cardInfoObject = row;
    const QString no = field(r, QStringLiteral("cardNo"));
    const QString descript = field(r, QStringLiteral("cardDescript"));
    const QString temp = field(r, QStringLiteral("tempCardNo"));
    // Number 8001, description Gold and amount 120 show as "8001/Gold/120".
    m_cardRow->setText(no + QStringLiteral("/") + descript + QStringLiteral("/") + field(r, QStringLiteral("amount")));
    m_tempRow->setText(temp);
    cardNoNow = no;
    if (m_posMaster) {
        m_posMaster->setCardno(no);
        // Only the pushed screen adds the temporary card: Gold with temporary card 55 is stored as
        // "Gold#55", and as plain "Gold" on the polled screen.
        m_posMaster->setCardinfo(m_pushed && !temp.isEmpty() ? descript + QStringLiteral("#") + temp : descript);
        m_posMaster->setMode(field(r, QStringLiteral("posMode")));
        m_posMaster->setSaleid(field(r, QStringLiteral("saldid")));
        m_posMaster->setSaleinfo(field(r, QStringLiteral("salesdescript")));
    }
    // Comes before the save, so the old amount due is already invalid while the save is under way.
    dueStale();
    saveHeader();
}

// The bill now carries the card's discount mode: the amount due computed
// before no longer holds, and an answer still on its way is dropped, so only
// a tap of the type after the binding prices what "确定" posts.
void FastFoodViewAutoBase::dueStale()
{
    m_dueFresh = false;
    ++m_dueSeq;
}

void FastFoodViewAutoBase::saveHeader()
{
    // Lowered until the server confirms the save. settle refuses to post while it is down and
    // calls this method again, so a failed save is retried at the next press.
    m_isSaveMasterMode = false;
    if (!m_posMaster) {
        lookupEnded();
        return;
    }
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::updatePosMasterInfo(
        m_posMaster,
        [this, alive, bill](rt::ResultEvent&) {
            if (alive.expired())
                return;
            // A confirmation that belongs to an earlier bill must not mark the current header as
            // saved, yet the lookup it came from has still ended.
            if (bill == m_billSeq)
                m_isSaveMasterMode = true;
            lookupEnded();
        },
        [this, alive](rt::FaultEvent*) {
            if (!alive.expired())
                lookupEnded();
        });
}

// Binds a card picked in the panel as bindRow does for a read, but from the event's fields. It
// doesn't compare with cardNoOld, so the card of the previous bill can be chosen here without a
// warning.
void FastFoodViewAutoBase::cardChosen(rt::Event& e)
{
    auto* q = dynamic_cast<model::QueryViewEvent*>(&e);
    if (!q)
        return;
    m_cardRow->setText(q->accnt + QStringLiteral("/") + q->descript + QStringLiteral("/") + q->amount);
    m_tempRow->setText(q->tempCardNo);
    cardNoNow = q->accnt;
    // Changes the current object in place instead of replacing it, so a field not set below keeps
    // its former value.
    auto& c = *cardInfoObject;
    c.set(QStringLiteral("cardNo"), rt::Value(q->accnt));
    c.set(QStringLiteral("cardDescript"), rt::Value(q->descript));
    // The names must match those of a lookup row, as balanceCovers, settle and post read the
    // object without knowing where it came from. The event's objId is stored as "cardId", which
    // post sends with a card posting.
    for (const auto& [name, value] :
         {std::pair{"posMode", &q->posMode}, std::pair{"saldid", &q->saldid}, std::pair{"salesdescript", &q->salesdescript},
          std::pair{"amount", &q->amount}, std::pair{"cardLevel", &q->cardLevel}, std::pair{"cardType", &q->cardType},
          std::pair{"cardTypeDes", &q->cardTypeDes}, std::pair{"cardLevelDes", &q->cardLevelDes},
          std::pair{"guestid", &q->guestid}, std::pair{"cardId", &q->objId}})
        c.set(QString::fromUtf8(name), rt::Value(*value));
    if (m_pushed)
        c.set(QStringLiteral("tempCardNo"), rt::Value(q->tempCardNo));
    if (m_posMaster) {
        m_posMaster->setCardno(q->accnt);
        m_posMaster->setCardinfo(m_pushed && !q->tempCardNo.isEmpty() ? q->descript + QStringLiteral("#") + q->tempCardNo
                                                                      : q->descript);
        m_posMaster->setMode(q->posMode);
        m_posMaster->setSaleid(q->saldid);
        m_posMaster->setSaleinfo(q->salesdescript);
    }
    dueStale();
    saveHeader();
}

// ---- the card panel's slide ----

void FastFoodViewAutoBase::headerClick()
{
    // Clicks during a slide are ignored; m_panelOpen changes only at the end, so it can't yet tell
    // which way to go.
    if (m_panelMoving)
        return;
    slide(!m_panelOpen);
}

void FastFoodViewAutoBase::slide(bool open)
{
    m_panelMoving = true;
    if (open) {
        m_cardPanel->setX(600 - width());
        m_cardPanel->setVisible(true);
        // Takes the focus off the stage while the panel covers the menu; closing gives it back to
        // the search field.
        if (auto* stage = this->stage())
            stage->setFocus(nullptr);
    } else {
        widgets::AppSearchTextInput::getInstance()->setFocus();
    }
    m_tween = std::make_shared<ruvo::Tween>(m_cardPanel, SLIDE_MS);
    // With a width of 1000 the panel travels between x = -400 when closed and 372 when open.
    m_tween->animate(QStringLiteral("x"), open ? LEFT_WIDTH : 600 - width());
    std::weak_ptr<int> alive = m_alive;
    m_tween->onComplete = [this, alive, open] {
        if (alive.expired())
            return;
        // The state is settled before the hooks run, so panelSlidIn and panelSlidOut see the
        // panel's final position and flags. A closing panel stays visible until here, so that its
        // way out can be seen.
        m_panelMoving = false;
        m_panelOpen = open;
        if (!open)
            m_cardPanel->setVisible(false);
        if (open)
            panelSlidIn();
        else
            panelSlidOut();
    };
    ruvo::Juggler::add(m_tween);
}

} // namespace views
