#pragma once
// The file-open dialog: a modal pop-up listing the folders and the files of
// a folder that match the given filters, with "确定" and "取消". A click on a
// folder (or on ".." for the folder above) opens it; a click on a file
// chooses it; "确定" with a chosen file closes the dialog and hands over the
// file's full native path; "取消" closes it and hands over nothing.

#include "ruvo/component/Panel.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace ruvo {

class Button;
class Label;
class List;

struct FileFilter {
    QString description;   // "EXE"
    QString extension;     // patterns joined by ";", as "*.exe;*.EXE;*.txt"
    bool matches(const QString& fileName) const;
};

class FileOpenDialog : public Panel {
public:
    using Chosen = std::function<void(const QString& nativePath)>;
    using Cancelled = std::function<void()>;

    FileOpenDialog();

    // Opens the dialog over the window, centred, in that folder.
    static std::shared_ptr<FileOpenDialog> browse(const QString& title, const QString& folder,
                                                  std::vector<FileFilter> filters, Chosen onChosen,
                                                  Cancelled onCancelled = {});

    QString folder() const { return m_folder; }
    void setFolder(const QString& folder);
    // The labels the list shows: ".." first when there is a folder above,
    // then the folders (ending in "/"), then the matching files.
    QStringList entries() const;
    // What a click on an entry does: a folder opens, a file is chosen.
    void activate(const QString& entry);
    QString chosenFile() const { return m_chosen; }

    List* list() const { return m_list.get(); }
    Button* okButton() const { return m_ok.get(); }
    Button* cancelButton() const { return m_cancel.get(); }

    Chosen onChosen;
    Cancelled onCancelled;
    std::vector<FileFilter> filters;

protected:
    void createChildren() override;

private:
    void refresh();
    void close();

    QString m_folder;
    QString m_chosen;
    std::shared_ptr<Label> m_path;
    std::shared_ptr<List> m_list;
    std::shared_ptr<Button> m_ok, m_cancel;
};

} // namespace ruvo
