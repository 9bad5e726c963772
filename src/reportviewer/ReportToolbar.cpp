/*
 * Builds the viewer's toolbar from one ordered list of keys and lays it out in as many rows as the
 * width calls for. A key serves as button name, label lookup and command argument, so clicks leave
 * through a single callback; Enter in the find or page field leaves through two others. Visibility
 * is held in a map of its own, so it can be set before the buttons exist and is applied when they
 * are created. The layout pass runs after that creation, places the visible controls from left to
 * right and adapts the bar's height to the rows used.
 */
#include "reportviewer/ReportToolbar.h"

#include "reportviewer/ViewerTexts.h"

#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/TextInput.h"
#include "ruvo/event/UIEvent.h"

#include "runtime/events/MouseEvent.h"

namespace reportviewer {

namespace {
// Controls are 24 high, so a row leaves 3 above and 3 below them.
constexpr double kRow = 30;
constexpr double kGap = 4;
constexpr int kFontSize = 12;
} // namespace

// The order is the layout order. updateDisplayList() looks for "findPrevious", "findNext" and
// "nextPage" by name to place the fields and labels; if one of these keys is renamed, the controls
// tied to it are no longer placed.
const QStringList& ReportToolbar::keys()
{
    static const QStringList k {
        QStringLiteral("open"), QStringLiteral("print"), QStringLiteral("save"),
        QStringLiteral("findPrevious"), QStringLiteral("findNext"),
        QStringLiteral("bookmarks"), QStringLiteral("thumbnails"), QStringLiteral("parameters"),
        QStringLiteral("zoomOut"), QStringLiteral("zoomIn"), QStringLiteral("zoom100"),
        QStringLiteral("fitWidth"), QStringLiteral("fitPage"), QStringLiteral("fullScreen"),
        QStringLiteral("firstPage"), QStringLiteral("previousPage"), QStringLiteral("nextPage"),
        QStringLiteral("lastPage"), QStringLiteral("singlePage"), QStringLiteral("continuous"),
        QStringLiteral("twoPages"), QStringLiteral("handTool"), QStringLiteral("editor"),
        QStringLiteral("about"), QStringLiteral("exit")};
    return k;
}

// The texts are held by reference and must outlive the toolbar.
ReportToolbar::ReportToolbar(const ViewerTexts& texts) : m_texts(texts)
{
    for (const QString& k : keys())
        m_visible[k] = true;
}

void ReportToolbar::createChildren()
{
    m_findField = rt::make<ruvo::TextInput>();
    m_findField->setName(QStringLiteral("findField"));
    m_findField->setFontSize(kFontSize);
    m_findField->setWidth(90);
    m_findField->setHeight(24);
    // The callback is tested when Enter is pressed, so it may be assigned after the children are
    // created.
    m_findField->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) {
        if (onFind)
            onFind(findText());
    });
    addChild(m_findField);
    m_findHits = rt::make<ruvo::Label>();
    m_findHits->setName(QStringLiteral("findHits"));
    m_findHits->setFontSize(kFontSize);
    addChild(m_findHits);
    m_pageField = rt::make<ruvo::TextInput>();
    m_pageField->setName(QStringLiteral("pageField"));
    m_pageField->setFontSize(kFontSize);
    m_pageField->setRestrict(QStringLiteral("0-9"));
    m_pageField->setWidth(44);
    m_pageField->setHeight(24);
    m_pageField->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) {
        bool ok = false;
        // The digit filter does not rule out an empty field or a number too large for int; both
        // fail here and are ignored. A page above the count is passed on as typed.
        const int page = m_pageField->text().toInt(&ok);
        if (ok && onPageEntered)
            onPageEntered(page);
    });
    addChild(m_pageField);
    m_pageCount = rt::make<ruvo::Label>();
    m_pageCount->setName(QStringLiteral("pageCount"));
    m_pageCount->setFontSize(kFontSize);
    addChild(m_pageCount);
    for (const QString& k : keys()) {
        auto b = rt::make<ruvo::Button>();
        b->setName(k);
        b->setFontSize(kFontSize);
        b->setHeight(24);
        // The key is captured by value, so each button keeps its own.
        b->addEventListener(rt::MouseEvent::CLICK, [this, k](rt::Event&) {
            if (onCommand)
                onCommand(k);
        });
        b->setVisible(m_visible[k]);
        addChild(b);
        m_buttons[k] = b;
    }
    // Must follow the loop: it gives the buttons their labels and the widths that the layout
    // relies on.
    retranslate();
}

