#include "posInterface/DoorCardFPorject.h"

#include "posInterface/IntSocketUtil.h"
#include "runtime/core/Trace.h"
#include "util/config/EncryptedLocalStoreUtil.h"

namespace {

// The pieces f<from>..f<to> of a reply that are not empty.
void appendFilled(QStringList& out, const QStringList& pieces, int from, int to)
{
    for (int n = from; n <= to; ++n)
        if (!pieces.value(n).isEmpty())
            out << pieces.value(n);
}

void appendAll(QStringList& out, const QStringList& pieces, int from, int to)
{
    for (int n = from; n <= to; ++n)
        out << pieces.value(n);
}

} // namespace

DoorCardFPorject::DoorCardFPorject(QString host) : m_host(std::move(host))
{
    std::weak_ptr<int> alive = m_alive;
    m_socket.on_connect = [this, alive] {
        if (alive.expired())
            return;
        m_socket.writeText(m_frame);
        m_socket.flush();
    };
    m_socket.on_data = [this, alive](const QByteArray& bytes) {
        if (!alive.expired())
            received(bytes);
    };
    // Connection failures are not reported; the reply time-out still is.
    m_socket.on_error = [this, alive](rt::TcpSocket::Error, const QString&) {
        if (alive.expired())
            return;
        rt::trace(QStringLiteral("DoorCardFPorject: connection to"), m_socket.host(), m_socket.port(),
                  QStringLiteral("failed"));
        m_socket.close();
    };
    m_socket.on_close = [this, alive] {
        if (!alive.expired())
            m_socket.close();
    };
}

DoorCardFPorject::~DoorCardFPorject()
{
    if (m_timeout)
        rt::clearTimeout(m_timeout);
    m_socket.close();
}

int DoorCardFPorject::port()
{
    const QStringList pieces = EncryptedLocalStoreUtil::getItem(IntSocketUtil::SYS_DOOR_SERVER).split(QLatin1Char(':'));
    if (pieces.size() != 2)
        return kDefaultPort;
    bool ok = false;
    const int p = pieces[1].trimmed().toInt(&ok);
    return ok && p > 0 && p < 65536 ? p : kDefaultPort;
}

QString DoorCardFPorject::frameOf(const QString& payload)
{
    const QString body = CODE + QLatin1Char('|') + payload;
    return QStringLiteral("C") + QString::number(body.size()) + QLatin1Char(':') + body;
}

QString DoorCardFPorject::writerDate(const QDateTime& t)
{
    return t.isValid() ? t.toLocalTime().toString(QStringLiteral("yyyyMMddHHmmss")) : QString();
}

void DoorCardFPorject::readGuestCard(const QString& writerParms)
{
    doorcardMakeDto_writerParms = writerParms;
    send(QStringLiteral("20"));
}

void DoorCardFPorject::makeGuestCard(const QDateTime& bDatetime, const QDateTime& eDatetime, const QString& rmno,
                                     int lotNo, const QString& lockNo, bool cardType, const QString& guestName,
                                     const QString& writerParms, qint64 accnt, bool isMemberCardMakeDoorCard,
                                     const std::optional<QString>& extFlag, bool ismatchGuest)
{
    isMakeCard = true;
    doorcardMakeDto_arr = writerDate(bDatetime);
    doorcardMakeDto_dep = writerDate(eDatetime);
    doorcardMakeDto_rmno = rmno;
    doorcardMakeDto_lotNo = lotNo;
    doorcardMakeDto_lockNo = lockNo;
    doorcardMakeDto_cardType = cardType;
    doorcardMakeDto_guestName = guestName;
    doorcardMakeDto_writerParms = writerParms;
    doorcardMakeDto_accnt = accnt;
    const QString flag = cardType ? QStringLiteral("1") : QStringLiteral("2");
    const int issue = cardType ? lotNo + 1 : lotNo;
    QStringList f{QStringLiteral("10"), rmno, lockNo, flag, doorcardMakeDto_arr, doorcardMakeDto_dep, guestName,
                  QString::number(issue)};
    if (!isMemberCardMakeDoorCard) {
        f << QString::number(accnt);
        if (ismatchGuest)
            f << extFlag.value_or(QStringLiteral("null"));
    }
    send(f.join(QLatin1Char('|')));
}

