#pragma once
// The split-bill screen's number pop-up: the quantity of a line to move into
// a target ("SplitPluNum1", "SplitPluNum2", offered with the line's quantity)
// or the number of bills of an even split ("SplitMaster"). An accepted value
// is sent as "SplitNumEvent" with the panel's `snType` and the text as typed;
// "取消" sends `snType` "cancel" with "0". The panel closes itself.

#include "view/NumberInputPanel.h"

#include <QString>
#include <memory>

namespace views {

class SplitNumberSelectPanel : public NumberInputPanel {
public:
    static inline const QString SPLIT_NUM_EVENT = QStringLiteral("SplitNumEvent");
    static inline const QString MASTER = QStringLiteral("SplitMaster");
    static inline const QString PLU_NUM1 = QStringLiteral("SplitPluNum1");
    static inline const QString PLU_NUM2 = QStringLiteral("SplitPluNum2");

    SplitNumberSelectPanel();

    QString snType;
    QString pluNum;

    // The refusal of a typed value ("" when accepted).
    static QString refusal(const QString& snType, const QString& typed, const QString& pluNum);

    void setFocus() override;

protected:
    void createChildren() override;
    void commitProperties() override;

private:
    void ok() override;
    void cancel() override;
    void send(const QString& type, const QString& num);
};

} // namespace views
