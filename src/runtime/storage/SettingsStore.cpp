/*
 * Keeps settings maps in memory, one shared object per name, and copies them to and from disk.
 * getLocal loads a store on its first request and hands out that same object afterwards, so its
 * holders see each other's edits. load and flush must agree on the header, the stream version and
 * the order of fields.
 */
#include "runtime/storage/SettingsStore.h"

#include "runtime/storage/Folders.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>

namespace rt {
namespace {

constexpr quint32 kMagic = 0x4E4C5453; // "NLTS"
constexpr quint32 kVersion = 1;

QHash<QString, std::shared_ptr<SettingsStore>>& registry()
{
    static QHash<QString, std::shared_ptr<SettingsStore>> r;
    return r;
}

QString safeName(const QString& name)
{
    QString out;
    for (QChar c : name) {
        if (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.'))
            out += c;
        else
            out += QLatin1Char('_');
    }
    while (out.startsWith(QLatin1Char('.')))
        out[0] = QLatin1Char('_');
    if (out.isEmpty())
        out = QStringLiteral("_");
    return out;
}

} // namespace

std::shared_ptr<SettingsStore> SettingsStore::getLocal(const QString& name)
{
    auto& r = registry();
    auto it = r.find(name);
    if (it != r.end())
        return it.value();
    const QString dir = Folders::storageDir() + QStringLiteral("/settings");
    QDir().mkpath(dir);
    std::shared_ptr<SettingsStore> s(new SettingsStore(name, dir + QLatin1Char('/') + safeName(name) + ".sol"));
    s->load();
    r.insert(name, s);
    return s;
}

void SettingsStore::reset()
{
    // Holders of an old store keep it alive, but the next getLocal reads a new one from disk
    // without their unflushed edits.
    registry().clear();
}

SettingsStore::SettingsStore(QString name, QString path) : name_(std::move(name)), path_(std::move(path)) {}

void SettingsStore::load()
{
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&f);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, version = 0;
    in >> magic >> version;
    if (magic != kMagic || version != kVersion)
        return;
    // Read into a separate map so that a damaged file leaves data_ as it was rather than half
    // filled.
    QVariantMap m;
    in >> m;
    if (in.status() == QDataStream::Ok)
        data_ = m;
}

void SettingsStore::clear()
{
    data_.clear();
}

bool SettingsStore::flush()
{
    // The bytes go to a temporary file that replaces the old one only at commit, so a failed write
    // keeps the previous settings.
    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&f);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kVersion << data_;
    if (out.status() != QDataStream::Ok) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace rt
