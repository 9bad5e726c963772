#pragma once

#include <QString>

#include "component/CusDropDownList2.h"
#include "component/TitleDropDownRow.h"

namespace widgets {

class TitleDropDownList2 : public TitleDropDownRow<CusDropDownList2> {
public:
    TitleDropDownList2();
    void setTitle(const QString& v) { if (v == m_title) return; m_title = v; invalidateProperties(); }
    void setColumns(int v) { if (v == m_columns) return; m_columns = v; invalidateProperties(); }
    void setPaddingLeft(double v) { if (v == m_pl) return; m_pl = v; invalidateProperties(); }
    void setPaddingTop(double v) { if (v == m_pt) return; m_pt = v; invalidateProperties(); }
    void setPaddingRight(double v) { if (v == m_pr) return; m_pr = v; invalidateProperties(); }
    void setPaddingBottom(double v) { if (v == m_pb) return; m_pb = v; invalidateProperties(); }
    void setGap(double v) { if (v == m_gap) return; m_gap = v; invalidateProperties(); }
    void setHeaderHeight(double v) { if (v == m_headerHeight) return; m_headerHeight = v; invalidateProperties(); }
    bool isOpen = true;
    // The position of the code among the loaded entries, its label shown at
    // once; -1 with the field's selection and text emptied otherwise. A code
    // looked up before the entries arrive is chosen by the field when they do.
    int initialValue(const QString& code);
protected:
    void createChildren() override;
    void commitProperties() override;
    bool ownText(QString& out) const override;
private:
    // The row's copies of the selection become the field's, so that the next
    // commit hands the field what it holds instead of an older choice.
    void adoptFieldSelection();
    QString m_title;
    int m_columns = 3;
    double m_pl = 20, m_pt = 20, m_pr = 20, m_pb = 20, m_gap = 5, m_headerHeight = 40;
};

} // namespace widgets
