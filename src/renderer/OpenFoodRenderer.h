#pragma once
// The open-dish history list: its header row (OpenFoodHeaderRenderer) and
// its rows (OpenFoodRenderer): 序号 (from 1 across pages), 名称, 单位, 价格,
// 被点次数 and 最近一次时间 ("MM-DD HH:MM:SS").

#include "renderer/TextColumns.h"

namespace widgets {

const TextColumns& openFoodColumns();

class OpenFoodRenderer : public TextColumnsRenderer {
public:
    OpenFoodRenderer() : TextColumnsRenderer(openFoodColumns()) { setWidth(449); }
};

class OpenFoodHeaderRenderer : public TextColumnsHeader {
public:
    OpenFoodHeaderRenderer() : TextColumnsHeader(openFoodColumns())
    {
        setWidth(449);
        setHeight(30);
    }
};

} // namespace widgets
