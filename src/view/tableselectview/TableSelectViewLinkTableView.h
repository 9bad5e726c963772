#pragma once
// The link pop-up of the table map: the open bills that can join the group of
// the chosen table's bill, each a tile with a check mark, and "确定", which
// sends the group's members before and after (updateMasterByLink) and raises
// "linkTable". Marks: "0" the chosen table (always checked), "1" checked (in
// the group, or chosen to join it), "2" unchecked.
//
// The marks live on the loaded candidates, not on the tiles shown: the search
// only narrows what is shown, a tap on a table of another group checks or
// unchecks every loaded member of that group, and "确定" sends every loaded
// candidate that is checked, shown or not, so that a search never takes a
// hidden member out of the group.

#include "view/tableselectview/TablePickerPanel.h"

#include "runtime/value/Value.h"

#include <QString>

namespace rt {
class Array;
class Object;
}

namespace views {

class TableSelectViewLinkTableView : public TablePickerPanel {
public:
    static inline const QString LINK_TABLE = QStringLiteral("linkTable");
    static inline const QString kCurrent = QStringLiteral("0");
    static inline const QString kChecked = QStringLiteral("1");
    static inline const QString kUnchecked = QStringLiteral("2");

    TableSelectViewLinkTableView();

    // Set by the opener before the load: the chosen table's full row (flag
    // "2") and true (several tiles may be checked).
    rt::Value data;
    bool isLink = true;

    // The candidates as loaded (records `code`, `descript`, `accnt`, `pcrec`,
    // `choose`), the search base.
    std::shared_ptr<rt::Array> candidates() const { return m_base; }
    // The bills of the chosen table's group at load time, each followed by ",".
    QString oldAccnts() const { return m_old; }
    // The checked candidates, in load order, each followed by ",".
    QString newAccnts() const;

    void search(const QString& key) override;
    void confirm() override;

protected:
    void createChildren() override;
    void load() override;

private:
    void tileTapped();
    QString current(int position) const;
    std::shared_ptr<rt::Array> m_base;
    QString m_old;
};

} // namespace views
