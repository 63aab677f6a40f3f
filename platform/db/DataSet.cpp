/*
 * Keeps the rows of a select statement in memory, with a current row, and writes changes back one
 * row at a time. fetchRows reads and sorts the rows, takeRows stores them and builds the filtered
 * view, and moves, edits and signals then work on row numbers of that view, which stored() maps to
 * the rows kept. A change collects in editBuffer until post writes and commits it. Moving to
 * another row, refreshing or changing the filter posts it first, while close and cancel drop it.
 */
#include "platform/db/DataSet.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/detail/Identifier.h"
#include "platform/db/detail/PackedRows.h"
#include "platform/db/detail/QueryPrivate.h"
#include "platform/db/detail/RowFilter.h"

#include <QHash>

namespace db {

namespace {

const QString kOldPrefix = QStringLiteral("OLD_");

} // namespace

// Row numbers passed to these functions count in the view; an index into rows comes from stored().
// Mixing the two up goes unnoticed until a filter is on, as both are equal without one.
struct DataSet::Private
{
    DataSet* q = nullptr;
    Database* database = nullptr;
    Transaction* readTransaction = nullptr;
    Transaction* updateTransaction = nullptr;
    QString selectSql, insertSql, updateSql, deleteSql, refreshSql;
    QString keyField, generatorName;
    QString sortField;
    QHash<QString, QVariant> params;      // upper-case name -> value

    detail::PackedRows rows;
    QHash<QString, int> fieldIndex;       // upper-case name -> field
    State state = Inactive;
    // View row, or -1 when there is no current row.
    int current = -1;
    // Raised by a move that runs off an end, or by first and last, not by merely standing on an
    // end row; setRecNo clears both.
    bool eof = true;
    bool bof = true;
    // The current row's values while editing; rows keeps the old ones, or an empty row for an
    // insert, until post has committed.
    QVector<QVariant> editBuffer;

    QString filterText;
    bool filtered = false;
    detail::RowFilter filter;
    std::vector<int> visible;             // stored rows shown while the filter applies

    Callback beforeScroll, afterScroll, beforePost;
    WriteCallback beforeCommit;

    // An empty filter counts as no filter even with filtered set; visible is then empty and must
    // not be used.
    bool filtering() const { return filtered && !filter.isEmpty(); }
    int rowCount() const { return filtering() ? int(visible.size()) : rows.size(); }
    int stored(int row) const { return filtering() ? visible[std::size_t(row)] : row; }
    bool editing() const { return state == Edit || state == Insert; }

