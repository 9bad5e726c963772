/*
 * Runs one shared password pop-up for whichever step asks. open() records the asker and the
 * expected text, confirm() compares the entry and either raises the event and closes or lets the
 * operator type again. Call open() on the object from getInstance(), since that is the one shown.
 */
#include "view/checkoutview/member/ModeVipViewPassCheck.h"

#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"

namespace views {

namespace {
std::shared_ptr<ModeVipViewPassCheck>& instance()
{
    static std::shared_ptr<ModeVipViewPassCheck> one;
    return one;
}
int& made()
{
    static int n = 0;
    return n;
}
} // namespace

// The count is raised on each construction, so the first passes false and a later one true.
ModeVipViewPassCheck::ModeVipViewPassCheck() { warnSecond(made()++ > 0); }

ModeVipViewPassCheck::~ModeVipViewPassCheck() = default;

std::shared_ptr<ModeVipViewPassCheck> ModeVipViewPassCheck::getInstance()
{
    if (!instance())
        instance() = rt::make<ModeVipViewPassCheck>();
    return instance();
}

void ModeVipViewPassCheck::reset()
{
    instance().reset();
    // The count goes back with the instance, so the next getInstance() counts as a first
    // construction.
    made() = 0;
}

void ModeVipViewPassCheck::setFocus()
{
    // Nothing to focus while the input does not exist.
    if (!passWordText)
        return;
    passWordText->setEditable(true);
    passWordText->setText(QString());
    passWordText->setFocus();
}

void ModeVipViewPassCheck::open(const void* opener, rt::DisplayObject* over, const QString& password)
{
    m_opener = opener;
    m_passWord = password;
    auto self = getInstance();
    ruvo::PopUpManager::addPopUp(self, over, true);
    ruvo::PopUpManager::centerPopUp(self);
    setFocus();
}

void ModeVipViewPassCheck::confirm(bool byEnter)
{
    (void)byEnter;
    if (!passWordText)
        return;
    passWordText->setEditable(false);
    // a card record without a password never matches, not even an empty entry
    if (!m_passWord.isNull() && passWordText->text() == m_passWord) {
        // The event goes out before close(), which clears m_opener; the other way round isFor()
        // would answer false to the listener.
        dispatchEvent(std::make_shared<rt::Event>(PASS_WORD_CHEK_TRUE));
        close();
        return;
    }
    std::weak_ptr<ModeVipViewPassCheck> self = getInstance();
    widgets::CusAlert::show(QStringLiteral("密码输入不正确"), QStringLiteral("提示"), 4, nullptr,
                            [self](ruvo::UIEvent&) {
                                if (auto s = self.lock())
                                    s->setFocus();
                            });
}

void ModeVipViewPassCheck::cancel() { close(); }

void ModeVipViewPassCheck::close()
{
    m_opener = nullptr;
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
