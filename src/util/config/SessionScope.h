#pragma once
// The hotel group, hotel and business date of the session, as the local
// cache needs them. The session context (which lives in the shell, above
// this layer) installs a provider at start-up; until then the fixed test
// values of a session before the first login are answered: hotel group "1",
// hotel "1", and the workstation's current day as business date.

#include <QDateTime>
#include <QString>

#include <functional>

class SessionScope {
public:
    struct Provider {
        std::function<QString()> hotelGroupId;
        std::function<QString()> hotelId;
        std::function<QDateTime()> bizDate;
    };

    static QString hotelGroupId();
    static QString hotelId();
    static QDateTime bizDate();

    static void setProvider(Provider p);
    static void reset();
};
