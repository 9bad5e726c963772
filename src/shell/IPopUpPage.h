#pragma once
// A pop-up page that loads its data each time it is shown.

class IPopUpPage {
public:
    virtual ~IPopUpPage() = default;
    virtual void initPage() = 0;
};
