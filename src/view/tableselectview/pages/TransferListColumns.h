#pragma once
// The columns of the shift-close preview: outlet, shift or user, the name
// of the figure and its value, each shown as the server answered it.

#include "renderer/TextColumns.h"

namespace views {

const widgets::TextColumns& transferListColumns();

class TransferListRenderer : public widgets::TextColumnsRenderer {
public:
    TransferListRenderer() : widgets::TextColumnsRenderer(transferListColumns()) { setHeight(36); }
};

class TransferListHeaderRenderer : public widgets::TextColumnsHeader {
public:
    TransferListHeaderRenderer() : widgets::TextColumnsHeader(transferListColumns()) { setHeight(34); }
};

} // namespace views
