#pragma once
// The search answer of a paged account list: its object entries become the
// list's rows, nothing is selected and the first page shows.

namespace rt {
class Value;
}
namespace ruvo {
class PageList;
}

namespace views {

// Does nothing while there is no list.
void showObjectRows(ruvo::PageList* list, const rt::Value& answer);

} // namespace views
