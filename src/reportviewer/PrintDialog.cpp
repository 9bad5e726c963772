/*
 * Builds a modal pop-up that asks for a printer, a page range and a number of copies, and hands
 * the answers to its owner through callbacks. The constructor only stores the starting values;
 * createChildren turns them into fields and buttons, and from then on the getters read the fields
 * instead. The flag m_all is shared by the choice buttons, choose and range, and decides whether
 * the written range counts at all. Either closing button removes the pop-up first and then runs
 * its callback, if one is set.
 */
#include "reportviewer/PrintDialog.h"

#include "reportviewer/ViewerTexts.h"

#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/TextInput.h"
#include "ruvo/manager/PopUpManager.h"

#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"

namespace reportviewer {

namespace {
constexpr double kWidth = 420;
constexpr double kHeight = 260;
constexpr unsigned kChosen = 0x2f6fd6;
} // namespace

// The texts are held by reference and read again in createChildren, so they must outlive the
// dialog.
PrintDialog::PrintDialog(const ViewerTexts& texts, QString printer, QString range, int pageCount)
    : m_texts(texts), m_printerName(std::move(printer)), m_rangeText(std::move(range)), m_pageCount(pageCount)
{
    const QString r = m_rangeText.trimmed();
    // Three spellings mean all pages: blank, "All" in any letter case, and "-1". With " all " the
    // trimmed text matches and m_all is true; with "2-5" it is false and the text goes into the
    // range field.
    m_all = r.isEmpty() || r.compare(QStringLiteral("All"), Qt::CaseInsensitive) == 0 || r == QLatin1String("-1");
    setWidth(kWidth);
    setHeight(kHeight);
}

// Adds the text to the dialog and also returns it, so that a caller can style it further, as the
// title does with setBold.
std::shared_ptr<ruvo::Label> PrintDialog::label(const QString& text, double x, double y, int size)
{
    auto l = rt::make<ruvo::Label>();
    l->setFontSize(size);
    l->setText(text);
    l->setX(x);
    l->setY(y);
    addChild(l);
    return l;
}

void PrintDialog::createChildren()
{
    label(m_texts.text(QStringLiteral("printDialogTitle")), 16, 10, 15)->setBold(true);
    label(m_texts.text(QStringLiteral("printer")), 16, 50);
    m_printer = rt::make<ruvo::TextInput>();
    m_printer->setName(QStringLiteral("printerField"));
    m_printer->setFontSize(13);
    m_printer->setText(m_printerName);
    m_printer->setX(110), m_printer->setY(46), m_printer->setWidth(290), m_printer->setHeight(26);
    addChild(m_printer);

    label(m_texts.text(QStringLiteral("pageRange")), 16, 92);
    const auto choiceButton = [this](const QString& key, double x, double w) {
        auto b = rt::make<ruvo::Button>();
        b->setName(key);
        b->setLabel(m_texts.text(key));
        b->setFontSize(13);
        b->setX(x), b->setY(88), b->setWidth(w), b->setHeight(26);
        addChild(b);
        return b;
    };
    m_allChoice = choiceButton(QStringLiteral("allPages"), 110, 60);
    // The middle choice gets no click listener, and choose never colours it; only the two outer
    // buttons change m_all.
    m_currentChoice = choiceButton(QStringLiteral("currentPage"), 176, 70);
    m_pagesChoice = choiceButton(QStringLiteral("pages"), 252, 54);
    // printing the current page alone is not offered here
    m_currentChoice->setMouseEnabled(false);
    m_currentChoice->setAlpha(0.4);
    m_allChoice->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { choose(true); });
    m_pagesChoice->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { choose(false); });
    m_range = rt::make<ruvo::TextInput>();
    m_range->setName(QStringLiteral("rangeField"));
    m_range->setFontSize(13);
    m_range->setRestrict(QStringLiteral("0-9,\\-"));
    // Left empty for all pages, so that a word such as "All" does not show up in a field meant for
    // digits, commas and hyphens.
    m_range->setText(m_all ? QString() : m_rangeText);
    m_range->setX(312), m_range->setY(88), m_range->setWidth(88), m_range->setHeight(26);
    addChild(m_range);
    // A hint under the field with the pages that exist: a count of 12 shows "1-12". It is not used
    // to check what is typed.
    label(QStringLiteral("1-%1").arg(m_pageCount), 312, 118, 11);

    label(m_texts.text(QStringLiteral("copies")), 16, 150);
    m_copies = rt::make<ruvo::TextInput>();
    m_copies->setName(QStringLiteral("copiesField"));
    m_copies->setFontSize(13);
    m_copies->setRestrict(QStringLiteral("0-9"));
    m_copies->setText(QStringLiteral("1"));
    m_copies->setX(110), m_copies->setY(146), m_copies->setWidth(60), m_copies->setHeight(26);
    addChild(m_copies);

    auto ok = rt::make<ruvo::Button>();
    ok->setLabel(m_texts.text(QStringLiteral("ok")));
    ok->setFontSize(14);
    ok->setX(kWidth - 200), ok->setY(kHeight - 50), ok->setWidth(84), ok->setHeight(32);
    ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        // The answers are read while the dialog is still open and handed over as copies, so the
        // callback does not depend on the fields.
        const QString p = printer(), r = range();
        const int c = copies();
        // Holds a shared reference over close(), so that the dialog and its callback members still
        // exist below even if the pop-up manager held the last other one.
        auto keep = rt::ptr(this);
        close();
        if (onConfirm)
            onConfirm(p, r, c);
    });
    addChild(ok);
    auto cancel = rt::make<ruvo::Button>();
    cancel->setLabel(m_texts.text(QStringLiteral("cancel")));
    cancel->setFontSize(14);
    cancel->setX(kWidth - 104), cancel->setY(kHeight - 50), cancel->setWidth(84), cancel->setHeight(32);
    cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        auto keep = rt::ptr(this);
        close();
        if (onCancel)
            onCancel();
    });
    addChild(cancel);
    // Runs last because it colours buttons that must exist by now; it shows the choice the
    // constructor worked out.
    choose(m_all);
}