    void checkActive() const;
    int checkedField(const QString& name) const;
    QVariant bindingValue(const QString& name, const QVector<QVariant>& values, const QVector<QVariant>& old) const;
    void bind(Query& query, const QVector<QVariant>& values, const QVector<QVariant>& old) const;
    detail::PackedRows fetchRows(Transaction& transaction) const;
    void takeRows(detail::PackedRows fetched);
    // Fetching finishes before anything is replaced, so a failing query leaves the present rows in
    // place.
    void readRows() { takeRows(fetchRows(*readTransaction)); }
    void opened();
    detail::RowFilter parsedFilter(const QString& text) const;
    void applyFilter();
    void refilter();
    void setState(State s);
    void moveTo(int row);
    void insertAt(int row);
    void insertStored(int row, const QVector<QVariant>& values);
    void removeRow(int row);
    QVector<QVariant> storedValues(int row) const;
    QVariantMap valueMap(const QVector<QVariant>& values) const;
    void write(const QString& sql, const QVector<QVariant>& values, const QVector<QVariant>& old);
    void reread(QVector<QVariant>& values);
};

void DataSet::Private::checkActive() const
{
    if (state == Inactive)
        throw DatabaseError(QStringLiteral("Data set is not open"));
}

int DataSet::Private::checkedField(const QString& name) const
{
    const int index = fieldIndex.value(name.toUpper(), -1);
    if (index < 0)
        throw DatabaseError(QStringLiteral("Field \"%1\" not found").arg(name));
    return index;
}

// A field's value, OLD_ and a field's value when read, else the data set's own
// parameter (null when it has none).
QVariant DataSet::Private::bindingValue(const QString& name, const QVector<QVariant>& values,
                                        const QVector<QVariant>& old) const
{
    const QString upper = name.toUpper();
    const int field = fieldIndex.value(upper, -1);
    if (field >= 0)
        return values.value(field);
    // OLD_ID gives the old ID, unless a field is itself called OLD_ID: that one wins above. An
    // OLD_ name without a matching field falls through to the parameters.
    if (upper.startsWith(kOldPrefix)) {
        const int oldField = fieldIndex.value(upper.mid(kOldPrefix.size()), -1);
        if (oldField >= 0)
            return old.value(oldField);
    }
    return params.value(upper);
}

void DataSet::Private::bind(Query& query, const QVector<QVariant>& values, const QVector<QVariant>& old) const
{
    for (const QString& name : query.paramNames())
        query.setParam(name, bindingValue(name, values, old));
}

detail::PackedRows DataSet::Private::fetchRows(Transaction& transaction) const
{
    Query query(*database, transaction);
    query.setSql(selectSql);
    for (const QString& name : query.paramNames())
        query.setParam(name, params.value(name.toUpper()));
    query.exec();
    const Query::Private* raw = query.d_func();
    detail::PackedRows fetched;
    fetched.setFields(raw->outFields);
    while (query.next())
        fetched.appendMessage(raw->outBuffer.data());
    // Sorting comes before the filter is applied, since visible holds positions in the sorted
    // rows.
    if (!sortField.isEmpty()) {
        const int field = query.fieldIndex(sortField);
        if (field < 0)
            throw DatabaseError(QStringLiteral("Field \"%1\" not found").arg(sortField));
        fetched.sortBy(field);
    }
    return fetched;
}

void DataSet::Private::takeRows(detail::PackedRows fetched)
{
    if (fetched.fields() != rows.fields()) {
        fieldIndex.clear();
        // Goes from last to first so that the first of two equal names wins: with ID, NAME, ID the
        // 2 stored for ID is overwritten by 0.
        for (int i = fetched.fields().size() - 1; i >= 0; --i)
            fieldIndex.insert(fetched.fields()[i].name.toUpper(), i);
    }
    rows = std::move(fetched);
    applyFilter();
}

detail::RowFilter DataSet::Private::parsedFilter(const QString& text) const
{
    if (text.isEmpty())
        return {};
    return detail::RowFilter::parse(text, [this](const QString& n) { return fieldIndex.value(n.toUpper(), -1); });
}

void DataSet::Private::applyFilter()
{
    // The filter has to be set before filtering() is asked, which looks at it. Field names become
    // field numbers in the parse, so it is done again for each new set of rows.
    filter = parsedFilter(filterText);
    visible.clear();
    if (!filtering())
        return;
    for (int row = 0; row < rows.size(); ++row)
        if (filter.accepts([&](int field) { return rows.value(row, field); }))
            visible.push_back(row);
}

void DataSet::Private::setState(State s)
{
    if (state == s)
        return;
    state = s;
    emit q->stateChanged(s);
}

void DataSet::Private::moveTo(int row)
{
    // Staying on the same row neither posts nor calls the callbacks, so a pending edit goes on.
    if (row == current)
        return;
    // Posting first keeps the edit with its own row; if post throws, the move does not happen.
    if (editing())
        q->post();
    if (beforeScroll)
        beforeScroll(*q);
    current = row;
    emit q->currentChanged(current);
    if (afterScroll)
        afterScroll(*q);
}

void DataSet::Private::insertStored(int row, const QVector<QVariant>& values)
{
    // With visible 1, 4, 6 and row 1, the new row goes into rows at 4, the later entries move up
    // to 5 and 7, and visible becomes 1, 4, 5, 7. A row at the end of the view goes behind all
    // stored rows. The new row is shown whether or not it meets the filter.
    const int at = row < rowCount() ? stored(row) : rows.size();
    rows.insert(at, values);
    if (!filtering())
        return;
    for (int& r : visible)
        if (r >= at)
            ++r;
    visible.insert(visible.begin() + row, at);
}

void DataSet::Private::removeRow(int row)
{
    // With visible 1, 4, 6, removing view row 1 takes stored row 4 away and leaves 1, 5. Only
    // memory changes here, not the database.
    const int at = stored(row);
    rows.remove(at);
    if (filtering()) {
        visible.erase(visible.begin() + row);
        for (int& r : visible)
            if (r > at)
                --r;
    }
    emit q->rowsRemoved(row, row);
}

void DataSet::Private::insertAt(int row)
{
    checkActive();
    if (editing())
        q->post();
    if (beforeScroll)
        beforeScroll(*q);
    // The empty row is put into rows at once, so that listeners can show it while it is typed;
    // cancel has to take it out again.
    const QVector<QVariant> empty(rows.fields().size());
    insertStored(row, empty);
    editBuffer = empty;
    current = row;
    eof = bof = false;
    emit q->rowsInserted(row, row);
    setState(Insert);
    emit q->currentChanged(current);
    if (afterScroll)
        afterScroll(*q);
}

QVector<QVariant> DataSet::Private::storedValues(int row) const
{
    return rows.values(stored(row));
}

QVariantMap DataSet::Private::valueMap(const QVector<QVariant>& values) const
{
    QVariantMap map;
    const auto& fields = rows.fields();
    for (int i = 0; i < int(fields.size()) && i < values.size(); ++i)
        map.insert(fields[i].name, values[i]);
    return map;
}

void DataSet::Private::write(const QString& sql, const QVector<QVariant>& values, const QVector<QVariant>& old)
{
    // The statement runs without a commit: post and remove commit it, or roll it back.
    Query query(*database, *updateTransaction);
    query.setSql(sql);
    bind(query, values, old);
    query.exec();
}

// Reads the posted row back, so values the database set show; keeps the posted
// values when the row no longer matches the refresh statement.
void DataSet::Private::reread(QVector<QVariant>& values)
{
    if (refreshSql.isEmpty())
        return;
    Query query(*database, *readTransaction);
    query.setSql(refreshSql);
    // The posted values serve as the old ones too, so an OLD_ key in the statement finds the row
    // under its new key.
    bind(query, values, values);
    query.exec();
    if (!query.next())
        return;
    for (int i = 0; i < query.fieldCount(); ++i) {
        // Columns are matched by name: one unknown to the data set is skipped, and fields the
        // statement does not return keep their posted values.
        const int field = fieldIndex.value(query.fieldNames()[i].toUpper(), -1);
        if (field >= 0)
            values[field] = query.value(i);
    }
}

// Callers post a pending edit first, since the row numbers change here. The current row becomes
// the first one, without the scroll callbacks. On a closed data set nothing happens, as takeRows
// applies the filter at opening.
void DataSet::Private::refilter()
{
    if (state == Inactive)
        return;
    applyFilter();
    emit q->reset();
    current = rowCount() > 0 ? 0 : -1;
    eof = bof = current < 0;
    emit q->currentChanged(current);
}

DataSet::DataSet(Database& database, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->q = this;
    d->database = &database;
    d->readTransaction = &database.defaultTransaction();
    d->updateTransaction = &database.defaultUpdateTransaction();
}

// Defined here, where Private is a complete type, which its owning pointer needs for deletion.
DataSet::~DataSet() = default;

Database& DataSet::database() const { return *d->database; }

void DataSet::setSelectSql(const QString& sql) { d->selectSql = sql; }
QString DataSet::selectSql() const { return d->selectSql; }
void DataSet::setInsertSql(const QString& sql) { d->insertSql = sql; }
QString DataSet::insertSql() const { return d->insertSql; }
void DataSet::setUpdateSql(const QString& sql) { d->updateSql = sql; }
QString DataSet::updateSql() const { return d->updateSql; }
void DataSet::setDeleteSql(const QString& sql) { d->deleteSql = sql; }
QString DataSet::deleteSql() const { return d->deleteSql; }
void DataSet::setRefreshSql(const QString& sql) { d->refreshSql = sql; }
QString DataSet::refreshSql() const { return d->refreshSql; }
void DataSet::setKeyField(const QString& field) { d->keyField = field; }
QString DataSet::keyField() const { return d->keyField; }
void DataSet::setGeneratorName(const QString& generator) { d->generatorName = generator; }
QString DataSet::generatorName() const { return d->generatorName; }
void DataSet::setReadTransaction(Transaction& transaction) { d->readTransaction = &transaction; }
Transaction& DataSet::readTransaction() const { return *d->readTransaction; }
void DataSet::setUpdateTransaction(Transaction& transaction) { d->updateTransaction = &transaction; }
Transaction& DataSet::updateTransaction() const { return *d->updateTransaction; }

void DataSet::setSortField(const QString& field) { d->sortField = field; }
QString DataSet::sortField() const { return d->sortField; }

void DataSet::setParam(const QString& name, const QVariant& value) { d->params.insert(name.toUpper(), value); }
QVariant DataSet::param(const QString& name) const { return d->params.value(name.toUpper()); }

DataSet::Ahead::Ahead() = default;
DataSet::Ahead::~Ahead() = default;
DataSet::Ahead::Ahead(Ahead&&) noexcept = default;
DataSet::Ahead& DataSet::Ahead::operator=(Ahead&&) noexcept = default;

// The first batch is taken over whole; later ones must have the same fields. A sort field was
// applied by fetchRows within each batch only.
void DataSet::Ahead::append(Ahead&& more)
{
    if (!more.rows)
        return;
    if (!rows) {
        rows = std::move(more.rows);
        return;
    }
    if (rows->fields() != more.rows->fields())
        throw DatabaseError(QStringLiteral("The rows read do not have the fields of the rows before them"));
    rows->append(std::move(*more.rows));
    more.rows.reset();
}

// Reads with the present statement, parameters and sort field but leaves the data set itself
// unchanged; the filter is applied when open takes the rows.
DataSet::Ahead DataSet::readAhead(Transaction& transaction) const
{
    Ahead ahead;
    ahead.rows = std::make_unique<detail::PackedRows>(d->fetchRows(transaction));
    return ahead;
}

void DataSet::open()
{
    if (isActive())
        return;
    d->readRows();
    d->opened();
}

void DataSet::open(Ahead ahead)
{
    if (isActive())
        return;
    if (!ahead.rows) {
        open();
        return;
    }
    d->takeRows(std::move(*ahead.rows));
    d->opened();
}

void DataSet::Private::opened()
{
    current = rowCount() > 0 ? 0 : -1;
    eof = bof = current < 0;
    // The state is set before reset goes out, so that a listener reading values finds the data set
    // open.
    setState(Browse);
    emit q->reset();
    emit q->currentChanged(current);
    if (afterScroll && current >= 0)
        afterScroll(*q);
}

void DataSet::close()
{
    if (!isActive())
        return;
    d->editBuffer.clear();
    d->rows.clear();
    d->visible.clear();
    d->current = -1;
    d->eof = d->bof = true;
    d->setState(Inactive);
    emit reset();
    emit currentChanged(-1);
}

bool DataSet::isActive() const { return d->state != Inactive; }

void DataSet::refresh()
{
    d->checkActive();
    if (d->editing())
        post();
    const int keyIndex = d->fieldIndex.value(d->keyField.toUpper(), -1);
    // The key is remembered before the rows are replaced, to find the same record again wherever
    // it now stands.
    const QVariant key = keyIndex >= 0 && d->current >= 0 ? value(d->current, keyIndex) : QVariant();
    const int oldRow = d->current;
    if (d->beforeScroll)
        d->beforeScroll(*this);
    d->readRows();
    emit reset();
    d->current = -1;
    if (!key.isNull())
        for (int row = 0; row < d->rowCount() && d->current < 0; ++row)
            if (d->rows.value(d->stored(row), keyIndex) == key)
                d->current = row;
    // The record is gone or has no key: stay near the old place. Old row 5 with 3 rows left gives
    // 2; with no rows it gives -1.
    if (d->current < 0)
        d->current = std::min(std::max(oldRow, 0), d->rowCount() - 1);
    d->eof = d->bof = d->current < 0;
    emit currentChanged(d->current);
    if (d->afterScroll)
        d->afterScroll(*this);
}

DataSet::State DataSet::state() const { return d->state; }
int DataSet::rowCount() const { return d->rowCount(); }
bool DataSet::isEmpty() const { return d->rowCount() == 0; }
int DataSet::recNo() const { return d->current; }

void DataSet::setRecNo(int row)
{
    d->checkActive();
    if (d->rowCount() == 0)
        return;
    d->moveTo(std::clamp(row, 0, d->rowCount() - 1));
    // This clears both flags, so first and last raise theirs after calling setRecNo.
    d->eof = d->bof = false;
}

void DataSet::first()
{
    setRecNo(0);
    d->bof = true;
}

void DataSet::next()
{
    d->checkActive();
    // On the last row current stays and only eof is raised, which ends a loop on eof(). A pending
    // edit is posted, as by a real move.
    if (d->current + 1 >= d->rowCount()) {
        if (d->editing())
            post();
        d->eof = true;
        return;
    }
    setRecNo(d->current + 1);
}

void DataSet::prior()
{
    d->checkActive();
    if (d->current <= 0) {
        if (d->editing())
            post();
        d->bof = true;
        return;
    }
    setRecNo(d->current - 1);
}

void DataSet::last()
{
    setRecNo(d->rowCount() - 1);
    d->eof = true;
}

bool DataSet::eof() const { return d->eof || d->rowCount() == 0; }
bool DataSet::bof() const { return d->bof || d->rowCount() == 0; }

bool DataSet::locate(const QString& field, const QVariant& value)
{
    d->checkActive();
    const int index = d->checkedField(field);
    for (int row = 0; row < d->rowCount(); ++row) {
        // Stored values are compared, so an unposted edit is not seen; it is posted if the match
        // is on another row.
        if (d->rows.value(d->stored(row), index) == value) {
            setRecNo(row);
            return true;
        }
    }
    return false;
}

QStringList DataSet::fieldNames() const
{
    QStringList names;
    for (const auto& f : d->rows.fields())
        names.append(f.name);
    return names;
}

int DataSet::fieldCount() const { return d->rows.fields().size(); }
int DataSet::fieldIndex(const QString& name) const { return d->fieldIndex.value(name.toUpper(), -1); }

QMetaType DataSet::fieldType(int index) const
{
    return index >= 0 && index < fieldCount() ? d->rows.fields()[index].metaType() : QMetaType();
}

QVariant DataSet::value(const QString& field) const
{
    d->checkActive();
    // With no current row the answer is a null of the field's type, yet a wrong name still throws.
    return d->current < 0 ? QVariant(fieldType(d->checkedField(field))) : value(d->current, d->checkedField(field));
}

QVariant DataSet::value(int row, const QString& field) const { return value(row, d->checkedField(field)); }

QVariant DataSet::value(int row, int field) const
{
    if (row < 0 || row >= d->rowCount() || field < 0 || field >= fieldCount())
        throw DatabaseError(QStringLiteral("Row %1, field %2 out of range").arg(row).arg(field));
    if (row == d->current && d->editing())
        return d->editBuffer[field];
    return d->rows.value(d->stored(row), field);
}

bool DataSet::isNull(const QString& field) const { return value(field).isNull(); }

void DataSet::setValue(const QString& field, const QVariant& value)
{
    const int index = d->checkedField(field);
    if (!d->editing())
        edit();
    d->editBuffer[index] = value;
    emit rowChanged(d->current);
}

// The new row goes in before the current one; with no current row, -1 becomes row 0.
void DataSet::insert() { d->insertAt(std::max(d->current, 0)); }

void DataSet::append() { d->insertAt(d->rowCount()); }

void DataSet::edit()
{
    d->checkActive();
    if (d->editing())
        return;
    if (d->current < 0)
        throw DatabaseError(QStringLiteral("Cannot edit an empty data set"));
    d->editBuffer = d->storedValues(d->current);
    d->setState(Edit);
}

// If writing or committing throws a DatabaseError, the transaction is rolled back and the data set
// stays in its editing state with editBuffer intact, so the values can be corrected and posted
// again, or cancelled.
void DataSet::post()
{
    if (!d->editing())
        return;
    if (d->beforePost)
        d->beforePost(*this);
    const bool inserting = d->state == Insert;
    QVector<QVariant> values = d->editBuffer;
    const QVector<QVariant> old = inserting ? values : d->storedValues(d->current);
    Transaction& tr = *d->updateTransaction;
    try {
        const int keyIndex = d->fieldIndex.value(d->keyField.toUpper(), -1);
        if (inserting && !d->generatorName.isEmpty() && keyIndex >= 0) {
            Query gen(*d->database, tr);
            gen.setSql(detail::generatorSql(d->generatorName, 1));
            gen.exec();
            gen.next();
            // The generated number replaces a key already typed, and goes into the copy only:
            // after a failed post the next try draws a new number.
            values[keyIndex] = gen.value(0);
        }
        // For an insert the new values stand on both sides, so an OLD_ key gives the generated
        // number too; old was copied before it was drawn.
        d->write(inserting ? d->insertSql : d->updateSql, values, inserting ? values : old);
        // The callback runs inside the same transaction, so what it writes through tr is committed
        // or rolled back with the row. An empty first map marks an insert, an empty second one, in
        // remove, a deletion.
        if (d->beforeCommit)
            d->beforeCommit(tr, inserting ? QVariantMap() : d->valueMap(old), d->valueMap(values));
        tr.commit();
    } catch (const DatabaseError&) {
        if (tr.isActive())
            tr.rollback();
        throw;
    }
    // The filter is not applied again, so a row that no longer meets it stays visible until the
    // next refresh or filter change.
    d->rows.replace(d->stored(d->current), values);
    d->editBuffer.clear();
    d->setState(Browse);
    emit rowChanged(d->current);
    // The change is committed: a failing re-read must not leave the row to be
    // posted a second time.
    d->reread(values);
    d->rows.replace(d->stored(d->current), values);
    emit rowChanged(d->current);
}

void DataSet::cancel()
{
    if (d->state == Edit) {
        d->editBuffer.clear();
        d->setState(Browse);
        emit rowChanged(d->current);
    } else if (d->state == Insert) {
        const int row = d->current;
        d->editBuffer.clear();
        d->removeRow(row);
        // The row that moved into the gap becomes current, or else the last one: removing row 3 of
        // rows 0 to 3 gives 2, removing the only row gives -1.
        d->current = std::min(row, d->rowCount() - 1);
        d->setState(Browse);
        emit currentChanged(d->current);
    }
}

void DataSet::remove()
{
    d->checkActive();
    if (d->state == Insert) {
        cancel();
        return;
    }
    // An edit in progress is dropped, not posted, as its row is about to go.
    cancel();
    if (d->current < 0)
        throw DatabaseError(QStringLiteral("Cannot delete from an empty data set"));
    const QVector<QVariant> old = d->storedValues(d->current);
    Transaction& tr = *d->updateTransaction;
    try {
        d->write(d->deleteSql, old, old);
        if (d->beforeCommit)
            d->beforeCommit(tr, d->valueMap(old), QVariantMap());
        tr.commit();
    } catch (const DatabaseError&) {
        if (tr.isActive())
            tr.rollback();
        throw;
    }
    // The row leaves memory only after the commit, so a failed delete still shows it.
    const int row = d->current;
    d->removeRow(row);
    d->current = std::min(row, d->rowCount() - 1);
    d->eof = d->bof = d->current < 0;
    emit currentChanged(d->current);
}

void DataSet::setFilter(const QString& filter)
{
    if (filter == d->filterText)
        return;
    // On a closed data set the text is only kept; it is parsed when the rows are taken at opening.
    if (isActive())
        d->parsedFilter(filter);   // refuses a filter it cannot read before anything changes
    // The post has to come before refilter, which makes another row current while editBuffer still
    // belongs to this one.
    if (d->editing())
        post();
    d->filterText = filter;
    d->refilter();
}

QString DataSet::filter() const { return d->filterText; }

void DataSet::setFiltered(bool filtered)
{
    if (filtered == d->filtered)
        return;
    if (d->editing())
        post();
    d->filtered = filtered;
    d->refilter();
}

bool DataSet::isFiltered() const { return d->filtered; }

void DataSet::setBeforeScroll(Callback callback) { d->beforeScroll = std::move(callback); }
void DataSet::setAfterScroll(Callback callback) { d->afterScroll = std::move(callback); }
void DataSet::setBeforePost(Callback callback) { d->beforePost = std::move(callback); }
void DataSet::setBeforeCommit(WriteCallback callback) { d->beforeCommit = std::move(callback); }

} // namespace db
