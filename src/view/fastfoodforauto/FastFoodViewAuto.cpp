/*
 * Takes the quick cashier's card reads and passes the card reader between this view and its
 * slide-in card panel. Reads are registered under a single code, so whoever gives up the reader
 * does so before the other registers. An accepted read goes through cardRead to lookUpCard.
 */
#include "view/fastfoodforauto/FastFoodViewAuto.h"

#include "component/ViewNotices.h"
#include "posInterface/IntSocketUtilForAutoVipReadUtil.h"
#include "runtime/core/Make.h"
#include "util/config/LoadConfig.h"
#include "view/fastfoodforauto/CardReadCommand.h"
#include "view/fastfoodforauto/FastFoodVipAutoQueryView.h"

namespace views {

FastFoodViewAuto::FastFoodViewAuto() : FastFoodViewAutoBase(true) {}

FastFoodViewAuto::~FastFoodViewAuto() = default;

void FastFoodViewAuto::createChildren()
{
    FastFoodViewAutoBase::createChildren();
    addEventListener(widgets::VIEW_HIDE, [this](rt::Event& e) {
        // Hiding something inside the view must not stop the reads; only the view's own hide does.
        if (e.target() == this)
            IntSocketUtilRemove();
    });
}

std::shared_ptr<FastFoodVipAutoQueryBase> FastFoodViewAuto::makeCardPanel()
{
    return rt::make<FastFoodVipAutoQueryView>();
}

FastFoodVipAutoQueryView* FastFoodViewAuto::panel() const
{
    return dynamic_cast<FastFoodVipAutoQueryView*>(cardPanel());
}

void FastFoodViewAuto::IntSocketUtilRegister()
{
    if (LoadConfig::isAutoControlKc != QLatin1String("T"))
        return;
    cardread::listen(this, m_alive, m_listening, [this](const QString& text) { cardRead(text); },
                     [this] { readerError(); });
}

void FastFoodViewAuto::IntSocketUtilRemove() { IntSocketUtilForAutoVipReadUtil::remove(IntSocketUtilForAutoVipReadUtil::MEMCARD); }

void FastFoodViewAuto::readerError()
{
    IntSocketUtilForAutoVipReadUtil::remove(IntSocketUtilForAutoVipReadUtil::MEMCARD);
    IntSocketUtilForAutoVipReadUtil::dispatcher().removeEventListenersOf(this);
    // With the fault listener gone the flag goes too, so the next IntSocketUtilRegister adds it
    // again.
    m_listening = false;
}

void FastFoodViewAuto::cardRead(const QString& text)
{
    // Counted before the test, so ignored reads count as well.
    ++pushedReads;
    if (!readsTaken() || m_isSearch)
        return;
    // Set before the lookup, so that a second read is dropped while the flag stands.
    m_isSearch = true;
    lookUpCard(text);
}

void FastFoodViewAuto::panelSlidIn()
{
    // remove goes by the code alone, with no owner; called after the panel has registered, it
    // could drop the panel's handler.
    IntSocketUtilRemove();
    if (auto* p = panel())
        p->IntSocketUtilRegister();
}

void FastFoodViewAuto::panelSlidOut()
{
    if (auto* p = panel())
        p->IntSocketUtilRemove();
    IntSocketUtilRegister();
}

} // namespace views
