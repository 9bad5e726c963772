#pragma once
// The viewer's side panel: the report's bookmarks, page thumbnails, its
// variables (read-only) or the template text (read-only). A click on a
// bookmark or a thumbnail asks for the jump.
#include "reportviewer/Report.h"

#include "ruvo/core/UIComponent.h"

#include <functional>

namespace reportviewer {

class ViewerTexts;

class ReportSidePanel : public ruvo::UIComponent {
public:
    static constexpr double kWidth = 200;
    static constexpr int kThumbnails = 8;
    enum class Content { Bookmarks, Thumbnails, Parameters, Template };

    explicit ReportSidePanel(const ViewerTexts& texts) : m_texts(texts) {}

    std::function<void(const QString& bookmark)> onBookmark;
    std::function<void(int page)> onPage;

    // Fills the panel; thumbnails start at `firstPage`.
    void show(Content content, const Report* report, int firstPage, const QString& templateText);
    Content content() const { return m_content; }
    // Texts of the entries shown (bookmarks, parameter lines).
    QStringList entries() const { return m_entries; }

protected:
    void updateDisplayList() override;

private:
    const ViewerTexts& m_texts;
    Content m_content = Content::Bookmarks;
    QStringList m_entries;
};

} // namespace reportviewer
