#pragma once
// The shell's message boxes: a CusAlert by default; tests replace the sink
// to read what the operator would see and to answer it.

#include <QString>

#include <functional>

class ShellAlert {
public:
    // closed(detail): 4 OK, 8 Cancel.
    using Closed = std::function<void(int detail)>;
    using Sink = std::function<void(const QString& text, const QString& title, unsigned flags, Closed closed)>;

    static void show(const QString& text, const QString& title = QString(), unsigned flags = 4, Closed closed = {});
    static void setSink(Sink s);
    static void reset();
};
