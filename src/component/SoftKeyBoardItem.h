/*
 * Declares a key button that shows its text in upper or lower case, following the controller's
 * caps lock.
 */
#pragma once

#include <QString>

#include "component/NoButton.h"

namespace widgets {

class SoftKeyBoardItem : public NoButton {
public:
    SoftKeyBoardItem();
    unsigned code = 0;
    void setCodeString(const QString& v);
    QString codeString() const { return m_codeString; }
private:
    void relabel();
    QString m_codeString;
};

} // namespace widgets
