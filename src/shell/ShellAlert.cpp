#include "shell/ShellAlert.h"

#include "component/CusAlert.h"
#include "ruvo/event/UIEvent.h"

void ShellAlert::show(const QString& text, const QString& title, unsigned flags, Closed closed)
{
    widgets::CusAlert::CloseHandler handler;
    if (closed)
        handler = [closed](ruvo::UIEvent& e) { closed(int(e.detail)); };
    widgets::CusAlert::show(text, title, flags, nullptr, handler);
}
