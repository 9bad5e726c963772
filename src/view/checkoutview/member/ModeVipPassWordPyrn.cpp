/*
 * Keeps one shared password pop-up and turns its two ways out into events. confirm stores the
 * typed text before it raises ENTER, so a listener can read passWord() at once; cancel raises
 * CLOSE and leaves the stored text unchanged.
 */
#include "view/checkoutview/member/ModeVipPassWordPyrn.h"

#include "component/CusTextInput.h"
#include "ruvo/event/UIEvent.h"

namespace views {

namespace {
std::shared_ptr<ModeVipPassWordPyrn>& instance()
{
    static std::shared_ptr<ModeVipPassWordPyrn> one;
    return one;
}
int& made()
{
    static int n = 0;
    return n;
}
} // namespace

ModeVipPassWordPyrn::ModeVipPassWordPyrn() { warnSecond(made()++ > 0); }

ModeVipPassWordPyrn::~ModeVipPassWordPyrn() = default;

std::shared_ptr<ModeVipPassWordPyrn> ModeVipPassWordPyrn::getInstance()
{
    if (!instance())
        instance() = rt::make<ModeVipPassWordPyrn>();
    return instance();
}

// Sets the count back to zero along with dropping the instance; otherwise the next getInstance()
// would warn about a second construction.
void ModeVipPassWordPyrn::reset()
{
    instance().reset();
    made() = 0;
}

void ModeVipPassWordPyrn::setFocus()
{
    if (!passWordText)
        return;
    passWordText->setText(QString());
    passWordText->setFocus();
}

void ModeVipPassWordPyrn::confirm(bool byEnter)
{
    if (!passWordText)
        return;
    m_passWord = passWordText->text();
    dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::ENTER));
    if (byEnter && passWordText)
        passWordText->setText(QString());
}

void ModeVipPassWordPyrn::cancel()
{
    dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CLOSE));
    if (passWordText)
        passWordText->setText(QString());
}

} // namespace views
