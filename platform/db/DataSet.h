#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace db {

class Database;
class Transaction;
namespace detail {
class PackedRows;
}

// An editable data set: rows read by selectSql into memory (packed, decoded on
// access), a cursor over them, and changes written back row by row.
//
// Statements use ":FIELD" for the row's current value and ":OLD_FIELD" for the
// value the row had when it was read. A parameter that matches no field takes
// the data set's own parameter of that name (setParam), as the select does.
//
// Posting a new row draws the generator's next value into the key field first,
// runs insertSql in the update transaction and commits at once, then reads the
// row back with refreshSql (by OLD_<key>). An edited row is updated, and a
// removed row deleted, by OLD_<key>, each committed at once. A failed post rolls
// back, commits nothing and leaves the row in its edit state with the values as
// typed; the DatabaseError propagates.
//
// Rows are numbered from 0 among the rows that pass the filter; recNo() is -1
// when there is no row. Moving the cursor while editing posts the row first.
class DataSet : public QObject
{
    Q_OBJECT
public:
    enum State { Inactive, Browse, Edit, Insert };
    Q_ENUM(State)

    using Callback = std::function<void(DataSet&)>;
    // The row's values by field name before a write (empty for a new row) and after it
    // (empty for a removed row), with the update transaction that has not yet committed.
    using WriteCallback = std::function<void(Transaction&, const QVariantMap& before, const QVariantMap& after)>;

    explicit DataSet(Database& database, QObject* parent = nullptr);
    ~DataSet() override;

    Database& database() const;

    void setSelectSql(const QString& sql);
    QString selectSql() const;
    void setInsertSql(const QString& sql);
    QString insertSql() const;
    void setUpdateSql(const QString& sql);
    QString updateSql() const;
    void setDeleteSql(const QString& sql);
    QString deleteSql() const;
    void setRefreshSql(const QString& sql);
    QString refreshSql() const;
    void setKeyField(const QString& field);
    QString keyField() const;
    void setGeneratorName(const QString& generator);
    QString generatorName() const;

    void setReadTransaction(Transaction& transaction);    // default: trDefault
    Transaction& readTransaction() const;
    void setUpdateTransaction(Transaction& transaction);  // default: trDefaultUpdate
    Transaction& updateTransaction() const;

    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;

    // The rows read are sorted here by this field (any case), as an ORDER BY of it would
    // sort them with the binary collations this database uses; empty keeps the select's
    // order. The server's sort carries every selected column of a long row through its
    // sort file; for a list of long rows read whole this is the cheaper way.
    void setSortField(const QString& field);
    QString sortField() const;

    void open();
    void close();

    // Rows of the select, read ahead of the open() that shows them.
    class Ahead
    {
    public:
        Ahead();
        ~Ahead();
        Ahead(Ahead&&) noexcept;
        Ahead& operator=(Ahead&&) noexcept;

        // Adds the rows of another read of the same select (from another database, say)
        // after these. Throws DatabaseError when its fields are not these rows' fields.
        void append(Ahead&& more);

    private:
        friend class DataSet;
        std::unique_ptr<detail::PackedRows> rows;
    };
    // Runs the select with the set's parameters in the given transaction and keeps its
    // rows, sorted as open() sorts them, touching nothing of the set: a worker thread may
    // read them while the set's own thread leaves the set alone.
    Ahead readAhead(Transaction& transaction) const;
    // Opens on rows read ahead instead of reading them (an empty Ahead: reads them).
    void open(Ahead ahead);
    bool isActive() const;
    // Reads every row again and keeps the cursor on the same key where it can.
    void refresh();

    State state() const;
    int rowCount() const;
    bool isEmpty() const;
    int recNo() const;
    void setRecNo(int row);
    void first();
    void next();
    void prior();
    void last();
    bool eof() const;   // a move went past the last row (or there is none)
    bool bof() const;   // a move went before the first row (or there is none)
    // Moves to the first row whose field equals value exactly; false leaves the
    // cursor where it was.
    bool locate(const QString& field, const QVariant& value);

    QStringList fieldNames() const;
    int fieldCount() const;
    int fieldIndex(const QString& name) const;    // -1 when absent
    QMetaType fieldType(int index) const;
    QVariant value(const QString& field) const;   // the current row (as edited)
    QVariant value(int row, const QString& field) const;
    QVariant value(int row, int field) const;
    bool isNull(const QString& field) const;
    // Puts a browsing data set into edit state on the first change.
    void setValue(const QString& field, const QVariant& value);

    void insert();      // a new row before the current one
    void append();      // a new row after the last one
    void edit();
    void post();
    void cancel();
    void remove();

    // In-memory filter over the read rows: terms "FIELD = 12", "FIELD = 'text'"
    // (a quote inside text doubled) or "FIELD is null", joined by "and"; field
    // names and keywords without regard to case. Applied while filtered is on.
    void setFilter(const QString& filter);
    QString filter() const;
    void setFiltered(bool filtered);
    bool isFiltered() const;

    void setBeforeScroll(Callback callback);
    void setAfterScroll(Callback callback);
    void setBeforePost(Callback callback);   // may throw to refuse the post
    // Runs after a posted or removed row was written and before its commit, so that what it
    // writes is committed with the row or not at all; may throw to roll the change back.
    void setBeforeCommit(WriteCallback callback);

signals:
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void rowChanged(int row);
    void reset();                  // opened, closed, refreshed or filtered
    void currentChanged(int row);
    void stateChanged(db::DataSet::State state);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace db
