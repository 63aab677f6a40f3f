#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace db {

class Database;
class Transaction;

// One SQL statement with named parameters. ":NAME" and "?NAME" both name a
// parameter (the same name may appear more than once); they are turned into
// positional markers once, skipping string literals, quoted identifiers and
// comments. Parameter and field names are matched without regard to case.
//
// Values come back as QVariant: SMALLINT/INTEGER as int, BIGINT as qlonglong,
// FLOAT/DOUBLE PRECISION and NUMERIC/DECIMAL as double, CHAR/VARCHAR as QString
// (CHAR with its trailing blanks removed), TIMESTAMP as QDateTime (local, no
// zone), DATE as QDate, TIME as QTime, BOOLEAN as bool, BLOB as QByteArray (its
// bytes, read when the value is asked for), and SQL NULL as a null QVariant of the
// field's type. A null QVariant bound to a parameter is NULL.
class Query
{
public:
    Query(Database& database, Transaction& transaction);
    ~Query();

    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Database& database() const;
    Transaction& transaction() const;

    void setSql(const QString& sql);
    QString sql() const;

    // Prepares the statement (exec() does it when needed). Parameter values
    // already set are kept.
    void prepare();
    bool isSelect() const;

    QStringList paramNames() const;
    bool hasParam(const QString& name) const;
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    void clearParams();

    // Runs the statement in its transaction (started when not active). A select
    // opens its cursor: read rows with next().
    void exec();
    bool next();
    bool isActive() const;
    void close();
    qint64 rowsAffected() const;

    QStringList fieldNames() const;
    int fieldCount() const;
    int fieldIndex(const QString& name) const;     // -1 when absent
    QVariant value(const QString& name) const;
    QVariant value(int index) const;
    bool isNull(const QString& name) const;
    bool isNull(int index) const;

    struct Private;
    Private* d_func() const { return d.get(); }

private:
    std::unique_ptr<Private> d;
};

} // namespace db
