#pragma once
// Per-user settings stores: named files of key/value pairs that keep the
// type of each value (text, whole number, real, yes/no, date, bytes, lists
// and maps of these). One store per name, shared for the life of the
// process; changes reach the disk on flush().

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace rt {

class SettingsStore {
public:
    // The store of that name in the per-user storage folder, loaded on the
    // first request. The name may hold letters, digits, '.', '_' and '-';
    // anything else is replaced so that it cannot leave the store folder.
    static std::shared_ptr<SettingsStore> getLocal(const QString& name);
    // Forgets every loaded store (tests); files stay on disk.
    static void reset();

    QString name() const { return name_; }
    QString filePath() const { return path_; }

    bool contains(const QString& key) const { return data_.contains(key); }
    QVariant value(const QString& key, const QVariant& def = {}) const { return data_.value(key, def); }
    void setValue(const QString& key, const QVariant& value) { data_.insert(key, value); }
    void remove(const QString& key) { data_.remove(key); }
    QStringList keys() const { return data_.keys(); }
    void clear();

    // Writes the store to disk atomically. Returns false on failure.
    bool flush();

private:
    SettingsStore(QString name, QString path);
    void load();

    QString name_;
    QString path_;
    QVariantMap data_;
};

} // namespace rt
