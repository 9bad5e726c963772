#pragma once
// Rules carried by the menu records: the positional flag of an item, main
// items and price variants, menu-book validity, sold-out marks, search and
// the open-dish name history.

#include "dto/PosPluDto.h"
#include "entity/PosOpenFoodHistory.h"
#include "entity/PosPccodeNote.h"
#include "entity/PosPluAll.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace model {

// "F" marks a row in use; every other value (absent included) does not.
inline bool isActiveRow(const QString& isHalt) { return isHalt == QLatin1String("F"); }

// Menu order: listOrder as a number (the cache keeps it as an integer), then code.
bool menuOrderLess(const QString& listOrderA, const QString& codeA, const QString& listOrderB,
                   const QString& codeB);

// Positions of the positional `flag` of an item (and of the lines ordered from it).
struct PluFlag {
    enum Position {
        SetMenuMain = 1,      // "1"
        StartsAtZero = 2,     // "1"
        OpenDish = 3,         // "1" open dish, "0" ordinary
        TimedDish = 5,        // "1"
        Recommended = 6,      // "1"
        OnCategoryPage = 7,   // "0"
        HiddenOnTablet = 9,   // "1"
        SetMenuComponent = 10,// "1"
        FollowsGuests = 12,   // "1"
        SalesmanAllowed = 14, // "1"
    };
    // The character at `position` (from 1); empty beyond the text.
    static QString at(const QString& flag, int position);
    static bool is(const QString& flag, int position, QChar value) { return at(flag, position) == QString(value); }

    static bool isSetMenuMain(const QString& f) { return is(f, SetMenuMain, u'1'); }
    static bool startsAtZero(const QString& f) { return is(f, StartsAtZero, u'1'); }
    static bool isOpenDish(const QString& f) { return is(f, OpenDish, u'1'); }
    static bool isTimedDish(const QString& f) { return is(f, TimedDish, u'1'); }
    static bool isRecommended(const QString& f) { return is(f, Recommended, u'1'); }
    static bool isOnCategoryPage(const QString& f) { return is(f, OnCategoryPage, u'0'); }
    static bool isHiddenOnTablet(const QString& f) { return is(f, HiddenOnTablet, u'1'); }
    static bool isSetMenuComponent(const QString& f) { return is(f, SetMenuComponent, u'1'); }
    static bool followsGuestCount(const QString& f) { return is(f, FollowsGuests, u'1'); }
    static bool allowsSalesman(const QString& f) { return is(f, SalesmanAllowed, u'1'); }
};

// A main item: uidCode empty, absent or its own code. Others are price variants.
bool isMainItem(const PosPluAll& item);

// Menu pages of the order screen's browser (rows of the local cache):
// a category page lists the active main items of the category whose flag
// position 7 is "0"; the recommended page the active main items with position 6
// "1"; the tiered category list takes only categories whose codeType is set and
// is not "PAD-TY".
bool isOnCategoryPage(const PosPluAll& item, const QString& sortCode);
bool isOnRecommendedPage(const PosPluAll& item);
bool isInTieredCategoryList(const QString& codeType);
// Code of the recommended page.
inline QString recommendedPageCode() { return QStringLiteral("TJC"); }

// Menu search: helpcode, code, scanCode or name contains `text`, ignoring case.
bool menuItemMatches(const PosPluAll& item, const QString& text);

// The price as the menu grid shows it: two decimals, "/" and the unit.
QString menuPriceText(const PosPluAll& item);

// Whether an outlet's menu book holds on business date `bizDate` (instants).
bool isMenuBookValidOn(const PosPccodeNote& note, const QDateTime& bizDate);

// Marks the items of `list1` named by the sold-out rows [item code, remaining quantity].
void applySoldOutRows(const std::vector<std::shared_ptr<PosPluAll>>& items, const rt::Value& rows);
bool isSoldOut(const PosPluAll& item);        // marked and the quantity is 0
bool isNearlySoldOut(const PosPluAll& item);  // marked, below 3 and not 0

// The open-dish history entries whose name or mnemonic contains the typed text in upper case.
std::vector<std::shared_ptr<PosOpenFoodHistory>> filterOpenFoodHistory(
    const std::vector<std::shared_ptr<PosOpenFoodHistory>>& history, const QString& typed);

struct OpenFoodHistoryUse {
    std::shared_ptr<PosOpenFoodHistory> entry;
    bool isNew = false; // true: save it; false: update it
};
// On confirming an open dish: the selected entry with its count raised when the
// typed name and unit equal it, else a new entry for the item code.
OpenFoodHistoryUse useOpenFoodName(const std::shared_ptr<PosOpenFoodHistory>& selected, const QString& itemCode,
                                   const QString& name, const QString& unit, const QString& hotelGroupId,
                                   const QString& hotelId);

} // namespace model
