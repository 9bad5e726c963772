#pragma once
// The detail area of the property-management query page: a filled panel
// whose read-only fields are built anew for each kind of lookup, with what
// stands beside them: the linked folios of a guest folio (eight a page, with
// their own page bar), the signers of an AR account (the first eight), the
// "更多..." button of a guest profile, or the yearly sales of a card (an
// editable year, "查询" and three read-only totals, hidden when built).

#include "ruvo/core/UIComponent.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace widgets {
class AppPageList;
class PageBar;
class TitleRowBase;
class TitleTextInput;
class YesButton;
class TextColumnsHeader;
}

namespace views {

class PmsQueryDetail : public ruvo::UIComponent {
public:
    enum class Kind { Folio, Ar, Guest, Company, Card };
    static constexpr int SIDE_ROWS = 8;

    // Builds the area of a kind with empty fields and empty side lists.
    void build(Kind kind);
    Kind kind() const { return m_kind; }

    // The captions of the fields in order, and a field's text by its caption.
    QStringList captions() const;
    QString field(const QString& caption) const;
    void setField(const QString& caption, const QString& text);
    void clearFields();

    widgets::AppPageList* relationList() const { return m_relation.get(); }
    widgets::PageBar* relationBar() const { return m_relationBar.get(); }
    widgets::AppPageList* signList() const { return m_sign.get(); }
    widgets::YesButton* moreButton() const { return m_more.get(); }
    widgets::TitleTextInput* yearInput() const { return m_year.get(); }
    widgets::YesButton* yearButton() const { return m_yearButton.get(); }
    bool yearShown() const { return m_yearShown; }
    void showYear(bool shown);

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    struct Row {
        QString caption;
        std::shared_ptr<widgets::TitleRowBase> row;
        bool lines = false;
        bool side = false;   // stands in the right column
    };
    void addRow(const QString& caption, bool lines, bool side = false);
    const Row* rowOf(const QString& caption) const;
    void clearRows();

    Kind m_kind = Kind::Folio;
    std::vector<Row> m_rows;
    std::shared_ptr<widgets::TextColumnsHeader> m_relationHeader, m_signHeader;
    std::shared_ptr<widgets::AppPageList> m_relation, m_sign;
    std::shared_ptr<widgets::PageBar> m_relationBar;
    std::shared_ptr<widgets::YesButton> m_more, m_yearButton;
    std::shared_ptr<widgets::TitleTextInput> m_year;
    bool m_yearShown = false;
};

} // namespace views
