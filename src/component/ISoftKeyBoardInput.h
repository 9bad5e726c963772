#pragma once

#include <QString>

namespace rt { class DisplayObject; }

namespace widgets {

// What the on-screen keyboard needs of an input.
class ISoftKeyBoardInput {
public:
    virtual ~ISoftKeyBoardInput() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& v) = 0;
    virtual void replaceSelectedText(const QString& t) = 0;
    virtual int selectionBeginIndex() const = 0;
    virtual void setSelection(int begin, int end) = 0;
    virtual void dispatchTextChangedEvent() = 0;
    // The input as a node of the display list.
    virtual rt::DisplayObject* inputNode() = 0;
};

// Shared edit operations of the one-line and multi-line inputs.
#define WIDGETS_SOFT_INPUT_MEMBERS(Base)                                                           \
public:                                                                                            \
    QString text() const override { return Base::text(); }                                         \
    void setText(const QString& v) override { Base::setText(v); }                                  \
    int selectionBeginIndex() const override { return Base::selectionBeginIndex(); }               \
    void setSelection(int b, int e) override { Base::setSelection(b, e); }                         \
    rt::DisplayObject* inputNode() override { return this; }

} // namespace widgets
