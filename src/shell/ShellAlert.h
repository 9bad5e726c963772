#pragma once
// The shell's message boxes: a CusAlert on the stage, with the close handler
// told which button closed it.

#include <QString>

#include <functional>

class ShellAlert {
public:
    // closed(detail): 4 OK, 8 Cancel.
    using Closed = std::function<void(int detail)>;

    static void show(const QString& text, const QString& title = QString(), unsigned flags = 4, Closed closed = {});
};
