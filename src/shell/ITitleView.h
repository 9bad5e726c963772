#pragma once
// A screen with a title for the home frame's breadcrumb.
#include <QString>

class ITitleView {
public:
    virtual ~ITitleView() = default;
    virtual QString title() const = 0;
};
