#pragma once
// What the timing form decides before it starts a timed dish, and how it reads
// the server's charge for a timing period.

#include "entity/PosPluTimeRule.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

namespace model {

struct TimedStartCheck {
    enum Outcome {
        Start,   // start the timing at once
        Confirm, // ask `message` (OK starts, cancel sends nothing)
        Refused, // show `message`, send nothing
    };
    Outcome outcome = Start;
    QString message;
    QString title = QStringLiteral("计时提醒");
};

// The text shown (and the start button hidden) when the dish has no rule.
QString timedDishNoRuleMessage();

// Whether a dish with `rule` (nullptr: none) may be started at `start`; only the
// date, hour and minute of `start` (local time) count.
TimedStartCheck checkTimedDishStart(const PosPluTimeRule* rule, const QDateTime& start);

// Used time in whole minutes, cut toward zero.
qint64 timedDishUsedMinutes(const QDateTime& begin, const QDateTime& end);

// The amount to show for an answer of the timing-charge query: quantity × the
// unit amount of the first row, with two decimals, when the first value of that
// row is "1"; nothing otherwise (the field stays as it was).
std::optional<QString> timedDishAmount(const rt::Value& answer, const QString& quantity);

} // namespace model
