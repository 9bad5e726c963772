/*
 * Combines text formats member by member, where an unset optional means no opinion. merge() lays
 * one format over another and intersect() reduces one to what two share, both through a small
 * helper called per member. A member added to the struct needs its place in merge(), intersect()
 * and operator==, since leaving one out still compiles.
 */
#include "runtime/display/TextFormat.h"

namespace rt {

// A null font string leaves font unset. The target argument is accepted and ignored;
// letterSpacing, blockIndent, kerning and bullet have no argument and start unset.
TextFormat::TextFormat(const QString& f, std::optional<double> sz, std::optional<quint32> col, std::optional<bool> b,
                       std::optional<bool> it, std::optional<bool> u, std::optional<QString> link,
                       std::optional<QString> /*target*/, std::optional<QString> al, std::optional<double> lm,
                       std::optional<double> rm, std::optional<double> ind, std::optional<double> lead)
    : font(f.isNull() ? std::nullopt : std::optional<QString>(f))
    , size(sz)
    , color(col)
    , bold(b)
    , italic(it)
    , underline(u)
    , url(link)
    , align(al)
    , leading(lead)
    , indent(ind)
    , leftMargin(lm)
    , rightMargin(rm)
{
}

namespace {
// Merging a format with only size 14 into one with size 12 and bold gives size 14 and keeps bold.
template <class T>
void take(std::optional<T>& a, const std::optional<T>& b)
{
    if (b)
        a = b;
}
// Two unset members compare equal and stay unset; 12 against 14, or against unset, resets. Over a
// series of formats a reset member cannot come back.
template <class T>
void keepEqual(std::optional<T>& a, const std::optional<T>& b)
{
    if (a != b)
        a.reset();
}
} // namespace

void TextFormat::merge(const TextFormat& o)
{
    take(font, o.font);
    take(size, o.size);
    take(color, o.color);
    take(bold, o.bold);
    take(italic, o.italic);
    take(underline, o.underline);
    take(url, o.url);
    take(align, o.align);
    take(leading, o.leading);
    take(letterSpacing, o.letterSpacing);
    take(indent, o.indent);
    take(blockIndent, o.blockIndent);
    take(leftMargin, o.leftMargin);
    take(rightMargin, o.rightMargin);
    take(kerning, o.kerning);
    take(bullet, o.bullet);
}

void TextFormat::intersect(const TextFormat& o)
{
    keepEqual(font, o.font);
    keepEqual(size, o.size);
    keepEqual(color, o.color);
    keepEqual(bold, o.bold);
    keepEqual(italic, o.italic);
    keepEqual(underline, o.underline);
    keepEqual(url, o.url);
    keepEqual(align, o.align);
    keepEqual(leading, o.leading);
    keepEqual(letterSpacing, o.letterSpacing);
    keepEqual(indent, o.indent);
    keepEqual(blockIndent, o.blockIndent);
    keepEqual(leftMargin, o.leftMargin);
    keepEqual(rightMargin, o.rightMargin);
    keepEqual(kerning, o.kerning);
    keepEqual(bullet, o.bullet);
}

bool TextFormat::operator==(const TextFormat& o) const
{
    return font == o.font && size == o.size && color == o.color && bold == o.bold && italic == o.italic
        && underline == o.underline && url == o.url && align == o.align && leading == o.leading
        && letterSpacing == o.letterSpacing && indent == o.indent && blockIndent == o.blockIndent
        && leftMargin == o.leftMargin && rightMargin == o.rightMargin && kerning == o.kerning
        && bullet == o.bullet;
}

} // namespace rt
