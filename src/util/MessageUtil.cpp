/*
 * Builds a message box from flags and texts and shows it centred as a pop-up. The flags decide
 * which of the box's two buttons appear and what they stand for, and text and title are looked up
 * through LocaleUtil. The pressed button reaches the caller through the close handler, translated
 * back to this class's flags. The shorter show forwards to alert, so that mapping lives in one
 * place.
 */
#include "util/MessageUtil.h"

#include "util/lang/LocaleUtil.h"

#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"

std::shared_ptr<ruvo::Alert> MessageUtil::alert(const QString& text, const QString& title,
                                                const std::optional<QStringList>& params, unsigned flags,
                                                rt::DisplayObject* parent, CloseHandler closeHandler,
                                                const QString& iconClass, unsigned defaultButtonFlag,
                                                const QString& yesString, const QString& noString,
                                                const QString& okString, const QString& cancelString)
{
    (void)iconClass;          // the toolkit's box has no icon
    (void)defaultButtonFlag;  // nor a default button
    // Only a null argument takes its default; an empty but non-null string is kept and gives a
    // blank title or label.
    const QString t = title.isNull() ? QStringLiteral("提示") : title;
    const QString yes = yesString.isNull() ? QStringLiteral("是") : yesString;
    const QString no = noString.isNull() ? QStringLiteral("否") : noString;
    const QString ok = okString.isNull() ? QStringLiteral("确定") : okString;
    const QString cancel = cancelString.isNull() ? QStringLiteral("取消") : cancelString;

    // Text and title are looked up; the button labels below are used as given.
    const QString shownText = LocaleUtil::getString(text, QString(), params ? params : std::optional<QStringList>{});
    const QString shownTitle = LocaleUtil::getString(t);

    unsigned boxFlags = 0;
    // With YES | NO (3) both tests pass, so the box gets both buttons.
    if (flags & (OK | YES))
        boxFlags |= ruvo::Alert::OK;
    if (flags & (CANCEL | NO))
        boxFlags |= ruvo::Alert::CANCEL;
    // the box's two buttons stand for YES and NO when OK and CANCEL are not asked for
    const bool okIsYes = (flags & YES) && !(flags & OK);
    const bool cancelIsNo = (flags & NO) && !(flags & CANCEL);

    auto box = rt::make<ruvo::Alert>();
    box->buttonFlags = boxFlags;
    box->setText(shownText);
    box->setTitle(shownTitle);
    // With YES | OK the one button stays OK, in its label and in the value reported.
    box->setOkLabel(okIsYes ? yes : ok);
    box->setCancelLabel(cancelIsNo ? no : cancel);
    // The lambda copies the handler and both booleans because it can run after alert has returned.
    if (closeHandler)
        box->addEventListener(ruvo::UIEvent::CLOSE, [closeHandler, okIsYes, cancelIsNo](rt::Event& e) {
            auto& ue = static_cast<ruvo::UIEvent&>(e);
            // the handler hears the button that was pressed
            if (okIsYes && ue.detail == int(ruvo::Alert::OK))
                ue.detail = YES;
            else if (cancelIsNo && ue.detail == int(ruvo::Alert::CANCEL))
                ue.detail = NO;
            closeHandler(ue);
        });
    ruvo::PopUpManager::addPopUp(box, parent, !(flags & NONMODAL));
    ruvo::PopUpManager::centerPopUp(box);
    return box;
}

std::shared_ptr<ruvo::Alert> MessageUtil::show(const QString& text, const QString& title, unsigned flags,
                                               rt::DisplayObject* parent, CloseHandler closeHandler,
                                               const QString& iconClass, unsigned defaultButtonFlag)
{
    // No parameters go to the text, and the button labels keep their defaults.
    return alert(text, title, std::nullopt, flags, parent, std::move(closeHandler), iconClass, defaultButtonFlag);
}
