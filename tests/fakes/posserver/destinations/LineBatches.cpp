// What the server holds to for every operation on several lines at once
// (posPluFacade and posMasterFacade): each line id must be a whole number,
// else the call faults before anything is read; and the whole call is one
// transaction, so a fault part way through leaves every line as it was.
// Installed after the handlers of those operations, which it wraps.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include <QRegularExpression>

namespace fake::destinations {

using namespace kit;

namespace {

// Where a call carries its line ids.
enum class Ids { List, Records, Joined };
struct BatchOperation {
    const char* destination;
    const char* operation;
    int arg;
    Ids shape;
};

QStringList idsIn(const rt::Value& v, Ids shape)
{
    QStringList out;
    if (shape == Ids::Joined)
        return text(v).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (const auto a = v.asArray())
        for (const rt::Value& item : a->items())
            out << (shape == Ids::Records ? text(item.get(QStringLiteral("id"))) : text(item));
    return out;
}

bool wholeNumber(const QString& id)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(id).hasMatch();
}

} // namespace

void installLineBatchRules(PosServer& s)
{
    static const BatchOperation operations[] = {
        {"posPluFacade", "updateDealNumBatch", 3, Ids::List},
        {"posPluFacade", "updateKitchenInputDishcardBatch", 1, Ids::List},
        {"posPluFacade", "updateCanclePluBatch", 3, Ids::List},
        {"posPluFacade", "updateDecPluBatch2", 3, Ids::Records},
        {"posPluFacade", "updateDecPluBatch", 3, Ids::List},
        {"posPluFacade", "updateDecPluArray", 3, Ids::List},
        {"posPluFacade", "updatePluCookPriceBatch", 3, Ids::List},
        {"posPluFacade", "updateRevokePluBatch", 1, Ids::Joined},
        {"posPluFacade", "updateZhuanSetailBatch", 3, Ids::List},
        {"posMasterFacade", "updateKitchenMsgBatch", 3, Ids::List},
    };
    for (const BatchOperation& op : operations) {
        const QString destination = QString::fromUtf8(op.destination), operation = QString::fromUtf8(op.operation);
        PosServer::Handler inner = s.handler(destination, operation);
        if (!inner)
            continue;
        const int arg = op.arg;
        const Ids shape = op.shape;
        s.setHandler(destination, operation, [&s, inner, arg, shape](const PosServer::Call& c) -> rt::Value {
            for (const QString& id : idsIn(c.arg(std::size_t(arg)), shape))
                if (!wholeNumber(id)) fail(QStringLiteral("菜项不存在"));
            s.db().exec(QStringLiteral("SAVEPOINT line_batch"));
            try {
                rt::Value answer = inner(c);
                s.db().exec(QStringLiteral("RELEASE SAVEPOINT line_batch"));
                return answer;
            } catch (...) {
                s.db().exec(QStringLiteral("ROLLBACK TO SAVEPOINT line_batch"));
                s.db().exec(QStringLiteral("RELEASE SAVEPOINT line_batch"));
                throw;
            }
        });
    }
}

} // namespace fake::destinations
