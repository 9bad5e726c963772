#pragma once
// The columns of the five lists of the property-management query page:
// folios and AR accounts, guest profiles and companies, member cards, the
// folios linked to a folio and the signers of an AR account. Header and row
// of one list share one column set, so each title stands over its column.

#include "renderer/TextColumns.h"

namespace views::pmsquery {

const widgets::TextColumns& accountColumns();
const widgets::TextColumns& guestColumns();
const widgets::TextColumns& cardColumns();
const widgets::TextColumns& relationColumns();
const widgets::TextColumns& signColumns();

// "[" + code + "]" + description when the code is present and not empty,
// else "" (a description may be left out).
QString coded(const rt::Value& row, const QString& code, const QString& descript = QString());

} // namespace views::pmsquery
