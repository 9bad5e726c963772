#pragma once
// Process-wide settings of the toolkit: text-format defaults, font scale,
// theme colours, image-cache switch, debug switches, version and the count of
// components made. Plus the two debug traces, debug() and RuvoUI::montior().
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace ruvo {

struct internal;

namespace detail {
inline QString text(const QString& s) { return s; }
inline QString text(const char* s) { return QString::fromUtf8(s); }
inline QString text(QChar c) { return QString(c); }
inline QString text(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
QString number(double d);
template <class T>
QString text(const T& v)
{
    if constexpr (std::is_integral_v<T>)
        return QString::number(v);
    else if constexpr (std::is_floating_point_v<T>)
        return number(static_cast<double>(v));
    else if constexpr (std::is_pointer_v<T>)
        return v ? v->toString() : QStringLiteral("null");
    else
        return v.toString();
}
template <class T>
QString text(const std::shared_ptr<T>& v)
{
    return v ? v->toString() : QStringLiteral("null");
}
// Writes prefix + the values joined by "," as one line (an empty line for none).
void writeTrace(const QString& prefix, const QStringList& values);
} // namespace detail

class RuvoUI {
public:
    static inline const QString VERSION = QStringLiteral("3.0.6");

    static inline QString fontFamily;            // null: the platform's default font
    static inline int fontSize = 12;
    static inline double fontScale = 1;
    static inline quint32 fontColor = 0x000000;
    static inline bool fontBold = false;
    static inline double fontLeading = 0;
    static inline double fontLetterSpacing = 0;
    static inline QString fontAlign = QStringLiteral("center");
    static inline double fontBlockIndent = 0;
    static inline bool fontBullet = false;
    static inline double fontIndent = 0;
    static inline bool fontItalic = false;
    static inline bool fontKerning = true;
    static inline double fontLeftMargin = 0;
    static inline double fontRightMargin = 0;
    static inline bool fontUnderline = false;
    static inline quint32 themeBackgroundColor = 0xFFFFFF;
    static inline quint32 themeBorderColor = 0xD9DCDE;
    static inline quint32 themeSelectedColor = 0xD9DCDE;
    static inline quint32 themeFontEnabledColor = 0x000000;
    static inline quint32 themeFontDisabledColor = 0xD9DCDE;
    static inline bool useImageCache = true;
    static inline bool useDebug = false;
    static inline bool useMonitor = false;

    // Components made so far (the number in their names).
    static std::int32_t instanceCounter() { return instanceCounter_; }

    // Every field back to its default, the counter to 0 (tests).
    static void reset();

private:
    friend struct internal;
    friend class NameUtil;

    // The monitor trace: "[ruvoui3.0.6][Monitor]: " + values, only while useMonitor.
    template <class... V>
    static void montior(const V&... values)
    {
        if (useMonitor)
            detail::writeTrace(QStringLiteral("[ruvoui3.0.6][Monitor]: "), {detail::text(values)...});
    }

    static inline std::int32_t instanceCounter_ = 0;
};

// The debug trace: "[ruvoui3.0.6][Debug] " + values, only while useDebug.
template <class... V>
void debug(const V&... values)
{
    if (RuvoUI::useDebug)
        detail::writeTrace(QStringLiteral("[ruvoui3.0.6][Debug] "), {detail::text(values)...});
}

} // namespace ruvo
