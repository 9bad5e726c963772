#pragma once
// The transfer form of one placed line: the quantity row "数量:" and a paged
// grid of the tables in use (4 x 6). The opener sets `num` (the line's
// quantity) and calls initPage. Tapping a table asks "确定要转菜到" + table +
// "桌？"; OK answers "detailOpraEventNine" with the quantity typed and the
// target bill, table and outlet. The quantity must be a number above 0 and
// at most the line's quantity, else the form says so and sends nothing.

#include "view/operationview/OpenerForm.h"

#include "runtime/value/Decimal.h"

namespace widgets {
class ModeTitleTextInput;
}

namespace views {

class TableTileGrid;

class OrderViewOperationViewNine : public OpenerForm {
public:
    static inline const QString ANSWER = QStringLiteral("detailOpraEventNine");
    static inline const QString kBadQuantity = QStringLiteral("转菜数量须大于0且不超过菜品数量！");

    OrderViewOperationViewNine();
    ~OrderViewOperationViewNine() override;

    QString num() const { return m_num; }
    // Writes the quantity into the row and takes it as the most that can move.
    void setNum(const QString& v);
    void initPage();

    widgets::ModeTitleTextInput* quantityRow() const { return m_quantity.get(); }
    TableTileGrid* grid() const { return m_grid.get(); }

    // Whether `typed` may be moved off a line of quantity `line`.
    static bool quantityFits(const QString& typed, const QString& line);

protected:
    void createChildren() override;
    void updateDisplayList() override;
    // The batch form moves whole lines: the row only shows their total.
    virtual bool movesTyped() const { return true; }
    virtual bool keepsChoice() const { return true; }

private:
    void tileChanged();
    void selectQuantity();

    QString m_num;
    std::shared_ptr<widgets::ModeTitleTextInput> m_quantity;
    std::shared_ptr<TableTileGrid> m_grid;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
