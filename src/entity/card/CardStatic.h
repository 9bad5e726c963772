#pragma once
// The id of the card last read from a card reader ("" at start). The card
// account operations of the card facade tag a card id equal to it as read.

#include <QString>

namespace model {

class CardStatic {
public:
    CardStatic() = delete;
    static inline QString lastReadCardId = QStringLiteral("");
    static void reset() { lastReadCardId = QStringLiteral(""); }
};

} // namespace model
