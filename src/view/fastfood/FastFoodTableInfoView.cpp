/*
 * Shows five header fields and two buttons, and writes the operator's choices back into the bill
 * header it shares with its owner. A new header or a call of initView only raises m_refresh; the
 * next commitProperties fills the fields through refresh. A click on the company or member row
 * opens a lookup, whose answer changes the header in memory and the row's text together. Saving
 * adds the selected mode, passes the header to PosCodeFacade and reports the change. The panel
 * never hides itself: it dispatches CLOSE and leaves the rest to its owner.
 */
#include "view/fastfood/FastFoodTableInfoView.h"

#include "component/TitleDropDownList2.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "entity/PosMaster.h"
#include "event/QueryViewEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/sql/SqlText.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosCodeFacade.h"
#include "shell/UserManager.h"
#include "view/orderview/RightCheck.h"
#include "view/tableopenview/QueryView.h"

#include <stdexcept>

namespace views {

namespace {

constexpr double kRowH = 40;
constexpr double kGap = 15;
constexpr double kPad = 20;

// The callers in this panel all pass false for editable, so a row's text comes from refresh or
// from a lookup answer, not from typing.
std::shared_ptr<widgets::TitleTextInput> row(const QString& label, bool editable)
{
    auto r = rt::make<widgets::TitleTextInput>();
    r->setLabel(label);
    r->setTitleWidth(90);
    r->setEditable(editable);
    r->setUseSoftKeyBoard(false);
    r->setHeight(kRowH);
    return r;
}

} // namespace

FastFoodTableInfoView::FastFoodTableInfoView() = default;

FastFoodTableInfoView::~FastFoodTableInfoView() = default;

// The two-argument arg() fills both places in one pass, so the first id is never searched again
// for a "%2". An id that SqlText::number rejects with invalid_argument ends in an empty query
// instead of an exception.
QString FastFoodTableInfoView::modeSql(const QString& hotelGroupId, const QString& hotelId)
{
    try {
        return QStringLiteral("SELECT code, descript FROM code_base WHERE parent_code = 'pos_desc_mode' AND "
                              "hotel_group_id = %1 AND hotel_id = %2")
            .arg(SqlText::number(hotelGroupId), SqlText::number(hotelId));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

void FastFoodTableInfoView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_mode = rt::make<widgets::TitleDropDownList2>();
    m_mode->setTitle(QStringLiteral("优惠模式"));
    m_mode->setLabel(QStringLiteral("优惠模式:"));
    m_mode->setLabelWidth(90);
    m_mode->setLabelField(QStringLiteral("descript"));
    m_mode->setHeight(kRowH);
    addChild(m_mode);
    const QString sql = modeSql(UserManager::getHotelGroupId(), UserManager::getHotelId());
    // With no usable hotel ids the list gets no query at all; the rest of the panel is still
    // built.
    if (!sql.isEmpty())
        m_mode->setSql(sql);

    m_staff = row(QStringLiteral("工号:"), false);
    m_company = row(QStringLiteral("协议单位:"), false);
    m_member = row(QStringLiteral("会员:"), false);
    m_remark = row(QStringLiteral("备注信息"), false);
    for (const auto& r : {m_staff, m_company, m_member, m_remark})
        addChild(r);
    // The search type also decides which event lookUp listens for: "2" waits for a company, any
    // other value for a card.
    m_company->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { lookUp(QStringLiteral("2")); });
    m_member->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { lookUp(QStringLiteral("3")); });

    m_save = rt::make<widgets::YesButton>();
    m_save->setLabel(QStringLiteral("保存"));
    m_back = rt::make<widgets::YesButton>();
    m_back->setLabel(QStringLiteral("返回"));
    for (const auto& b : {m_save, m_back}) {
        b->setWidth(110);
        b->setHeight(44);
        addChild(b);
    }
    m_save->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { save(); });
    m_back->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void FastFoodTableInfoView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    graphics().clear();
    graphics().beginFill(0xFFFFFF, 1);
    graphics().drawRect(0, 0, w, h);
    graphics().endFill();
    // two columns: mode and staff number, company and member, the remark
    const double colW = (w - 3 * kPad) / 2;
    // Each pair is column, then row, in the same order as the fields array below; a new field
    // needs an entry in both and a higher loop bound. Row 2 lies at y = 20 + 2 * 55 = 130.
    const double cells[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}};
    ruvo::UIComponent* fields[] = {m_mode.get(), m_staff.get(), m_company.get(), m_member.get(), m_remark.get()};
    for (int i = 0; i < 5; ++i) {
        fields[i]->setX(kPad + cells[i][0] * (colW + kPad));
        fields[i]->setY(kPad + cells[i][1] * (kRowH + kGap));
        fields[i]->setWidth(colW);
        fields[i]->setHeight(kRowH);
    }
    // The buttons sit 20 above the bottom edge but never rise into the three field rows. With h =
    // 600 they are at 536; with h = 200 the bottom rule gives 136, so the lower limit 20 + 3 * 55
    // = 185 is taken.
    const double by = std::max(kPad + 3 * (kRowH + kGap), h - 44 - kPad);
    m_save->setX(w / 2 - 110 - 10);
    m_back->setX(w / 2 + 10);
    m_save->setY(by);
    m_back->setY(by);
}

