/*
 * Connects the card panel to pushed reads: a pushed text enters the same cardText path as one read
 * by button, and a reader error takes the panel's listeners off again.
 */
#include "view/fastfoodforauto/FastFoodVipAutoQueryView.h"

#include "posInterface/IntSocketUtilForAutoVipReadUtil.h"
#include "util/config/LoadConfig.h"
#include "view/fastfoodforauto/CardReadCommand.h"

namespace views {

FastFoodVipAutoQueryView::~FastFoodVipAutoQueryView() = default;

void FastFoodVipAutoQueryView::IntSocketUtilRegister()
{
    // Any setting other than exactly "T" leaves pushed reads off; the keyword and the read button
    // work regardless.
    if (LoadConfig::isAutoControlKc != QLatin1String("T"))
        return;
    cardread::listen(
        this, m_alive, m_listening,
        [this](const QString& text) {
            if (cardNoNow.isEmpty())
                cardText(text);
        },
        [this] { readerError(); });
}

void FastFoodVipAutoQueryView::IntSocketUtilRemove()
{
    IntSocketUtilForAutoVipReadUtil::remove(IntSocketUtilForAutoVipReadUtil::MEMCARD);
}

void FastFoodVipAutoQueryView::readerError()
{
    IntSocketUtilForAutoVipReadUtil::remove(IntSocketUtilForAutoVipReadUtil::MEMCARD);
    IntSocketUtilForAutoVipReadUtil::dispatcher().removeEventListenersOf(this);
    m_listening = false;
}

} // namespace views
