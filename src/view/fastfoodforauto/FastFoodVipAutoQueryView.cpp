#include "view/fastfoodforauto/FastFoodVipAutoQueryView.h"

#include "event/IntServerEvent.h"
#include "posInterface/IntSocketUtilForAutoVipReadUtil.h"
#include "util/config/LoadConfig.h"
#include "view/fastfoodforauto/CardReadCommand.h"

namespace views {

FastFoodVipAutoQueryView::~FastFoodVipAutoQueryView() = default;

void FastFoodVipAutoQueryView::IntSocketUtilRegister()
{
    if (LoadConfig::isAutoControlKc != QLatin1String("T"))
        return;
    const QString code = IntSocketUtilForAutoVipReadUtil::MEMCARD;
    IntSocketUtilForAutoVipReadUtil::remove(code);
    std::weak_ptr<int> alive = m_alive;
    IntSocketUtilForAutoVipReadUtil::registerHandler(code, this, [this, alive](const QString& text) {
        if (!alive.expired() && cardNoNow.isEmpty())
            cardText(text);
    });
    if (!m_listening) {
        m_listening = true;
        IntSocketUtilForAutoVipReadUtil::dispatcher().addEventListener(
            model::IntServerEvent::typeFor(code),
            [this, alive](rt::Event&) {
                if (!alive.expired())
                    readerError();
            },
            false, 0, this);
    }
    cardread::send();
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
