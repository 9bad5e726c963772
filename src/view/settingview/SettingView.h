#pragma once
// The "更多" module of the home screen: a fixed list of fourteen settings and
// query pages at the left and the page chosen at the right. The frame finds
// each page by its class name in the screen registry, shows it in its own
// navigator (one instance per page for the frame's life), makes the page's
// load call where the entry has one, and guards three entries: by the right
// "pos!posMode!SystemLocal", by the cloud deployment and by the template
// hotel's installer account. An entry whose page is not registered changes
// nothing (the registry traces it).

#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"

#include <QString>
#include <memory>
#include <vector>

namespace ruvo { class List; }
namespace widgets { class AppViewNavigator; }

namespace views {

class SettingView : public ruvo::UIComponent, public ISearchView, public ITitleView {
public:
    enum class Init { None, Page, Data };
    enum class Guard { None, LocalRight, LocalService, NewHotel };
    struct Entry {
        const char* caption;
        const char* page;   // the page's class name, as registered
        Init init;
        Guard guard;
    };
    static const std::vector<Entry>& entries();

    static constexpr int LIST_WIDTH = 140;

    SettingView();

    // the breadcrumb's entry of this module
    QString title() const override { return QStringLiteral("更多"); }

    // Every entry into the module starts on "密码修改", without an init call.
    void initPage();
    // Passes the home frame's search text to the page shown, when it searches.
    void doSearch(const QString& key) override;

    ruvo::List* pageList() const { return m_list.get(); }
    widgets::AppViewNavigator* navigator() const { return m_nav.get(); }
    ruvo::UIComponent* currentPage() const;

    void pageList_changeHandler(rt::Event& e);

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void choose(int position);
    ruvo::UIComponent* showPage(const Entry& e);

    std::shared_ptr<ruvo::List> m_list;
    std::shared_ptr<widgets::AppViewNavigator> m_nav;
};

} // namespace views
