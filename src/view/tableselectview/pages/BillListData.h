#pragma once
// What the bill list computes on its rows, apart from the screen: the SQL
// texts it sends, the totals row, the search and the sort.

#include "runtime/value/Decimal.h"
#include "runtime/value/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace views::billlist {

// The tab codes.
inline const QString kSettled = QStringLiteral("yj");
inline const QString kOpen = QStringLiteral("wj");
inline const QString kRevoked = QStringLiteral("cx");
inline const QString kVoided = QStringLiteral("xd");
inline const QString kHung = QStringLiteral("gz");
inline const QString kAll = QStringLiteral("all");
inline const QString kHistory = QStringLiteral("his");

inline const QString kTotalsLabel = QStringLiteral("合计：");

// The session values a statement is built of.
struct Session {
    QString hotelGroupId, hotelId, workStation;
};
Session currentSession();

// The further conditions of the combined query (codes each followed by ",").
struct Conditions {
    QString pccode, shift, users, payWay;
};

// The bill condition of a tab code ("" for the history tab and unknown codes).
QString tabCondition(const QString& code);

// The list query of a tab; with `combined` the payment subquery also brings
// the creator of the payment lines and the conditions follow. "" when a
// value cannot be written (ids no numbers, a text holding NUL): nothing is sent.
QString listSql(const Session& s, const QString& code, const Conditions* combined = nullptr);
// The history query of a business date as typed ("" as above).
QString historySql(const Session& s, const QString& date);
// The unsent lines of a bill (挂S) and its lines of price or quantity 0 (打印).
QString unsentLinesSql(const Session& s, const QString& accnt);
QString zeroLinesSql(const Session& s, const QString& accnt, const QString& pcrec);

// A cell amount rounded to two decimals; nullopt for a missing or empty value.
bool amountOf(const rt::Value& row, const QString& field, rt::Decimal& out);

// The rows followed by their totals row, when either sum is not 0.
std::vector<rt::Value> withTotals(const std::vector<rt::Value>& rows);
bool isTotals(const rt::Value& row);

// The loaded rows whose accnt, tableno or sta holds the key (lower case).
std::vector<rt::Value> matching(const std::vector<rt::Value>& rows, const QString& key);

// The shown rows sorted by charge, credit or modifyDatetime, the totals row
// kept last; equal values keep their order.
std::vector<rt::Value> sorted(const std::vector<rt::Value>& shown, const QString& field, bool descending);

// The text of a list cell.
QString text(const rt::Value& row, const QString& field);

} // namespace views::billlist
