#include "posInterface/ReadCardHandle.h"

#include "component/CusAlertCore.h"
#include "event/IntServerEvent.h"
#include "posInterface/IntSocketUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"

#include <QRegularExpression>

namespace {

struct Reader {
    ReadCardHandle::DealFunction callback;
    rt::ListenerId errorListener = 0;
    rt::ListenerId closeListener = 0;
};

Reader& manual()
{
    static Reader r;
    return r;
}

Reader& automatic()
{
    static Reader r;
    return r;
}

void endRead(Reader& r)
{
    IntSocketUtil::dispatcher().removeEventListener(model::IntServerEvent::typeFor(IntSocketUtil::MEMCARD),
                                                    r.errorListener);
    IntSocketUtil::dispatcher().removeEventListener(IntSocketUtil::CLOSE + IntSocketUtil::MEMCARD, r.closeListener);
    r.errorListener = r.closeListener = 0;
    IntSocketUtil::remove(IntSocketUtil::MEMCARD);
}

void onReply(Reader& r, const QString& body, bool notices, bool wholeText)
{
    const QStringList fields = body.split(IntSocketUtil::SPLIT_CHAR);
    const QString status = fields.value(1);
    ReadCardHandle::DealFunction callback = r.callback;
    endRead(r);
    if (status == QLatin1String("SUCCESS")) {
        if (fields.size() > 3) {
            if (callback)
                callback(wholeText ? fields.at(3) : ReadCardHandle::cardNumberPart(fields.at(3)));
        } else if (wholeText && callback) {
            callback(QString());
        }
        return;
    }
    if (!notices)
        return;
    if (status == QLatin1String("FAILED") && !fields.value(3).isEmpty())
        widgets::CusAlertCore::show(fields.value(3), ReadCardHandle::NOTICE_TITLE);
    else
        widgets::CusAlertCore::show(fields.value(2), ReadCardHandle::NOTICE_TITLE);
}

void read(Reader& r, ReadCardHandle::DealFunction fn, bool notices, bool wholeText)
{
    const QString host = IntSocketUtil::getUrlFromLocalDB(IntSocketUtil::SYS_MEMBERCARD_SERVER);
    r.callback = std::move(fn);
    if (host == ReadCardHandle::NO_SERVICE) {
        if (notices)
            widgets::CusAlertCore::show(ReadCardHandle::NO_SERVICE_NOTICE, QStringLiteral("提示"));
        return;
    }
    // listeners of an earlier read of this reader that never ended
    IntSocketUtil::dispatcher().removeEventListener(model::IntServerEvent::typeFor(IntSocketUtil::MEMCARD),
                                                    r.errorListener);
    IntSocketUtil::dispatcher().removeEventListener(IntSocketUtil::CLOSE + IntSocketUtil::MEMCARD, r.closeListener);
    Reader* reader = &r;
    IntSocketUtil::registerHandler(IntSocketUtil::MEMCARD, reader, [reader, notices, wholeText](const QString& body) {
        onReply(*reader, body, notices, wholeText);
    });
    r.errorListener = IntSocketUtil::dispatcher().addEventListener(
        model::IntServerEvent::typeFor(IntSocketUtil::MEMCARD), [reader, notices](rt::Event& e) {
            if (notices)
                widgets::CusAlertCore::show(static_cast<model::IntServerEvent&>(e).msg, ReadCardHandle::NOTICE_TITLE);
            endRead(*reader);
        });
    r.closeListener = IntSocketUtil::dispatcher().addEventListener(IntSocketUtil::CLOSE + IntSocketUtil::MEMCARD,
                                                                   [reader](rt::Event&) { endRead(*reader); });
    if (!ReadCardHandle::sendRead())
        endRead(r);
}

} // namespace

QString ReadCardHandle::sectorKey()
{
    static const QRegularExpression hex12(QStringLiteral("^[0-9A-Fa-f]{12}$"));
    const QString stored = EncryptedLocalStoreUtil::getItem(SECTOR_KEY_SETTING);
    const QString key = stored.isEmpty() ? DEFAULT_SECTOR_KEY : stored;
    return hex12.match(key).hasMatch() ? key : QString();
}

bool ReadCardHandle::sendRead()
{
    const QString key = sectorKey();
    if (key.isEmpty())
        return false;
    IntSocketUtil::memCard(QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("115200"), QStringLiteral("4"),
                           key, QString());
    return true;
}

QString ReadCardHandle::cardNumberPart(const QString& cardText)
{
    const QStringList pieces = cardText.split(QLatin1Char(','));
    if (pieces.size() < 3 || (pieces.size() >= 4 && pieces.at(3).isEmpty()))
        return cardText;
    return pieces.at(2);
}

void ReadCardHandle::readPhysicCard(DealFunction dealFunction) { read(manual(), std::move(dealFunction), true, false); }

void ReadCardHandle::reset() { manual() = Reader(); }

void ReadCardHandleAuto::readPhysicCard(DealFunction dealFunction)
{
    read(automatic(), std::move(dealFunction), false, true);
}

void ReadCardHandleAuto::reset() { automatic() = Reader(); }
