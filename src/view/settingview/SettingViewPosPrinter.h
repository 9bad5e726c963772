#pragma once
// The printer pop-up of the home frame: the hotel's kitchen printers and the
// kitchen tickets still waiting, with the cancelling of every ticket of one
// printer or of the tickets chosen in the list. One instance lives as long
// as the home frame; the chosen tab and the list choices survive closing,
// and every showing (initPage) reloads both lists.

#include "ruvo/core/UIComponent.h"
#include "shell/IPopUpPage.h"

#include <QString>
#include <memory>

namespace ruvo { class ButtonGroup; class Button; }
namespace rt { class Array; class Object; }
namespace widgets { class AppPageList; class PageBar; }

namespace views {

class PrinterListHeaderRenderer;
class PrintLeftHeaderRenderer;
class PrintRightHeaderRenderer;

class SettingViewPosPrinter : public ruvo::UIComponent, public IPopUpPage {
public:
    enum Tab { PrinterTab = 0, TicketTab = 1 };
    static constexpr int ROWS = 13;

    SettingViewPosPrinter();
    ~SettingViewPosPrinter() override;

    // Loads the printers, then the tickets.
    void initPage() override;

    Tab tab() const { return m_tab; }
    // The printer rows of the last printer load (both printer lists show them).
    std::shared_ptr<rt::Array> printers() const { return m_printers; }
    // The whole ticket list of the last ticket load; nullptr before the first
    // answer and after an answer that was not a list.
    std::shared_ptr<rt::Array> allTickets() const { return m_allTickets; }

    ruvo::ButtonGroup* tabBar() const { return m_tabs.get(); }
    widgets::AppPageList* printerList() const { return m_printerList.get(); }
    widgets::AppPageList* leftList() const { return m_leftList.get(); }
    widgets::AppPageList* ticketList() const { return m_ticketList.get(); }
    ruvo::Button* cancelButton() const { return m_cancel.get(); }
    ruvo::Button* backButton() const { return m_back.get(); }

    // The query of the hotel's printers; the hotel ids as quoted literals.
    static QString printerSql();
    // The update that cancels every waiting (not printed) ticket of a printer; "" when the session's
    // hotel ids are not plain digits or the code cannot be written as a literal.
    static QString cancelAllSql(const QString& printerCode);

    void tabBar_changeHandler(rt::Event& e);
    void cancelButton_clickHandler(rt::Event& e);
    void backButton_clickHandler(rt::Event& e);

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void showTab(Tab t);
    void loadPrinters();
    void loadTickets();
    void filterTickets();
    void cancelAll();
    void cancelled();
    // The row at the chosen position of the left list, or null.
    std::shared_ptr<rt::Object> chosenPrinter() const;

    Tab m_tab = PrinterTab;
    std::shared_ptr<rt::Array> m_printers;
    std::shared_ptr<rt::Array> m_allTickets;
    std::shared_ptr<ruvo::ButtonGroup> m_tabs;
    std::shared_ptr<PrinterListHeaderRenderer> m_printerHeader;
    std::shared_ptr<PrintLeftHeaderRenderer> m_leftHeader;
    std::shared_ptr<PrintRightHeaderRenderer> m_rightHeader;
    std::shared_ptr<widgets::AppPageList> m_printerList, m_leftList, m_ticketList;
    std::shared_ptr<widgets::PageBar> m_printerPager, m_leftPager, m_ticketPager;
    std::shared_ptr<ruvo::Button> m_cancel, m_back;
    // answers that arrive after the pop-up is gone are dropped
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
