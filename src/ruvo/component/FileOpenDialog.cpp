/*
 * Builds a modal file picker out of a path label, a list and two buttons, and reports the outcome
 * through callbacks. The state is a folder plus a bare file name: changing the folder drops the
 * name and refills the list, and the full path is joined when it is needed. A list change goes to
 * activate(), which either moves to another folder through setFolder() or records the file. The
 * folder may be set before the child controls exist, so refresh() tolerates their absence and
 * createChildren() ends by calling it again.
 */
#include "ruvo/component/FileOpenDialog.h"

#include "ruvo/component/Button.h"
#include "ruvo/component/ItemRenderer.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/List.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/files/Files.h"
#include "runtime/value/Array.h"

#include <QRegularExpression>

namespace ruvo {

namespace {

const QString kUp = QStringLiteral("..");

// Cuts at the last slash: "/home/docs" gives "/home", "/home" gives "/", and both "/" and a name
// without a slash give an empty string, which callers read as having no folder above.
QString parentOf(const QString& folder)
{
    const int slash = folder.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    if (slash == 0)
        return folder.size() > 1 ? QStringLiteral("/") : QString();
    return folder.left(slash);
}

QString join(const QString& folder, const QString& name)
{
    // The root already ends in a slash, so "/" and "a" become "/a" and not "//a".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

bool FileFilter::matches(const QString& fileName) const
{
    for (const QString& pattern : extension.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The converted wildcard is anchored, so a pattern has to cover the whole name, and case
        // counts: "*.exe" does not match "A.EXE". An empty pattern list matches nothing.
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern.trimmed()));
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

FileOpenDialog::FileOpenDialog()
{
    setWidth(520);
    setHeight(440);
}

std::shared_ptr<FileOpenDialog> FileOpenDialog::browse(const QString& title, const QString& folder,
                                                       std::vector<FileFilter> filters, Chosen onChosen,
                                                       Cancelled onCancelled)
{
    auto d = rt::make<FileOpenDialog>();
    d->setTitle(title);
    d->filters = std::move(filters);
    d->onChosen = std::move(onChosen);
    d->onCancelled = std::move(onCancelled);
    // The filters have to be in place before this call, because entries() reads them whenever the
    // list is filled.
    d->setFolder(folder);
    PopUpManager::addPopUp(d, nullptr, true);
    PopUpManager::centerPopUp(d.get());
    return d;
}

void FileOpenDialog::createChildren()
{
    Panel::createChildren();
    m_path = rt::make<Label>();
    m_path->setX(10);
    m_path->setY(6);
    m_path->setWidth(width() - 20);
    m_path->setHeight(24);
    addChild(m_path);

    m_list = rt::make<List>();
    m_list->setItemRendererClass(ComponentClass::of<DefaultItemRenderer>());
    m_list->setColumns(1);
    m_list->setX(10);
    m_list->setY(34);
    m_list->setWidth(width() - 20);
    m_list->setHeight(300);
    m_list->addEventListener(UIEvent::CHANGE, [this](rt::Event&) {
        // Refreshing sets the index to -1, so the range is tested before the lookup. The item is
        // held by value because activating a folder replaces the list's data provider.
        const rt::Value item = m_list->dataProvider() && m_list->selectedIndex() >= 0 &&
                                       m_list->selectedIndex() < int(m_list->dataProvider()->length())
                                   ? m_list->dataProvider()->at(std::size_t(m_list->selectedIndex()))
                                   : rt::Value();
        if (item.isString())
            activate(item.asString());
    });
    addChild(m_list);

    m_ok = rt::make<Button>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_ok->setX(width() - 230);
    m_ok->setY(344);
    m_ok->setWidth(100);
    m_ok->setHeight(36);
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        if (m_chosen.isEmpty())
            return;
        // The path and the callback go into locals before close(), so the dialog's members are not
        // needed once the pop-up is removed.
        const QString path = rt::files::nativePath(join(m_folder, m_chosen));
        auto chosen = onChosen;
        close();
        if (chosen)
            chosen(path);
    });
    addChild(m_ok);

    m_cancel = rt::make<Button>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->setX(width() - 120);
    m_cancel->setY(344);
    m_cancel->setWidth(100);
    m_cancel->setHeight(36);
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        auto cancelled = onCancelled;
        close();
        if (cancelled)
            cancelled();
    });
    addChild(m_cancel);
    refresh();
}

void FileOpenDialog::setFolder(const QString& folder)
{
    m_folder = folder;
    // The chosen name is relative to the folder it was picked in, so it must not survive a move to
    // another one.
    m_chosen.clear();
    refresh();
}

QStringList FileOpenDialog::entries() const
{
    QStringList out;
    if (m_folder.isEmpty())
        return out;
    if (!parentOf(m_folder).isEmpty())
        out << kUp;
    for (const auto& e : rt::files::listDir(m_folder)) {
        if (e.dir) {
            // The trailing slash is what activate() later uses to tell a folder from a file;
            // folders bypass the filters.
            out << e.name + QLatin1Char('/');
            continue;
        }
        // Without filters each file is shown; otherwise one matching filter is enough.
        bool shown = filters.empty();
        for (const auto& f : filters)
            shown = shown || f.matches(e.name);
        if (shown)
            out << e.name;
    }
    return out;
}

void FileOpenDialog::activate(const QString& entry)
{
    if (entry == kUp) {
        setFolder(parentOf(m_folder));
        return;
    }
    if (entry.endsWith(QLatin1Char('/'))) {
        setFolder(join(m_folder, entry.chopped(1)));
        return;
    }
    // A name that is not currently listed leaves the earlier choice as it was.
    if (entries().contains(entry))
        m_chosen = entry;
    if (m_path)
        m_path->setText(rt::files::nativePath(m_chosen.isEmpty() ? m_folder : join(m_folder, m_chosen)));
}

void FileOpenDialog::refresh()
{
    if (m_path)
        m_path->setText(rt::files::nativePath(m_folder));
    if (!m_list)
        return;
    auto items = rt::Array::make();
    for (const QString& e : entries())
        items->push(rt::Value(e));
    // The selection is cleared first so that an old index is not applied to the new items.
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(items);
}

void FileOpenDialog::close() { PopUpManager::removePopUp(this); }

} // namespace ruvo
