/*
 * Pairs a row renderer with a header for each of four lists, both built from the same column set
 * so that titles and cells agree in order and width. A change to a set in the source file
 * therefore reaches rows and titles together.
 */
#pragma once
// The lists of the ticket window: schemes, product tickets, points accounts
// and deduction coupons, each as the ticket service answers them (amounts
// written with two decimals).

#include "renderer/TextColumns.h"

namespace views {

// These return references to shared, constant sets, so callers need not copy or free them.
const widgets::TextColumns& ticketSchemeColumns();
const widgets::TextColumns& ticketProductColumns();
const widgets::TextColumns& ticketPointsColumns();
const widgets::TextColumns& ticketCouponColumns();

// Scheme rows are 34 high and their header 32, as in the other three pairs.
class ItemRendererForNewViewLeftList : public widgets::TextColumnsRenderer {
public:
    ItemRendererForNewViewLeftList() : widgets::TextColumnsRenderer(ticketSchemeColumns()) { setHeight(34); }
};
class ItemRendererHeaderForNewViewLeftList : public widgets::TextColumnsHeader {
public:
    ItemRendererHeaderForNewViewLeftList() : widgets::TextColumnsHeader(ticketSchemeColumns()) { setHeight(32); }
};
// Takes the product set, whose columns include price and discount.
class ItemRendererForNewViewRightList : public widgets::TextColumnsRenderer {
public:
    ItemRendererForNewViewRightList() : widgets::TextColumnsRenderer(ticketProductColumns()) { setHeight(34); }
};
class ItemRendererHeaderForNewViewRightList : public widgets::TextColumnsHeader {
public:
    ItemRendererHeaderForNewViewRightList() : widgets::TextColumnsHeader(ticketProductColumns()) { setHeight(32); }
};
// Takes the points set, with two card numbers before the amounts.
class ItemRendererForNewViewRightList2 : public widgets::TextColumnsRenderer {
public:
    ItemRendererForNewViewRightList2() : widgets::TextColumnsRenderer(ticketPointsColumns()) { setHeight(34); }
};
class ItemRendererHeaderForNewViewRightList2 : public widgets::TextColumnsHeader {
public:
    ItemRendererHeaderForNewViewRightList2() : widgets::TextColumnsHeader(ticketPointsColumns()) { setHeight(32); }
};
// Takes the coupon set, the widest of the four at 740.
class ItemRendererForNewViewRightList3 : public widgets::TextColumnsRenderer {
public:
    ItemRendererForNewViewRightList3() : widgets::TextColumnsRenderer(ticketCouponColumns()) { setHeight(34); }
};
class ItemRendererHeaderForNewViewRightList3 : public widgets::TextColumnsHeader {
public:
    ItemRendererHeaderForNewViewRightList3() : widgets::TextColumnsHeader(ticketCouponColumns()) { setHeight(32); }
};

} // namespace views