// The pointer is shared, not copied into a new header, so edits made here are visible to whoever
// else holds it. A null header is accepted: refresh, lookUp and save then return at once.
void FastFoodTableInfoView::setPosMaster(const std::shared_ptr<model::PosMaster>& pm)
{
    m_pm = pm;
    initView();
}

// Several calls before the next commit end in a single refresh.
void FastFoodTableInfoView::initView()
{
    m_refresh = true;
    invalidateProperties();
}

void FastFoodTableInfoView::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    if (m_refresh) {
        // Lowered before the work, so that a request raised during refresh would stay pending
        // instead of being wiped out.
        m_refresh = false;
        refresh();
    }
}

void FastFoodTableInfoView::refresh()
{
    if (!m_pm || !m_mode)
        return;
    // The old selection is dropped first, so a header with an empty mode does not go on showing
    // the mode of the header before.
    m_mode->setSelectedIndex(-1);
    if (m_pm->mode().isEmpty())
        m_mode->initialValue(QString());
    else
        m_mode->setSelectedIndex(m_mode->initialValue(m_pm->mode()));
    m_company->setText(m_pm->cusinfo());
    // Card number "8001" with card info "Gold" shows "8001/Gold"; without card info it shows just
    // "8001".
    m_member->setText(m_pm->cardinfo().isEmpty() ? m_pm->cardno() : m_pm->cardno() + QLatin1Char('/') + m_pm->cardinfo());
    m_remark->setText(m_pm->info());
    m_staff->setText(m_pm->modifyUser());
}

// These getters may be called before createChildren has made the fields; they then give an empty
// string.
QString FastFoodTableInfoView::modeText() const { return m_mode ? m_mode->text() : QString(); }
QString FastFoodTableInfoView::staffText() const { return m_staff ? m_staff->text() : QString(); }
QString FastFoodTableInfoView::companyText() const { return m_company ? m_company->text() : QString(); }
QString FastFoodTableInfoView::memberText() const { return m_member ? m_member->text() : QString(); }
QString FastFoodTableInfoView::remarkText() const { return m_remark ? m_remark->text() : QString(); }

void FastFoodTableInfoView::lookUp(const QString& searchType)
{
    if (!m_pm)
        return;
    auto q = rt::make<QueryView>();
    q->searchType = searchType;
    q->pmaccnt = m_pm->accnt();
    q->pccode = m_pm->pccode();
    q->type1 = m_pm->type1();
    // The listener can outlast the panel. It holds only a weak copy of the token, which expires
    // when the panel is destroyed, and it tests that before touching any member.
    std::weak_ptr<int> alive = m_alive;
    // Holding the header itself, not just its address, makes the later comparison with m_pm
    // reliable: the address cannot be reused by another header meanwhile.
    const auto pm = m_pm;
    const bool company = searchType == QLatin1String("2");
    q->addEventListener(company ? QueryView::COMPANY_EVENT : QueryView::CARD_EVENT,
                        [this, alive, pm, company](rt::Event& ev) {
                            auto* e = dynamic_cast<model::QueryViewEvent*>(&ev);
                            // a choice made for a header the counter has since dropped is not written
                            if (alive.expired() || !e || pm != m_pm)
                                return;
                            if (company)
                                companyChosen(*e);
                            else
                                cardChosen(*e);
                        });
    ruvo::PopUpManager::addPopUp(q, nullptr, true, true);
    ruvo::PopUpManager::centerPopUp(q.get());
}

// Runs only from the lookup listener, which has already made sure that m_pm is the non-null header
// the lookup began with. Nothing is sent to the server here.
void FastFoodTableInfoView::companyChosen(const model::QueryViewEvent& e)
{
    m_pm->setCusno(e.accnt);
    m_pm->setCusinfo(e.descript);
    m_company->setText(e.descript);
}

void FastFoodTableInfoView::cardChosen(const model::QueryViewEvent& e)
{
    m_pm->setCardno(e.accnt);
    m_pm->setCardinfo(e.descript);
    m_member->setText(e.accnt + QLatin1Char('/') + e.descript);
    m_pm->setSaleid(e.saldid);
    // A card without a mode of its own leaves the header's mode and the list selection as they
    // were.
    if (!e.posMode.isEmpty()) {
        m_pm->setMode(e.posMode);
        m_mode->setSelectedIndex(-1);
        m_mode->setSelectedIndex(m_mode->initialValue(e.posMode));
    }
}

void FastFoodTableInfoView::save()
{
    if (!m_pm)
        return;
    // Without the right nothing is written or sent, and the panel stays open.
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!masterEdit")))
        return;
    // An empty list text means no choice, so the header keeps its mode; a mode cannot be cleared
    // from here. The code is what gets stored, while the list shows the descript column.
    if (!m_mode->text().isEmpty()) {
        const rt::Value chosen = m_mode->selectedItem();
        const rt::Value code = chosen.get(QStringLiteral("code"));
        if (!code.isNullOrUndefined() && !code.toString().isEmpty())
            m_pm->setMode(code.toString());
    }
    PosCodeFacade::updateCode(m_pm);
    // Sent before CLOSE, so the listener handles the changed header while the panel has not yet
    // been told to go.
    dispatchEvent(std::make_shared<rt::Event>(MASTER_CHANGED));
    close();
}

void FastFoodTableInfoView::close() { dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CLOSE)); }

} // namespace views
