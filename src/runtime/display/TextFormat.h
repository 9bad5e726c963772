#pragma once
// Character and paragraph format of a TextField. Unset members leave others alone.
#include <QString>
#include <optional>

namespace rt {

struct TextFormat {
    std::optional<QString> font;
    std::optional<double> size;          // pixels
    std::optional<quint32> color;        // 0xRRGGBB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<QString> url;
    std::optional<QString> align;        // "left", "center", "right", "justify"
    std::optional<double> leading;       // extra pixels between lines
    std::optional<double> letterSpacing;
    std::optional<double> indent;        // first line of a paragraph
    std::optional<double> blockIndent;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<bool> kerning;
    std::optional<bool> bullet;

    TextFormat() = default;
    TextFormat(const QString& font, std::optional<double> size = std::nullopt,
               std::optional<quint32> color = std::nullopt, std::optional<bool> bold = std::nullopt,
               std::optional<bool> italic = std::nullopt, std::optional<bool> underline = std::nullopt,
               std::optional<QString> url = std::nullopt, std::optional<QString> target = std::nullopt,
               std::optional<QString> align = std::nullopt, std::optional<double> leftMargin = std::nullopt,
               std::optional<double> rightMargin = std::nullopt, std::optional<double> indent = std::nullopt,
               std::optional<double> leading = std::nullopt);

    // Copies the members that `other` sets.
    void merge(const TextFormat& other);
    // Keeps only members equal in both (the format of a mixed range).
    void intersect(const TextFormat& other);
    bool operator==(const TextFormat& o) const;
    bool operator!=(const TextFormat& o) const { return !(*this == o); }
};

} // namespace rt
