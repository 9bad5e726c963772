#pragma once
// Data access on the local cache database, through the one EntityManager.

#include "entity/Record.h"
#include "util/SQLHelper.h"

#include <QString>

#include <memory>
#include <vector>

class IBaseDao {
public:
    virtual ~IBaseDao() = default;
    virtual std::shared_ptr<model::Record> get(const model::RecordInfo& cls, const QString& id) = 0;
    virtual std::shared_ptr<rt::Array> findAll(const model::RecordInfo& cls) = 0;
    virtual std::shared_ptr<rt::Array> find(const QString& sql, const std::vector<rt::Value>& values = {}) = 0;
    virtual std::shared_ptr<rt::Array> findByNativeSQL(const QString& sql) = 0;
    virtual int save(model::Record& rec) = 0;
    virtual int update(model::Record& rec) = 0;
    virtual int saveOrupdate(model::Record& rec) = 0;
    virtual int del(model::Record& rec) = 0;
    virtual int bulkUpdate(const QString& sql, const std::vector<rt::Value>& values = {}) = 0;
    virtual int dropTable(const QString& sql, const model::RecordInfo& cls) = 0;
    virtual double count(const QString& sql, const std::vector<rt::Value>& values = {}) = 0;
    virtual std::shared_ptr<rt::Array> findSh(const SQLHelper& sh) = 0;
    virtual int bulkUpdateSh(const SQLHelper& sh) = 0;
    virtual double countSh(const SQLHelper& sh) = 0;
    virtual std::shared_ptr<rt::Array> findShWithClass(const SQLHelper& sh, const model::RecordInfo& cls) = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
};

class BaseDaoImpl : public IBaseDao {
public:
    std::shared_ptr<model::Record> get(const model::RecordInfo& cls, const QString& id) override;
    std::shared_ptr<rt::Array> findAll(const model::RecordInfo& cls) override;
    std::shared_ptr<rt::Array> find(const QString& sql, const std::vector<rt::Value>& values = {}) override;
    std::shared_ptr<rt::Array> findByNativeSQL(const QString& sql) override;
    int save(model::Record& rec) override;
    int update(model::Record& rec) override;
    int saveOrupdate(model::Record& rec) override;
    int del(model::Record& rec) override;
    int bulkUpdate(const QString& sql, const std::vector<rt::Value>& values = {}) override;
    int dropTable(const QString& sql, const model::RecordInfo& cls) override;
    double count(const QString& sql, const std::vector<rt::Value>& values = {}) override;
    std::shared_ptr<rt::Array> findSh(const SQLHelper& sh) override;
    int bulkUpdateSh(const SQLHelper& sh) override;
    double countSh(const SQLHelper& sh) override;
    std::shared_ptr<rt::Array> findShWithClass(const SQLHelper& sh, const model::RecordInfo& cls) override;
    void begin() override;
    void commit() override;
    void rollback() override;

    // The rewrite of a server-style statement: quoted literals become "?"
    // (their texts the values), and "_" is removed from the rest.
    static QString rewriteServerSql(const QString& sql, std::vector<rt::Value>* values);

    // Typed form of findShWithClass.
    template<class T> std::vector<std::shared_ptr<T>> findShWith(const SQLHelper& sh)
    {
        return model::recordsOf<T>(findShWithClass(sh, T::staticInfo()));
    }
};

// The named local databases other than the cache.
class SrcDataUtil {
public:
    static const QString ZARVELLE; // "Zarvelle"
    static qint64 save(model::Record& rec, const QString& dbName);
    static std::shared_ptr<rt::Array> findAll(const model::RecordInfo& cls, const QString& dbName);
    static int remove(model::Record& rec, const QString& dbName);
    static std::shared_ptr<rt::Array> findNativeSQL(const QString& sql, const model::RecordInfo& cls,
                                                    const QString& dbName, const std::vector<rt::Value>& values = {});
    static std::shared_ptr<rt::Array> execNativeSQL(const QString& sql, const model::RecordInfo& cls,
                                                    const QString& dbName, const std::vector<rt::Value>& values = {});
    // Per-day database names: prefix + YYYYMMDD of the workstation's day.
    static QString dailyName(const QString& prefix);
};
