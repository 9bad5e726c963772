/*
 * Collects a supervisor's identity, either code and password or a card, and hands it to the
 * subclass. m_cardMode decides which rows show, which get the focus and which confirm() reads.
 * confirm() only checks that the entries are filled in; submit() does the rest, and the panel
 * stays open until the subclass closes it. The panel has to be built before init() or confirm()
 * has an effect.
 */
#include "view/dialogs/SupervisorCheckPanel.h"

#include "component/CusAlert.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "entity/User.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "shell/UserManager.h"
#include "view/PopUpParts.h"

namespace views {

namespace {
constexpr double kRowX = 30, kRowWidth = 300, kRowHeight = 40, kTop = 25, kGap = 15;
constexpr double kButtonWidth = 90, kButtonHeight = 35;

std::shared_ptr<widgets::TitleTextInput> makeRow(const QString& caption, bool masked)
{
    auto row = rt::make<widgets::TitleTextInput>();
    row->setLabel(caption);
    row->setDisplayAsPassword(masked);
    row->setWidth(kRowWidth);
    row->setHeight(kRowHeight);
    row->setX(kRowX);
    return row;
}

// Empties both the row and its inner field, when there is one, so neither keeps an old entry.
void clear(widgets::TitleTextInput& row)
{
    row.setText(QStringLiteral(""));
    if (row.textinput)
        row.textinput->setText(QStringLiteral(""));
}
} // namespace

SupervisorCheckPanel::SupervisorCheckPanel()
{
    setWidth(360);
    setHeight(250);
    setTitle(QStringLiteral("功能验证"));
}

void SupervisorCheckPanel::createChildren()
{
    widgets::CusPanel::createChildren();
    m_code = makeRow(QStringLiteral("工号:"), false);
    m_code->setY(kTop);
    addChild(m_code);
    m_password = makeRow(QStringLiteral("密码:"), true);
    m_password->setY(kTop + kRowHeight + kGap);
    addChild(m_password);
    m_card = makeRow(QStringLiteral("刷卡:"), true);
    // Same place as the code row: the two are never visible together.
    m_card->setY(kTop);
    addChild(m_card);
    // Enter confirms from the last entry of either mode. The code row is left out, as the password
    // still has to follow.
    for (auto* row : {m_password.get(), m_card.get()})
        row->textinput->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { confirm(); });

    const OkCancel buttons = addOkCancel(*this, [this] { confirm(); }, [this] { cancel(); });
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    m_mode = rt::make<widgets::YesButton>();
    m_mode->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { toggleMode(); });
    addChild(m_mode);
    // Comes last, since it sets the label of the mode button and the visibility of all three rows.
    showMode();
}

void SupervisorCheckPanel::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double y = kTop + 2 * (kRowHeight + kGap) + 10;
    // Centres three buttons of 90 with gaps of 15. At a width of 360 this is (360 - 270 - 30) / 2
    // = 30, so they start at 30, 135 and 240.
    const double left = (w - 3 * kButtonWidth - 2 * 15) / 2;
    double x = left;
    for (auto* b : {m_ok.get(), m_cancel.get(), m_mode.get()}) {
        if (!b)
            continue;
        b->setWidth(kButtonWidth);
        b->setHeight(kButtonHeight);
        b->setX(x);
        b->setY(y);
        x += kButtonWidth + 15;
    }
}

void SupervisorCheckPanel::showMode()
{
    if (!m_mode)
        return;
    m_card->setVisible(m_cardMode);
    m_code->setVisible(!m_cardMode);
    m_password->setVisible(!m_cardMode);
    // The button names the mode a click leads to, not the current one.
    m_mode->setLabel(m_cardMode ? QStringLiteral("密码验证") : QStringLiteral("刷卡验证"));
}

void SupervisorCheckPanel::toggleMode()
{
    // Entries stay in the hidden rows when the mode changes; only init() clears them.
    m_cardMode = !m_cardMode;
    showMode();
    (m_cardMode ? m_card : m_code)->setFocus();
}

void SupervisorCheckPanel::init()
{
    if (!m_code)
        return;
    // Hidden rows are cleared as well, or a password from an earlier check would reappear after
    // switching the mode. The mode itself is kept from the last use.
    for (auto* row : {m_code.get(), m_password.get(), m_card.get()})
        clear(*row);
    showMode();
    (m_cardMode ? m_card : m_code)->setFocus();
}

void SupervisorCheckPanel::confirm()
{
    if (!m_code)
        return;
    // A new user for each attempt, so a card number from one try cannot travel with a code and
    // password from the next.
    auto user = std::make_shared<model::User>();
    user->setHotelGroupId(UserManager::getHotelGroupId());
    user->setHotelId(UserManager::getHotelId());
    if (m_cardMode) {
        const QString card = m_card->text();
        if (card.isEmpty()) {
            refuse(QStringLiteral("卡号不能为空"));
            return;
        }
        user->setCardno(card);
    } else {
        const QString code = m_code->text();
        const QString password = m_password->text();
        if (code.isEmpty()) {
            refuse(QStringLiteral("工号不能为空"));
            return;
        }
        if (password.isEmpty()) {
            refuse(QStringLiteral("密码不能为空"));
            return;
        }
        // The code is sent in capitals, "a12" as "A12", while the password goes exactly as typed.
        user->setCode(code.toUpper());
        user->setPassword(password);
    }
    submit(user, m_cardMode);
}

// Subclasses that must tell their opener about the cancelling override this, as AuthorizationWnd
// does.
void SupervisorCheckPanel::cancel()
{
    close();
}

// Leaves the panel and its entries as they are, so the user can correct them and confirm again.
void SupervisorCheckPanel::refuse(const QString& text)
{
    widgets::CusAlert::show(text, kTitle);
}

void SupervisorCheckPanel::close()
{
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
