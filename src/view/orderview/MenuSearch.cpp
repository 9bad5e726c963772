/*
 * Finds dishes by looking for the key inside one prepared lower-case text per dish, where
 * m_haystacks[i] belongs to item i of m_dishes. The array is shared with the caller, so after a
 * change to its contents setDishes() must run again to keep the two in step.
 */
#include "view/orderview/MenuSearch.h"

namespace views {

namespace {
// Never part of a field the key is matched against as one text.
const QChar kSeparator(0x1F);
const char* const kFields[] = {"helpcode", "code", "scanCode", "descript"};

QString fieldText(const rt::Value& dish, const char* name)
{
    const rt::Value v = dish.get(QString::fromLatin1(name));
    return v.isNullOrUndefined() ? QString() : v.toString();
}
} // namespace

void MenuSearch::setDishes(const std::shared_ptr<rt::Array>& dishes)
{
    m_dishes = dishes;
    m_haystacks.clear();
    if (!dishes)
        return;
    m_haystacks.reserve(dishes->length());
    for (const rt::Value& d : dishes->items()) {
        QString h;
        for (const char* f : kFields) {
            h += m_locale.toLower(fieldText(d, f));
            // Keeps a key from matching across two fields: with code "12" and scan code "34", the
            // key "23" finds nothing.
            h += kSeparator;
        }
        m_haystacks.push_back(std::move(h));
    }
}

std::shared_ptr<rt::Array> MenuSearch::search(const QString& key) const
{
    auto out = rt::Array::make();
    if (!m_dishes)
        return out;
    const QString k = m_locale.toLower(key);
    const auto& items = m_dishes->items();
    // Every text contains the empty key, so an empty search returns the whole list.
    if (!k.contains(kSeparator)) {
        for (std::size_t i = 0; i < m_haystacks.size(); ++i)
            if (m_haystacks[i].contains(k))
                out->push(items[i]);
        return out;
    }
    // a key holding the separator is matched field by field
    for (const rt::Value& d : items)
        for (const char* f : kFields)
            if (m_locale.toLower(fieldText(d, f)).contains(k)) {
                out->push(d);
                // Stops at the first matching field, so a dish that matches in several is listed
                // once.
                break;
            }
    return out;
}

} // namespace views
