#pragma once
// The menu browser's search over its whole dish list: the dishes whose help
// code, code, scan code or name contains the key, both sides in lower case by
// the locale's rules, in list order. The lower-case texts are made once per
// list, so a keystroke only scans them.

#include "runtime/value/Array.h"

#include <QLocale>
#include <QString>

#include <memory>
#include <vector>

namespace views {

class MenuSearch {
public:
    void setDishes(const std::shared_ptr<rt::Array>& dishes);
    std::shared_ptr<rt::Array> dishes() const { return m_dishes; }
    // The matching dishes themselves (not copies), in list order.
    std::shared_ptr<rt::Array> search(const QString& key) const;

private:
    std::shared_ptr<rt::Array> m_dishes;
    // one text per dish: its four fields lowered, each followed by the separator
    std::vector<QString> m_haystacks;
    QLocale m_locale;
};

} // namespace views
