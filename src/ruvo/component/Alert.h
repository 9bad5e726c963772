/*
 * Declares a modal message box that is opened through one static call and shaped by a handful of
 * virtual setters with plain getters. Its child nodes are held by shared pointer and handed out as
 * raw pointers. Button and Label are only forward declared here, so code that uses those pointers
 * must include the headers that define them. Subclasses can override the click and resize
 * handlers, but the closing step is private to this class.
 */
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "ruvo/core/UIComponent.h"

namespace rt {
class DisplayObject;
class Event;
}

namespace ruvo {

class Button;
class Label;
class UIEvent;

// The toolkit's modal message box: optional title, a message and up to two
// buttons; either button sends "ui_close" (detail 4 OK, 8 cancel) and closes it.
class Alert : public UIComponent {
public:
    static constexpr unsigned OK = 4;
    static constexpr unsigned CANCEL = 8;

    Alert();

    // A plain field without a setter, so assigning it schedules no update by itself. OK and CANCEL
    // use separate bits: 4 | 8 gives 12, which holds both.
    unsigned buttonFlags = 0;

    QString title() const { return m_title; }
    virtual void setTitle(const QString& v);
    QString text() const { return m_text; }
    virtual void setText(const QString& v);
    QString cancelLabel() const { return m_cancelLabel; }
    virtual void setCancelLabel(const QString& v);
    QString okLabel() const { return m_okLabel; }
    virtual void setOkLabel(const QString& v);
    double headerHeight() const { return m_headerHeight; }
    virtual void setHeaderHeight(double v);
    double footHeight() const { return m_footHeight; }
    virtual void setFootHeight(double v);
    QString textAlign() const { return m_textAlign; }
    virtual void setTextAlign(const QString& v);

    using CloseHandler = std::function<void(UIEvent&)>;
    // The default flags value 4 equals OK. An empty closeHandler is a legal argument, but calling
    // an empty std::function throws, so it has to be tested first.
    static std::shared_ptr<Alert> show(const QString& text = QString(), const QString& title = QString(),
                                       unsigned flags = 4, rt::DisplayObject* parent = nullptr,
                                       CloseHandler closeHandler = {},
                                       bool closeWhenMouseClickOutside = false);

    // The node getters do not pass ownership, and they return null while the matching shared
    // pointer is empty.
    Button* okButtonNode() const { return okButton.get(); }
    Button* cancelButtonNode() const { return cancelButton.get(); }
    Label* titleLabelNode() const { return titleLabel.get(); }
    Label* textLabelNode() const { return textLabel.get(); }
    bool header() const { return hasHeader; }
    bool foot() const { return hasFoot; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    virtual void textLabel_resizeHandler(rt::Event& event);
    virtual void cancelButton_clickHandler(rt::Event& event);
    virtual void okButton_clickHandler(rt::Event& event);

    bool hasHeader = false;
    bool hasFoot = false;
    std::shared_ptr<Button> okButton;
    std::shared_ptr<Button> cancelButton;
    std::shared_ptr<Label> titleLabel;
    std::shared_ptr<Label> textLabel;

private:
    void close(int detail);

    QString m_title;
    QString m_text;
    QString m_cancelLabel = QStringLiteral("取消");
    QString m_okLabel = QStringLiteral("确定");
    double m_headerHeight = 30;
    double m_footHeight = 30;
    QString m_textAlign;
};

} // namespace ruvo
