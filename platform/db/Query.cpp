/*
 * Runs one SQL statement through the Firebird client and moves QVariants in and out of flat
 * message buffers whose layout comes from the statement's metadata. setSql() parses the text and
 * stores values by parameter name; prepare() fetches the layouts; exec() has bindParams() encode
 * the values, then opens a cursor or executes directly. next() puts a row in the output buffer,
 * and value() decodes from there, so a row lasts until the following fetch, exec() or close().
 * Cursors are registered with the transaction and statements with the database, and both must
 * outlive the query because its release code reaches back into them.
 */
#include "platform/db/Query.h"

#include "platform/db/detail/DatabasePrivate.h"
#include "platform/db/detail/QueryPrivate.h"
#include "platform/db/detail/TransactionPrivate.h"

#include <cstring>

namespace db {

using detail::FieldInfo;

namespace {

// A text value of 32765 bytes still passes; one of 32766 is refused in bindParams() before it
// reaches the server.
constexpr unsigned kMaxVarcharBytes = 32765;
constexpr unsigned kBlobSegmentBytes = 65535;   // the most one segment holds

// The result is in marker or column order, and its offsets point into the single message buffer
// that belongs to this metadata, so a field list must never be used with a buffer of another
// layout.
QVector<FieldInfo> describe(Firebird::IMessageMetadata* meta, detail::Status& status)
{
    QVector<FieldInfo> fields;
    const unsigned count = meta->getCount(&status);
    fields.reserve(int(count));
    for (unsigned i = 0; i < count; ++i) {
        FieldInfo f;
        f.name = QString::fromUtf8(meta->getAlias(&status, i));
        // The lowest bit of a type code says that the field is nullable. It is cleared so that
        // comparisons need one constant: 449, a nullable VARCHAR, becomes 448, SQL_VARYING.
        f.type = meta->getType(&status, i) & ~1u;
        f.scale = meta->getScale(&status, i);
        f.length = meta->getLength(&status, i);
        f.charSet = meta->getCharSet(&status, i);
        f.offset = meta->getOffset(&status, i);
        f.nullOffset = meta->getNullOffset(&status, i);
        fields.append(f);
    }
    return fields;
}

bool isCursorStatement(unsigned type)
{
    return type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
}

} // namespace

// Closes the cursor and takes it off the transaction's list, undoing what exec() registered. A
// second call finds no handle and does nothing, so close(), a commit and the destructor may follow
// one another.
void Query::Private::Cursor::releaseHandles()
{
    if (!handle)
        return;
    handle.reset();
    owner->onRow = false;
    owner->transaction->d_func()->cursors.remove(this);
}

// The cursor goes first because it runs on the statement. The SQL text, the parsed names and the
// values stay, so prepare() can build everything again.
void Query::Private::releaseHandles()
{
    cursor.releaseHandles();
    releaseMetadata();
    statement.reset();
}

void Query::Private::releaseMetadata()
{
    inMeta.reset();
    outMeta.reset();
    inFields.clear();
    outFields.clear();
    fieldIndexByName.clear();
}

// Takes ownership of the metadata and replaces the fields and the buffer together. The buffer
// comes back zeroed, so values have to be written after this call.
void Query::Private::setInputMetadata(Firebird::IMessageMetadata* meta)
{
    inMeta.reset(meta);
    inFields = describe(meta, status);
    inBuffer.assign(meta->getMessageLength(&status), 0);
}

// Text parameters are sent as VARCHAR wide enough for the value, so the server
// itself converts them to the column's type and reports any truncation.
void Query::Private::widenTextParams(const QVector<unsigned>& lengths)
{
    // The builder starts from the current layout; changing a length moves the offsets behind it,
    // which is why the finished metadata is described afresh instead of patched in place.
    detail::Handle<Firebird::IMetadataBuilder> builder(inMeta->getBuilder(&status));
    for (int i = 0; i < inFields.size(); ++i) {
        if (!inFields[i].isText())
            continue;
        builder->setType(&status, unsigned(i), SQL_VARYING);
        builder->setLength(&status, unsigned(i), lengths[i]);
    }
    setInputMetadata(builder->getMetadata(&status));
}

void Query::Private::setOutputMetadata(Firebird::IMessageMetadata* meta)
{
    outMeta.reset(meta);
    outFields = describe(meta, status);
    outBuffer.assign(meta->getMessageLength(&status), 0);
    fieldIndexByName.clear();
    // Running backwards lets the leftmost of several equal names win: for columns A, B, A the last
    // insert for A stores index 0. The others stay reachable by index.
    for (int i = outFields.size() - 1; i >= 0; --i)
        fieldIndexByName.insert(outFields[i].name.toUpper(), i);
}

// Works in two passes: the first finds the room the text values need, the second writes them.
// Widening replaces the buffer and its offsets, so nothing may be written before it is finished.
void Query::Private::bindParams(Firebird::IAttachment* attachment, Firebird::ITransaction* tr)
{
    QVector<unsigned> lengths(inFields.size());
    bool widen = false;
    for (int i = 0; i < inFields.size(); ++i) {
        lengths[i] = inFields[i].length;
        // Markers map to values by index, so a name used at two markers sends the same value
        // twice.
        const QVariant& v = values[parsed.markerNames.value(i)];
        if (!inFields[i].isText() || v.isNull())
            continue;
        const auto size = unsigned(detail::textOf(v).size());
        // Reports an oversized value with the error code the server uses for truncation, so
        // callers handle both cases alike.
        if (size > kMaxVarcharBytes)
            throw DatabaseError(QStringLiteral("arithmetic exception, numeric overflow, or string truncation\n"
                                               "-string right truncation"), isc_arith_except);
        // Lengths grow and are not reduced again: a 25-byte value for a 10-byte parameter makes it
        // 25, and a later 5-byte value leaves it there, saving another rebuild.
        if (size > lengths[i]) {
            lengths[i] = size;
            widen = true;
        }
    }
    if (widen)
        widenTextParams(lengths);

    unsigned char* buffer = inBuffer.data();
    for (int i = 0; i < inFields.size(); ++i) {
        const FieldInfo& f = inFields[i];
        const QVariant& v = values[parsed.markerNames.value(i)];
        auto* nullFlag = reinterpret_cast<short*>(buffer + f.nullOffset);
        *nullFlag = v.isNull() ? -1 : 0;
        // A null needs just its flag, -1. An SQL_NULL marker, as in "? IS NULL", carries no data
        // either, so the flag is its whole message.
        if (v.isNull() || f.type == SQL_NULL)
            continue;
        if (f.isText()) {
            const QByteArray bytes = detail::textOf(v);
            // A VARCHAR is a two-byte length followed by the bytes. Text markers have this form
            // because prepare() already turned them into SQL_VARYING, and the size fits since the
            // first pass capped it at 32765.
            const auto size = ISC_USHORT(bytes.size());
            std::memcpy(buffer + f.offset, &size, sizeof size);
            std::memcpy(buffer + f.offset + sizeof size, bytes.constData(), size);
        } else if (f.type == SQL_BLOB) {
            const QByteArray bytes = detail::textOf(v);
            ISC_QUAD id{};
            detail::Handle<Firebird::IBlob> blob(attachment->createBlob(&status, tr, &id, 0, nullptr));
            // Splits the bytes to respect the segment limit: 100000 bytes go out as 65535 and
            // 34465. An empty value writes no segment and leaves an empty blob.
            for (qsizetype at = 0; at < bytes.size(); at += kBlobSegmentBytes)
                blob->putSegment(&status, unsigned(qMin<qsizetype>(kBlobSegmentBytes, bytes.size() - at)),
                                 bytes.constData() + at);
            blob->close(&status);
            // A successful close has already released the interface, so the handle must let go
            // without ending it again. If a segment fails, the handle's destructor cancels the
            // blob instead.
            blob.forget();
            std::memcpy(buffer + f.offset, &id, sizeof id);
        } else {
            detail::encodeFixed(f, v, buffer + f.offset);
        }
    }
}

// Gives nullptr in three cases: no current row, an index out of range, or SQL NULL. Callers that
// must tell them apart check the index first.
const unsigned char* Query::Private::fieldData(int index) const
{
    if (!onRow || index < 0 || index >= outFields.size())
        return nullptr;
    const FieldInfo& f = outFields[index];
    short isNull;
    std::memcpy(&isNull, outBuffer.data() + f.nullOffset, sizeof isNull);
    return isNull ? nullptr : outBuffer.data() + f.offset;
}

QByteArray Query::Private::readBlob(const unsigned char* data)
{
    ISC_QUAD id;
    std::memcpy(&id, data, sizeof id);
    // The row buffer holds just the blob's id, so reading needs an open database and a
    // transaction.
    Firebird::IAttachment* attachment = database->d_func()->checkedAttachment();
    Firebird::ITransaction* tr = transaction->d_func()->active(*transaction);
    return detail::guarded([&] {
        detail::Handle<Firebird::IBlob> blob(attachment->openBlob(&status, tr, &id, 0, nullptr));
        QByteArray bytes;
        char segment[kBlobSegmentBytes];
        unsigned length = 0;
        for (;;) {
            const int result = blob->getSegment(&status, sizeof segment, segment, &length);
            // RESULT_SEGMENT means that the buffer was filled before the segment ended; the part
            // read is kept and the next call continues. Another result ends the loop.
            if (result != Firebird::IStatus::RESULT_OK && result != Firebird::IStatus::RESULT_SEGMENT)
                break;
            bytes.append(segment, length);
        }
        blob->close(&status);
        blob.forget();
        return bytes;
    });
}

int Query::Private::checkedFieldIndex(const QString& name) const
{
    const int index = fieldIndexByName.value(name.toUpper(), -1);
    if (index < 0)
        throw DatabaseError(QStringLiteral("Field \"%1\" not found").arg(name));
    return index;
}

Query::Query(Database& database, Transaction& transaction)
    : d(std::make_unique<Private>())
{
    d->database = &database;
    d->transaction = &transaction;
    d->cursor.owner = d.get();
    // Puts the query on the database's list of statement holders, from which the destructor
    // removes it.
    database.d_func()->statements.add(d.get());
}

Query::~Query()
{
    d->releaseHandles();
    d->database->d_func()->statements.remove(d.get());
}

Database& Query::database() const { return *d->database; }
Transaction& Query::transaction() const { return *d->transaction; }

// Unchanged text keeps the prepared statement. Otherwise values are carried over by name, ignoring
// case: with A=1 and B=2 set, new text using :b and :c keeps 2 for b and starts c as null.
void Query::setSql(const QString& sql)
{
    if (sql == d->sql)
        return;
    d->releaseHandles();
    d->sql = sql;
    d->parsed = detail::NamedParams::parse(sql);
    QVector<QVariant> old = d->values;
    const QHash<QString, int> oldIndex = d->paramIndex;
    d->values = QVector<QVariant>(d->parsed.names.size());
    d->paramIndex.clear();
    for (int i = 0; i < d->parsed.names.size(); ++i) {
        const QString key = d->parsed.names[i].toUpper();
        d->paramIndex.insert(key, i);
        if (oldIndex.contains(key))
            d->values[i] = old[oldIndex.value(key)];
    }
}

QString Query::sql() const { return d->sql; }

// Does nothing while a statement is held. Preparing needs an open database and starts the
// transaction when it is not active.
void Query::prepare()
{
    if (d->statement)
        return;
    Firebird::IAttachment* attachment = d->database->d_func()->checkedAttachment();
    Firebird::ITransaction* tr = d->transaction->d_func()->active(*d->transaction);
    detail::guarded([&] {
        const QByteArray text = d->parsed.sql.toUtf8();
        d->statement.reset(attachment->prepare(&d->status, tr, unsigned(text.size()), text.constData(),
                                               SQL_DIALECT_V6, Firebird::IStatement::PREPARE_PREFETCH_METADATA));
        d->statementType = d->statement->getType(&d->status);
        d->setInputMetadata(d->statement->getInputMetadata(&d->status));
        d->setOutputMetadata(d->statement->getOutputMetadata(&d->status));
        QVector<unsigned> lengths;
        bool hasText = false;
        for (const FieldInfo& f : d->inFields) {
            lengths.append(f.length);
            hasText = hasText || f.isText();
        }
        // The lengths are unchanged here; the call is made for the type, so that CHAR parameters
        // also take the length-prefixed form bindParams() writes.
        if (hasText)
            d->widenTextParams(lengths);
    });
}

// The type is read from the server by prepare(), so the answer describes the SQL once that has
// run.
bool Query::isSelect() const { return isCursorStatement(d->statementType); }

QStringList Query::paramNames() const { return d->parsed.names; }

bool Query::hasParam(const QString& name) const { return d->paramIndex.contains(name.toUpper()); }

// Stores the value without checking it against the column; conversion happens in bindParams(), so
// a change takes effect at the next exec().
void Query::setParam(const QString& name, const QVariant& value)
{
    const int index = d->paramIndex.value(name.toUpper(), -1);
    if (index < 0)
        throw DatabaseError(QStringLiteral("Parameter \"%1\" not found").arg(name));
    d->values[index] = value;
}

QVariant Query::param(const QString& name) const
{
    // An unknown name leads to index -1, for which value() returns a null QVariant; setParam()
    // throws for the same name.
    return d->values.value(d->paramIndex.value(name.toUpper(), -1));
}

void Query::clearParams()
{
    d->values.fill(QVariant());
}

void Query::exec()
{
    prepare();
    // Ends the previous run first, so neither its cursor nor an unread RETURNING row can be taken
    // for the new result.
    close();
    // Asked for again even when already prepared: a statement outlives a commit, and active() then
    // starts a new transaction.
    Firebird::ITransaction* tr = d->transaction->d_func()->active(*d->transaction);
    detail::guarded([&] {
        d->bindParams(d->database->d_func()->checkedAttachment(), tr);
        if (isSelect()) {
            d->cursor.handle.reset(d->statement->openCursor(&d->status, tr, d->inMeta.get(), d->inBuffer.data(),
                                                             d->outMeta.get(), 0));
            d->transaction->d_func()->cursors.add(&d->cursor);
            d->affected = -1;
            return;
        }
        const bool hasOutput = !d->outFields.isEmpty();
        d->statement->execute(&d->status, tr, d->inMeta.get(), d->inBuffer.data(),
                              hasOutput ? d->outMeta.get() : nullptr, hasOutput ? d->outBuffer.data() : nullptr);
        d->affected = qint64(d->statement->getAffectedRecords(&d->status));
        // A statement such as INSERT ... RETURNING has already put its row in outBuffer. The flag
        // makes next() deliver it once, and it is set after execute() so that a failure leaves no
        // row pending.
        d->singletonPending = hasOutput;
    });
}

// For a RETURNING row the first call gives true and the second false. For a cursor, reaching the
// end clears onRow but leaves the cursor open, so isActive() stays true until it is closed.
bool Query::next()
{
    if (d->singletonPending) {
        d->singletonPending = false;
        d->onRow = true;
        return true;
    }
    if (!d->cursor.handle) {
        d->onRow = false;
        return false;
    }
    d->onRow = detail::guarded([&] {
        return d->cursor.handle->fetchNext(&d->status, d->outBuffer.data()) == Firebird::IStatus::RESULT_OK;
    });
    return d->onRow;
}

bool Query::isActive() const
{
    return bool(d->cursor.handle) || d->singletonPending || d->onRow;
}

// Keeps the prepared statement and the parameter values, so exec() can run again without
// preparing.
void Query::close()
{
    d->cursor.releaseHandles();
    d->singletonPending = false;
    d->onRow = false;
}

qint64 Query::rowsAffected() const { return d->affected; }

QStringList Query::fieldNames() const
{
    QStringList names;
    for (const FieldInfo& f : d->outFields)
        names.append(f.name);
    return names;
}

int Query::fieldCount() const { return d->outFields.size(); }

int Query::fieldIndex(const QString& name) const { return d->fieldIndexByName.value(name.toUpper(), -1); }

QVariant Query::value(const QString& name) const { return value(d->checkedFieldIndex(name)); }

QVariant Query::value(int index) const
{
    if (index < 0 || index >= d->outFields.size())
        throw DatabaseError(QStringLiteral("Field index %1 out of range").arg(index));
    const unsigned char* data = d->fieldData(index);
    const FieldInfo& f = d->outFields[index];
    // Without a current row this also yields a null of the column's type; a bad index has already
    // thrown above.
    if (!data)
        return QVariant(f.metaType());
    return f.type == SQL_BLOB ? QVariant(d->readBlob(data)) : detail::decodeField(f, data);
}

bool Query::isNull(const QString& name) const { return isNull(d->checkedFieldIndex(name)); }

// An index out of range counts as null here, whereas value() throws for it.
bool Query::isNull(int index) const { return d->fieldData(index) == nullptr; }

} // namespace db
