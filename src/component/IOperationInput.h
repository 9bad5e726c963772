/*
 * Abstracts text, selection and event access, so that a keypad can edit an input without knowing
 * its concrete class.
 */
#pragma once

#include <QString>

namespace rt { class EventDispatcher; }

namespace widgets {

// What the numeric keypad needs of an input.
class IOperationInput {
public:
    virtual ~IOperationInput() = default;
    virtual void insert(const QString& t) = 0;
    virtual int selectionEndIndex() const = 0;
    virtual int selectionBeginIndex() const = 0;
    virtual void selectAll() = 0;
    virtual void setSelection(int begin, int end) = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString& v) = 0;
    // The interface is not itself a dispatcher, so listeners attach through this pointer.
    virtual rt::EventDispatcher* operationDispatcher() = 0;
};

} // namespace widgets
