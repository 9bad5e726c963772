/*
 * Builds and writes the toolkit's trace lines and puts the shared settings back to their start
 * values.
 */
#include "ruvo/core/RuvoUI.h"

#include "runtime/core/Trace.h"

namespace ruvo {

namespace detail {
QString number(double d)
{
    return rt::detail::traceNumber(d);
}

void writeTrace(const QString& prefix, const QStringList& values)
{
    // With no values the prefix is dropped too; with "a" and "b" the line is the prefix followed
    // by "a,b".
    if (values.isEmpty()) {
        rt::trace(QString());
        return;
    }
    rt::trace(prefix + values.join(QLatin1Char(',')));
}
} // namespace detail

// These values repeat the initialisers in the class, so a default changed in one place must be
// changed in the other.
void RuvoUI::reset()
{
    fontFamily = QString();
    fontSize = 12;
    fontScale = 1;
    fontColor = 0x000000;
    fontBold = false;
    fontLeading = 0;
    fontLetterSpacing = 0;
    fontAlign = QStringLiteral("center");
    fontBlockIndent = 0;
    fontBullet = false;
    fontIndent = 0;
    fontItalic = false;
    fontKerning = true;
    fontLeftMargin = 0;
    fontRightMargin = 0;
    fontUnderline = false;
    themeBackgroundColor = 0xFFFFFF;
    themeBorderColor = 0xD9DCDE;
    themeSelectedColor = 0xD9DCDE;
    themeFontEnabledColor = 0x000000;
    themeFontDisabledColor = 0xD9DCDE;
    useImageCache = true;
    useDebug = false;
    useMonitor = false;
    instanceCounter_ = 0;
}

} // namespace ruvo
