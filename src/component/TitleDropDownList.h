/*
 * A titled drop-down row that adds a header renderer and a lookup by code to the shared row.
 */
#pragma once

#include <QString>

#include "component/CusDropDownList.h"
#include "component/TitleDropDownRow.h"

namespace widgets {

class TitleDropDownList : public TitleDropDownRow<CusDropDownList> {
public:
    TitleDropDownList();
    // Reaches the field at the next commit.
    void setItemRendererHeaderClass(const ruvo::ComponentClass* v) { m_headerClass = v; invalidateProperties(); }
    int initialValue(const QString& code);
protected:
    void commitProperties() override;
    bool ownText(QString& out) const override;
private:
    // Null until set, and handed over as such.
    const ruvo::ComponentClass* m_headerClass = nullptr;
};

} // namespace widgets
