#pragma once
// What the split-bill screen holds and changes, kept out of the screen: the
// loaded bundle, the three columns (source, target 1, target 2) with their
// header copies, lines and totals, the moves by hand, the even split with its
// window over the bills, and the bills a confirmation sends.

#include "dto/PosMasterDto.h"
#include "entity/PosMaster.h"
#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace views {

class SplitBillColumns {
public:
    static constexpr int kSource = 0;
    static constexpr int kTarget1 = 1;
    static constexpr int kTarget2 = 2;

    SplitBillColumns();

    // Back to the state before a load: empty columns, totals "0", by hand.
    void reset();
    // The columns of a loaded bundle (null: none, the columns stay empty).
    // `tableNo` is the table chosen on the map.
    void load(const std::shared_ptr<model::PosMasterDto>& dto, const QString& tableNo);
    bool loaded() const { return m_dto != nullptr; }
    const std::shared_ptr<model::PosMasterDto>& bundle() const { return m_dto; }
    // The refusals of the loaded bill, in the order they are shown; none: it may be split.
    QStringList loadRefusals() const;

    const std::shared_ptr<rt::Array>& lines(int column) const { return m_lines[std::size_t(column)]; }
    const std::shared_ptr<model::PosMaster>& header(int column) const { return m_headers[std::size_t(column)]; }
    // The table label of a column ("" for an empty column of an even split).
    QString tableLabel(int column) const;
    QString totalNumber(int column) const { return m_totals[std::size_t(column)].number; }
    QString totalAmount(int column) const { return m_totals[std::size_t(column)].amount; }

    // ---- by hand
    bool averageSplit() const { return m_average; }
    enum class Tap { Nothing, Moved, AskQuantity };
    // A tap on a target list with the source line at `sourceIndex` chosen
    // (-1: none). A line of quantity 1 or less moves whole.
    Tap tapTarget(int target, int sourceIndex);
    // The quantity of a source line (text as loaded or left by a move).
    QString quantityOf(int sourceIndex) const;
    // Moves `typed` (a number above 0 and not above the line's quantity) of
    // the source line into the target.
    void moveQuantity(int target, int sourceIndex, const QString& typed);

    // ---- even split
    // N bills (N ≥ 1) from the bundle as loaded; the window at bills 2 and 3.
    void splitEvenly(int parts);
    int parts() const { return int(m_bills.size()); }
    // The window moves one bill; false: "当前页已经为最后一页！".
    // `changed` tells whether the columns changed.
    bool forward(bool* changed);
    bool back();
    // The bill (1-based) target 1 shows in an even split.
    int windowFirst() const { return m_window; }

    // ---- confirmation
    QString splitType() const;
    // The bills "确定" sends (fewer than two: nothing is sent).
    std::vector<std::shared_ptr<model::PosMasterDto>> billsToSave() const;

    // The bound of "按金额分": amount + srv − dsc over the placed lines as loaded.
    QString amountBound() const;

    // Quantity and amount totals of lines: each rounded to two decimals first.
    static void totalsOf(const rt::Array& lines, QString* number, QString* amount);

private:
    struct Totals {
        QString number = QStringLiteral("0");
        QString amount = QStringLiteral("0");
        rt::Decimal numberSum, amountSum;
    };
    void recompute(int column);
    // A line added to (sign 1) or taken from (sign -1) a column's totals,
    // so that a move costs the same on a bill of any size.
    void adjust(int column, const rt::Value& line, int sign);
    void showWindow();

    std::shared_ptr<model::PosMasterDto> m_dto;
    QString m_tableNo;
    std::array<std::shared_ptr<rt::Array>, 3> m_lines;
    std::array<std::shared_ptr<model::PosMaster>, 3> m_headers;
    std::array<Totals, 3> m_totals;
    bool m_average = false;
    std::vector<std::shared_ptr<model::PosMasterDto>> m_bills;
    int m_window = 2;
};

} // namespace views
