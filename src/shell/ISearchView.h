#pragma once
// A screen that takes the text of the home frame's search box.
#include <QString>

class ISearchView {
public:
    virtual ~ISearchView() = default;
    virtual void doSearch(const QString& key) = 0;
};
