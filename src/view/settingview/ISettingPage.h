#pragma once
// A page of the settings module. The frame calls the page's load where its
// entry asks for one, after every choice of that entry; a page implements the
// calls it has and leaves the others doing nothing.

namespace views {

class ISettingPage {
public:
    virtual ~ISettingPage() = default;
    virtual void initPage() {}
    virtual void initData() {}
};

} // namespace views
