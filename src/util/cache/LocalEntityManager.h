#pragma once
// The mapper of record classes onto tables of the named local databases
// (the workstation settings "LocalStore.db"). The identity is always a
// whole number that the database assigns; four statements are prepared once
// per class and database.

#include "entity/Record.h"
#include "runtime/sql/Sql.h"

#include <QHash>
#include <QPair>
#include <QString>

#include <memory>
#include <vector>

class LocalEntityManager {
public:
    struct Entry {
        QString table;
        std::vector<QPair<QString, QString>> pairs; // (property, column), description order, identity included
        QPair<QString, QString> idPair;
        std::vector<int> fieldSlots;                      // slot of each pair
        int idSlot = -1;
        std::shared_ptr<rt::sql::Connection> connection;
        std::shared_ptr<rt::sql::Statement> insert, update, remove, selectAll;
    };

    static LocalEntityManager& getInstance();
    static void reset();

    bool hasClass(const model::RecordInfo& cls) const;
    void loadMetadata(const model::RecordInfo& cls);
    std::shared_ptr<rt::Array> findAll(const model::RecordInfo& cls);
    std::shared_ptr<rt::Array> findByNativeSQL(const QString& sql, const model::RecordInfo& cls,
                                               const std::vector<rt::Value>& values = {});
    std::shared_ptr<rt::Array> execByNativeSQL(const QString& sql, const model::RecordInfo& cls,
                                               const std::vector<rt::Value>& values = {});
    // Update when the identity reads as a number above 0 (rows affected),
    // else insert (the new row id, also written into the identity).
    qint64 save(model::Record& rec);
    int remove(model::Record& rec);

    rt::sql::Connection& sqlConnection();
    void setSqlConnection(std::shared_ptr<rt::sql::Connection> c);
    // Entries of the current connection.
    int mappedCount() const;

private:
    LocalEntityManager() = default;
    Entry& entry(const model::RecordInfo& cls);
    using Key = QPair<const rt::sql::Connection*, const model::RecordInfo*>;
    std::shared_ptr<rt::sql::Connection> conn_;
    QHash<Key, std::shared_ptr<Entry>> map_;
};
