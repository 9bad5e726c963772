#pragma once
// Message boxes whose text and title pass through LocaleUtil, with Chinese
// button labels set for the one box.

#include "ruvo/component/Alert.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class MessageUtil {
public:
    MessageUtil() = delete;
    static constexpr unsigned YES = 1;
    static constexpr unsigned NO = 2;
    static constexpr unsigned OK = 4;
    static constexpr unsigned CANCEL = 8;
    static constexpr unsigned NONMODAL = 0x8000;

    using CloseHandler = ruvo::Alert::CloseHandler;

    // YES shows as the box's OK button (label yesString) and NO as its cancel
    // button (label noString) when OK and CANCEL are not among the flags; the
    // close handler hears the pressed button: 1 YES, 2 NO, 4 OK, 8 CANCEL.
    // The box is modal unless the flags hold NONMODAL.
    static std::shared_ptr<ruvo::Alert> alert(const QString& text = QString(), const QString& title = QString(),
                                              const std::optional<QStringList>& params = std::nullopt,
                                              unsigned flags = OK, rt::DisplayObject* parent = nullptr,
                                              CloseHandler closeHandler = {}, const QString& iconClass = QString(),
                                              unsigned defaultButtonFlag = OK, const QString& yesString = QString(),
                                              const QString& noString = QString(), const QString& okString = QString(),
                                              const QString& cancelString = QString());
    static std::shared_ptr<ruvo::Alert> show(const QString& text, const QString& title = QString(), unsigned flags = OK,
                                             rt::DisplayObject* parent = nullptr, CloseHandler closeHandler = {},
                                             const QString& iconClass = QString(), unsigned defaultButtonFlag = OK);
};
