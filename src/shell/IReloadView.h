#pragma once
// A screen that reloads its rows when it is shown again (the table map's
// `rf`, the mall list's `initData`).

class IReloadView {
public:
    virtual ~IReloadView() = default;
    virtual void reload() = 0;
};
