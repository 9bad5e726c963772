#pragma once
// The sold-out page's list work, apart from the screen: marking the items
// that have a limit row, the four filters and the search.

#include "runtime/value/Array.h"

#include <QString>
#include <memory>
#include <vector>

namespace views::soldout {

// Marks every item of `items` that a limit row names (column 0 the item
// code, column 1 the remaining quantity): `itemClear` true, `itemNum` the
// quantity as text; the last row of a code wins. Linear in items + rows.
void applyLimits(const std::shared_ptr<rt::Array>& items, const std::shared_ptr<rt::Array>& rows);

// The filter of a status value: 0 limited, 1 sold out (quantity 0), 2 almost
// sold out (below 3, not 0); any other value every item.
std::shared_ptr<rt::Array> filter(const std::shared_ptr<rt::Array>& items, int status);

// The lower-case search texts of the items (help code, code and
// description) in one text, made once per load, with where each item starts.
struct SearchIndex {
    QString text;
    std::vector<qsizetype> starts;
};
SearchIndex searchIndex(const std::shared_ptr<rt::Array>& items);

// The items whose help code, code or description holds the key (lower case
// on both sides); every item for an empty key. `index` is the items' search
// index (made here when not given).
std::shared_ptr<rt::Array> search(const std::shared_ptr<rt::Array>& items, const QString& key,
                                  const SearchIndex* index = nullptr);

QString text(const rt::Value& v);

} // namespace views::soldout
