#pragma once
// The tile of a link candidate: table number (`code`), table name
// (`descript`) in the bottom band, and a check mark in the upper right
// corner while the candidate's mark (`choose`) is "0" (the current table)
// or "1" (in the group). Every tile has the colours of a table in use. A tap
// on the current table's tile is refused here, before the list sees it.

#include "renderer/TableTileCell.h"

namespace ruvo {
class Image;
}

namespace widgets {

class TableListLinkRenderer : public TableTileCell {
public:
    TableListLinkRenderer();
    // The candidate's mark as the tile shows it.
    QString choose() const { return m_choose; }
    bool checked() const { return m_choose == QLatin1String("0") || m_choose == QLatin1String("1"); }
    static inline const QString kCheckPicture = QStringLiteral("check.png");

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    // The mark, not the list's selection, decides how the tile is drawn.
    bool drawnSelected() const override { return false; }

private:
    QString m_choose;
    std::shared_ptr<ruvo::Image> m_check;
    QString m_checkUrl;
};

} // namespace widgets