void DoorCardFPorject::cancelCard(const QString& rmno1, const QString& writerParms)
{
    doorcardMakeDto_writerParms = writerParms;
    send(rmno1.isEmpty() ? QStringLiteral("30") : QStringLiteral("30|") + rmno1);
}

void DoorCardFPorject::cancelCardWithOutCard(const QString& rmno, qint64 accnt)
{
    isMakeCard = false;
    doorcardMakeDto_rmno = rmno;
    doorcardMakeDto_accnt = accnt;
    send(QStringLiteral("30|") + rmno);
}

void DoorCardFPorject::send(const QString& payload)
{
    m_frame = frameOf(payload);
    const int p = port();
    rt::trace(QStringLiteral("DoorCardFPorject: request to"), m_host, p);
    if (m_timeout)
        rt::clearTimeout(m_timeout);
    std::weak_ptr<int> alive = m_alive;
    m_timeout = rt::setTimeout(
        [this, alive] {
            if (alive.expired())
                return;
            m_timeout = 0;
            m_socket.close();
            rt::trace(QStringLiteral("DoorCardFPorject: no reply from"), m_host);
            if (onNoReply)
                onNoReply();
        },
        replyTimeoutMs);
    m_socket.connect(m_host, p);
}

QStringList DoorCardFPorject::mapReply(const QString& text)
{
    const QStringList halves = text.split(MARKER);
    if (halves.size() != 2)
        return {};
    const QStringList f = (CODE + QLatin1Char('|') + halves[1]).split(QLatin1Char('|'));
    const QString status = f.value(1);
    const bool ok = status == QLatin1String("SUCCESS");
    QStringList out{QStringLiteral("SUCCESS"), ok ? QStringLiteral("1") : QStringLiteral("0")};
    bool isNumber = false;
    const int command = f.value(2).toInt(&isNumber);
    switch (isNumber ? command : -1) {
    case 10:
        out << QStringLiteral("50");
        appendAll(out, f, 3, 5);
        appendFilled(out, f, 6, 9);
        break;
    case 20:
        if (ok) {
            out << QStringLiteral("41");
            appendAll(out, f, 3, 5);
            appendFilled(out, f, 6, 9);
        } else {
            out << QStringLiteral("45") << f.value(3);
        }
        break;
    case 21:
        out << QStringLiteral("42");
        appendAll(out, f, 3, 4);
        appendFilled(out, f, 5, 8);
        break;
    case 22:
        out << QStringLiteral("44");
        appendAll(out, f, 3, 5);
        appendFilled(out, f, 6, 9);
        break;
    case 23:
        out << QStringLiteral("46") << f.value(3);
        appendFilled(out, f, 4, 6);
        break;
    case 30:
        if (ok) {
            out << QStringLiteral("61");
            appendAll(out, f, 3, 5);
        } else {
            out << QStringLiteral("65") << f.value(3);
        }
        break;
    case 31: out << QStringLiteral("64") << f.value(3) << QStringLiteral("lockno") << f.value(4); break;
    case 32:
        out << QStringLiteral("62");
        appendAll(out, f, 3, 5);
        break;
    case 33: out << QStringLiteral("66") << f.value(3); break;
    default: out << f.value(2); break;
    }
    return out;
}

void DoorCardFPorject::received(const QByteArray& bytes)
{
    const QStringList result = mapReply(QString::fromUtf8(bytes));
    if (result.isEmpty())
        return;
    finish();
    if (getSocketData2)
        getSocketData2(result);
}

void DoorCardFPorject::finish()
{
    if (m_timeout)
        rt::clearTimeout(m_timeout);
    m_timeout = 0;
    m_socket.close();
}
