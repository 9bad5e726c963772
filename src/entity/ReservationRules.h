#pragma once
// Reservation registration (turning a PosRes into a bill), the reading of
// reservation list rows, and kitchen-ticket states (PosDishcard).

#include "entity/PosDishcard.h"
#include "entity/PosMaster.h"
#include "entity/PosRes.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace model {

// The code part of a list cell such as "1-早班" or "100-中餐厅": the text before the first "-".
QString listCodeOf(const QString& cell);

// The unit shown after a reservation's standard amount ("/桌", "/人", "/场", "/天"; "" otherwise).
QString standardAmountUnit(const QString& type);

// Whether the reservation has already been registered (a bill opened from it).
inline bool isRegisteredReservation(const PosRes& res) { return res.sta() == QLatin1String("I"); }

// The first refusal of a registration, tested in order (state, business date,
// table, shift); "" when it may be sent. Dates compare as local "YYYY-MM-DD";
// the reservation's shift may be a list cell ("1-早班").
QString registrationRefusal(const PosRes& res, const QDateTime& sessionBizDate, const QString& sessionShift);

struct RegistrationAnswer {
    bool opened = false; // a new bill: ask whether to start ordering
    QString accnt;       // its account number
    QString title;       // "登记成功" / "登记失败"
    QString message;
};
RegistrationAnswer readRegistrationAnswer(const QString& answer);

// The arguments of the registration call: the reservation named by its number
// and a bill header for its outlet and table on the session's date and shift.
struct RegistrationRequest {
    std::shared_ptr<PosRes> res;
    std::shared_ptr<PosMaster> master;
};
RegistrationRequest registrationRequest(const PosRes& res, const QString& hotelGroupId, const QString& hotelId,
                                        const QDateTime& sessionBizDate, const QString& sessionShift,
                                        const QString& userCode);

// Kitchen tickets: waiting to be printed, and the marks set when cancelled.
inline bool isWaitingTicket(const PosDishcard& line) { return line.isprint() == QLatin1String("F"); }
void markTicketCancelled(PosDishcard& line); // isprint "T", class1 "X"
// The kind of a ticket by its `changed` code ("F", "1", "2", "3"); "" for others.
QString ticketKindName(const QString& changed);

} // namespace model
