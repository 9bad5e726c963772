#pragma once
// The mapper of record classes onto tables of the local cache database
// "Zarvelle.db". The field table of each record class gives the table: one
// column per field, the Id field as primary key, the class's Index tags as
// indexes; a table made by an earlier version is widened by the columns it
// lacks.

#include "entity/Record.h"
#include "runtime/sql/Sql.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace cache {

struct Column {
    QString name;  // column name
    QString field; // property name
    QString type;  // column type text
    int slot = -1;
};

struct IdColumn : Column {
    bool autoIncrement = false;
};

struct Table {
    QString name;
    QString entity;
    IdColumn idColumn;
    std::vector<Column> columns; // description order, the identity left out
    QString createSQL, getSQL, findAllSQL, insertSQL, updateSQL, deleteSQL, upsertSQL;
    QStringList indexSQLs;
};

} // namespace cache

class EntityManager {
public:
    static EntityManager& getInstance();
    // Closes the connection and forgets every mapping (tests).
    static void reset();

    std::shared_ptr<model::Record> get(const model::RecordInfo& cls, const QString& id);
    template<class T> std::shared_ptr<T> get(const QString& id)
    {
        return std::dynamic_pointer_cast<T>(get(T::staticInfo(), id));
    }
    // All rows, or nullptr for an empty table.
    std::shared_ptr<rt::Array> findAll(const model::RecordInfo& cls);
    int save(model::Record& rec);
    int update(model::Record& rec);
    int saveOrUpdate(model::Record& rec);
    int remove(model::Record& rec);
    // Writes the record whether or not its identity is present: one
    // statement with the effect of a look-up followed by save or update.
    int saveOrReplace(model::Record& rec);

    const cache::Table& loadClass(const model::RecordInfo& cls);
    bool isMapped(const model::RecordInfo& cls) const { return tables_.contains(&cls); }
    void drop(const model::RecordInfo& cls);
    // How many mappings drop() has forgotten (a table dropped through the
    // data access goes this way): it only grows.
    int dropCount() const { return dropCount_; }

    rt::sql::Connection& sqlConnection();
    std::shared_ptr<rt::sql::Connection> sharedConnection();
    void setSqlConnection(std::shared_ptr<rt::sql::Connection> c);

    // A statement prepared once per text on the cache connection.
    rt::sql::Statement& cachedStatement(const QString& sql);

private:
    EntityManager() = default;
    struct Mapped {
        cache::Table table;
        // the insert and the upsert of this table, kept here so that a sync
        // of many rows does not look their texts up once per row
        std::shared_ptr<rt::sql::Statement> insert, upsert;
    };
    std::shared_ptr<rt::sql::Statement> statement(const QString& sql);
    void bindColumns(rt::sql::Statement& st, const cache::Table& t, const model::Record& rec, bool withId);

    std::shared_ptr<rt::sql::Connection> conn_;
    QHash<const model::RecordInfo*, std::shared_ptr<Mapped>> tables_;
    QHash<QString, std::shared_ptr<rt::sql::Statement>> statements_;
    int dropCount_ = 0;
};