// Sets what range() answers and repaints the two buttons to match. The text in the range field is
// left alone, so a range typed earlier is still there after switching to all pages and back.
void PrintDialog::choose(bool all)
{
    m_all = all;
    // Before createChildren there are no buttons to paint; the choice is kept in m_all and painted
    // later.
    if (!m_allChoice)
        return;
    m_allChoice->setColor(all ? kChosen : 0x333333);
    m_allChoice->setBold(all);
    m_pagesChoice->setColor(all ? 0x333333 : kChosen);
    m_pagesChoice->setBold(!all);
}

// Keys are the same text keys that name the buttons. The result is null for an unknown key, and
// also for a known one until createChildren has run. The dialog keeps ownership.
ruvo::Button* PrintDialog::choice(const QString& key) const
{
    if (key == QLatin1String("allPages"))
        return m_allChoice.get();
    if (key == QLatin1String("currentPage"))
        return m_currentChoice.get();
    if (key == QLatin1String("pages"))
        return m_pagesChoice.get();
    return nullptr;
}

void PrintDialog::open(rt::DisplayObject* over)
{
    ruvo::PopUpManager::addPopUp(rt::ptr(this), over, true);
    ruvo::PopUpManager::centerPopUp(this);
}

void PrintDialog::close() { ruvo::PopUpManager::removePopUp(this); }

// Before the field exists the constructor's name is answered as given, without trimming.
QString PrintDialog::printer() const { return m_printer ? m_printer->text().trimmed() : m_printerName; }

QString PrintDialog::range() const
{
    // The choice wins over the field: with "2-5" typed but all pages chosen, the answer is "All".
    if (m_all)
        return QStringLiteral("All");
    return m_range ? m_range->text().trimmed() : m_rangeText;
}

int PrintDialog::copies() const
{
    const int n = m_copies ? m_copies->text().toInt() : 1;
    // toInt gives 0 for an empty or unreadable number, which the clamp turns into 1; "250" becomes
    // 99.
    return std::clamp(n, 1, 99);
}

void PrintDialog::updateDisplayList()
{
    // Drawing commands add up in the graphics object, so the old frame is cleared before each
    // redraw.
    graphics().clear();
    graphics().lineStyle(1, 0x9aa3ad);
    graphics().beginFill(0xffffff);
    graphics().drawRect(0, 0, width(), height());
    graphics().endFill();
    graphics().lineStyle(1, 0xdde1e6);
    graphics().moveTo(0, 38);
    graphics().lineTo(width(), 38);
}

} // namespace reportviewer
