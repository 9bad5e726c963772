#pragma once
// A page range text: "All" (any letter case) or "-1" for every page, else
// items separated by commas, each a page number (from 1) or a range
// "first-last". Page numbers below 1 are left out of a list and raised to 1
// in a range; pages past the last are left out.
#include <QString>
#include <vector>

namespace reportviewer {

// The pages (from 1) of the range, in the order written, each once; nothing
// for a text that is no range (then `error` says why).
std::vector<int> pagesOfRange(const QString& range, int pageCount, QString* error = nullptr);

} // namespace reportviewer