void ReportToolbar::retranslate()
{
    for (auto& [k, b] : m_buttons) {
        const QString label = m_texts.text(k);
        b->setLabel(label);
        // The width is estimated from the character count: a label of 4 characters gets 14 + 12 *
        // 4 = 62, and one of a single character gets the minimum of 38.
        b->setWidth(14 + kFontSize * std::max<qsizetype>(2, label.size()));
    }
    invalidateDisplayList();
}

void ReportToolbar::setButtonVisible(const QString& key, bool visible)
{
    // Recorded even when the button does not exist yet; createChildren() reads it later.
    m_visible[key] = visible;
    if (auto b = m_buttons.find(key); b != m_buttons.end())
        b->second->setVisible(visible);
    invalidateDisplayList();
}

bool ReportToolbar::isButtonVisible(const QString& key) const
{
    // An unknown key counts as not visible.
    const auto it = m_visible.find(key);
    return it != m_visible.end() && it->second;
}

ruvo::Button* ReportToolbar::button(const QString& key) const
{
    // Null for an unknown key and before createChildren(); the toolbar keeps ownership of the
    // button.
    const auto it = m_buttons.find(key);
    return it == m_buttons.end() ? nullptr : it->second.get();
}

void ReportToolbar::setPage(int page, int count)
{
    // Before createChildren() the call has no effect and the values are not kept. With a count of
    // 0 the page field is emptied and the label reads "/ 0".
    if (!m_pageField)
        return;
    m_pageField->setText(count > 0 ? QString::number(page) : QString());
    m_pageCount->setText(QStringLiteral("/ %1").arg(count));
}

void ReportToolbar::setFindHits(int current, int count)
{
    // Hits show as "3/7". With no hits, a negative `current` shows "0" and any other value clears
    // the label.
    if (m_findHits)
        m_findHits->setText(count > 0 ? QStringLiteral("%1/%2").arg(current).arg(count)
                                      : (current < 0 ? QStringLiteral("0") : QString()));
}

QString ReportToolbar::findText() const { return m_findField ? m_findField->text() : QString(); }

void ReportToolbar::updateDisplayList()
{
    fillArea(0xeef1f5);
    graphics().lineStyle(1, 0xc8ccd2);
    graphics().moveTo(0, height() - 0.5);
    graphics().lineTo(width(), height() - 0.5);
    double x = kGap, y = (kRow - 24) / 2;
    const auto put = [&](ruvo::UIComponent* c, double w) {
        // The test x > kGap keeps the first control of a row in place even if it is wider than the
        // bar, which avoids an empty row. At width 300, a control of 50 at x = 250 would end at
        // 300, beyond 296, so it moves to x = 4 one row down.
        if (x + w > width() - kGap && x > kGap) {
            x = kGap;
            y += kRow;
        }
        c->setX(x);
        c->setY(y);
        x += w + kGap;
    };
    // A hidden button takes no space, so the following ones close up.
    const auto place = [&](const QString& k) {
        auto* b = m_buttons.at(k).get();
        if (b->visible())
            put(b, b->width());
    };
    for (const QString& k : keys()) {
        if (k == QLatin1String("findPrevious")) {
            put(m_findField.get(), m_findField->width());
            place(k);
            continue;
        }
        if (k == QLatin1String("findNext")) {
            place(k);
            // The hit label gets a fixed 36 and the page count a fixed 44, so the buttons after
            // them stay put when the text changes.
            put(m_findHits.get(), 36);
            continue;
        }
        if (k == QLatin1String("nextPage")) {
            put(m_pageField.get(), m_pageField->width());
            put(m_pageCount.get(), 44);
        }
        place(k);
    }
    // One row gives 3 + 30 = 33, two rows give 63.
    const double wanted = y + kRow;
    // The parent is asked to lay out again only when the height really changes, so the passes come
    // to rest once it fits.
    if (std::abs(wanted - height()) > 0.5) {
        setHeight(wanted);
        if (auto* p = dynamic_cast<ruvo::UIComponent*>(parent()))
            p->invalidateDisplayList();
    }
}

} // namespace reportviewer
