#pragma once
// Sending a kitchen message: the notice kind "3", the scope ("C" lines, "B"
// the whole bill), and the bill's own table as old and new table. The
// answer is a text; its first character "1" means accepted.

#include <QString>

#include <functional>

namespace rt {
class ResultEvent;
}

namespace views {

inline const QString kKitchenNotice = QStringLiteral("3");

void sendKitchenMessage(const QString& accnt, const QString& scope, const QString& id, const QString& tableno,
                        const QString& message, std::function<void(const QString&)> answered);
// The text of a remote answer ("" for none).
QString answerText(const rt::ResultEvent& e);
inline bool kitchenMessageAccepted(const QString& answer) { return answer.startsWith(QLatin1Char('1')); }

} // namespace views
