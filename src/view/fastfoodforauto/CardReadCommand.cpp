/*
 * Asks the card client for member-card reads and routes its texts and faults to one taker. listen
 * puts the handlers in place before it calls send, so the answer finds its taker.
 */
#include "view/fastfoodforauto/CardReadCommand.h"

#include "event/IntServerEvent.h"
#include "posInterface/IntSocketUtilForAutoVipReadUtil.h"
#include "posInterface/ReadCardHandle.h"

namespace views::cardread {

bool send()
{
    const QString key = ReadCardHandle::sectorKey();
    if (key.isEmpty())
        return false;
    IntSocketUtilForAutoVipReadUtil::memCard(QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("115200"),
                                             QStringLiteral("4"), key, QString());
    return true;
}

void listen(const rt::Trackable* owner, const std::weak_ptr<int>& alive, bool& listening,
            std::function<void(const QString&)> read, std::function<void()> failed)
{
    const QString code = IntSocketUtilForAutoVipReadUtil::MEMCARD;
    // The old handler is removed first, so a repeated listen replaces the taker.
    IntSocketUtilForAutoVipReadUtil::remove(code);
    IntSocketUtilForAutoVipReadUtil::registerHandler(code, owner, [alive, read](const QString& text) {
        if (!alive.expired())
            read(text);
    });
    // The flag belongs to the caller, who must reset it after removing the listeners, or later
    // faults go unheard.
    if (!listening) {
        listening = true;
        IntSocketUtilForAutoVipReadUtil::dispatcher().addEventListener(
            model::IntServerEvent::typeFor(code),
            [alive, failed](rt::Event&) {
                if (!alive.expired())
                    failed();
            },
            false, 0, owner);
    }
    send();
}

} // namespace views::cardread
