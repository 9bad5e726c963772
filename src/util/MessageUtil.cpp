#include "util/MessageUtil.h"

#include "util/LocaleUtil.h"

std::shared_ptr<ruvo::Alert> MessageUtil::alert(const QString& text, const QString& title,
                                                const std::optional<QStringList>& params, unsigned flags,
                                                rt::DisplayObject* parent, CloseHandler closeHandler,
                                                const QString& iconClass, unsigned defaultButtonFlag,
                                                const QString& yesString, const QString& noString,
                                                const QString& okString, const QString& cancelString)
{
    (void)iconClass;          // the toolkit's box has no icon
    (void)defaultButtonFlag;  // nor a default button
    const QString t = title.isNull() ? QStringLiteral("提示") : title;
    const QString yes = yesString.isNull() ? QStringLiteral("是") : yesString;
    const QString no = noString.isNull() ? QStringLiteral("否") : noString;
    const QString ok = okString.isNull() ? QStringLiteral("确定") : okString;
    const QString cancel = cancelString.isNull() ? QStringLiteral("取消") : cancelString;

    const QString shownText = LocaleUtil::getString(text, QString(), params ? params : std::optional<QStringList>{});
    const QString shownTitle = LocaleUtil::getString(t);

    unsigned boxFlags = 0;
    if (flags & (OK | YES))
        boxFlags |= ruvo::Alert::OK;
    if (flags & (CANCEL | NO))
        boxFlags |= ruvo::Alert::CANCEL;
    auto box = ruvo::Alert::show(shownText, shownTitle, boxFlags, parent, std::move(closeHandler));
    if (box) {
        box->setOkLabel((flags & YES) && !(flags & OK) ? yes : ok);
        box->setCancelLabel((flags & NO) && !(flags & CANCEL) ? no : cancel);
    }
    return box;
}

std::shared_ptr<ruvo::Alert> MessageUtil::show(const QString& text, const QString& title, unsigned flags,
                                               rt::DisplayObject* parent, CloseHandler closeHandler,
                                               const QString& iconClass, unsigned defaultButtonFlag)
{
    return alert(text, title, std::nullopt, flags, parent, std::move(closeHandler), iconClass, defaultButtonFlag);
}
