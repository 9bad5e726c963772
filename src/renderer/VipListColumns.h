#pragma once
// The five columns of the member-card list, shared by its header and its
// rows so that both line up: 卡ID, 卡号, 姓名, 余额, 积分 at fixed left edges,
// the last one taking the rest of the width.

#include <QString>

#include <array>

namespace widgets {

struct VipListColumn {
    const char* title;   // header text
    const char* field;   // card record field a row shows
    double left;
    double width;        // 0: the rest of the cell's width
};

inline constexpr std::array<VipListColumn, 5> kVipListColumns{{
    {"卡ID", "cardId", 0, 60},
    {"卡号", "cardNo", 60, 80},
    {"姓名", "cardDescript", 140, 80},
    {"余额", "amount", 220, 60},
    {"积分", "pointBalance", 280, 0},
}};

// The width of a column in a cell of that width.
inline double vipColumnWidth(const VipListColumn& c, double cellWidth)
{
    return c.width > 0 ? c.width : (cellWidth > c.left ? cellWidth - c.left : 0);
}

} // namespace widgets
