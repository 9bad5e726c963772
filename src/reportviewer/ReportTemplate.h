#pragma once
// A report template: the page, the variables, the fields and the bands with
// their components, read from the report viewer's own XML.
//
//   <report pageWidth="595" pageHeight="842" orientation="portrait|landscape"
//           marginLeft="20" marginRight="20" marginTop="20" marginBottom="20">
//     <field name="billNo"/> ...            the fields of a row, in order: a row
//                                           given as an array is read by position
//     <variable name="queryString" kind="text|number|datetime|timespan">value</variable>
//     <band kind="title|pageHeader|columnHeader|detail|summary|pageFooter" height="20">
//       <text x="0" y="0" width="100" height="20" size="10" bold="true"
//             align="left|center|right" wrap="true" decimals="2" dateFormat="yyyy-MM-dd"
//             field="name" | variable="name" | special="page|pages|sum|count" field="name"
//             hyperlink="..." tag="..." bookmark="...">fixed text</text>
//       <line x1="0" y1="0" x2="100" y2="0" width="1" color="#000000"/>
//       <rect x="0" y="0" width="10" height="10" fill="#eeeeee" color="#000000"/>
//       <image x="0" y="0" width="10" height="10">base64 of a PNG</image>
//     </band>
//   </report>
//
// Sizes are in points. The title band stands on the first page only; page
// header and column header on every page; the detail band once for every
// data row; the summary after the last row; the page footer at the bottom of
// every page. A variable of kind datetime is written "yyyy-MM-ddTHH:mm:ss"
// (local calendar fields), a time span as its milliseconds since
// 1970-01-01 00:00 UTC.
//
// The text is outside input. The reader refuses, with a message: a text of
// more than kMaxTemplateBytes, elements nested deeper than kMaxDepth, more
// than kMaxElements elements, an attribute value or text of more than
// kMaxTextChars characters (an image more than kMaxImageChars), a size or
// position outside 0..kMaxExtent, a root that is not <report>, and XML that
// is not well-formed. The message ends with the line and column where the
// reader stood: "(line 3, column 17)".
#include "runtime/value/Value.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace reportviewer {

inline constexpr qsizetype kMaxTemplateBytes = 4 * 1024 * 1024;
inline constexpr int kMaxDepth = 8;
inline constexpr int kMaxElements = 20000;
inline constexpr qsizetype kMaxTextChars = 64 * 1024;
inline constexpr qsizetype kMaxImageChars = 2 * 1024 * 1024;
inline constexpr double kMaxExtent = 14400;   // 200 inches

enum class VariableKind { Text, Number, DateTime, TimeSpan };

struct Variable {
    QString name;
    VariableKind kind = VariableKind::Text;
    rt::Value value;   // text, number, DateTime or TimeSpan record, or null
};

enum class BandKind { Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter };

struct Component {
    enum class Kind { Text, Line, Rect, Image };
    enum class Source { Fixed, Field, Variable, Page, Pages, Sum, Count };

    Kind kind = Kind::Text;
    QRectF box;                  // a line: from top left to bottom right
    Source source = Source::Fixed;
    QString text;                // fixed text
    QString name;                // field or variable name
    double fontSize = 10;
    bool bold = false;
    int align = 0;               // 0 left, 1 centre, 2 right
    bool wrap = false;
    int decimals = -1;           // -1: the number as it is
    QString dateFormat = QStringLiteral("yyyy-MM-dd");
    quint32 color = 0x000000;
    bool filled = false;
    quint32 fillColor = 0xffffff;
    double lineWidth = 1;
    QByteArray png;
    QString hyperlink;
    QString tag;
    QString bookmark;
};

struct Band {
    BandKind kind = BandKind::Detail;
    double height = 0;
    std::vector<Component> components;
};

struct ReportTemplate {
    double pageWidth = 595;
    double pageHeight = 842;
    bool landscape = false;
    bool orientationGiven = false;   // without it the sides stand as given
    double marginLeft = 20, marginRight = 20, marginTop = 20, marginBottom = 20;
    QStringList fields;
    std::vector<Variable> variables;
    std::vector<Band> bands;

    const Band* band(BandKind kind) const;
    // The page as laid out: an orientation puts the longer side across
    // (landscape) or down (portrait).
    double width() const
    {
        return !orientationGiven ? pageWidth : landscape ? qMax(pageWidth, pageHeight) : qMin(pageWidth, pageHeight);
    }
    double height() const
    {
        return !orientationGiven ? pageHeight : landscape ? qMin(pageWidth, pageHeight) : qMax(pageWidth, pageHeight);
    }

    // The template in `text`, or nothing with the reason in `error`.
    static std::optional<ReportTemplate> read(const QString& text, QString& error);
};

} // namespace reportviewer
