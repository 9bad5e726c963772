#include "shell/ShellAlert.h"

#include "component/CusAlert.h"
#include "ruvo/event/UIEvent.h"

namespace {
ShellAlert::Sink& sink()
{
    static ShellAlert::Sink s;
    return s;
}
} // namespace

void ShellAlert::show(const QString& text, const QString& title, unsigned flags, Closed closed)
{
    if (sink()) {
        sink()(text, title, flags, std::move(closed));
        return;
    }
    widgets::CusAlert::CloseHandler handler;
    if (closed)
        handler = [closed](ruvo::UIEvent& e) { closed(int(e.detail)); };
    widgets::CusAlert::show(text, title, flags, nullptr, handler);
}

void ShellAlert::setSink(Sink s) { sink() = std::move(s); }
void ShellAlert::reset() { sink() = nullptr; }
