// Temporary bodies so code written against the interface links; replaced next.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Transaction.h"

namespace db {

struct DataSet::Private { Database* database; };

DataSet::DataSet(Database& database, QObject* parent) : QObject(parent), d(new Private{&database}) {}
DataSet::~DataSet() = default;
Database& DataSet::database() const { return *d->database; }
void DataSet::setSelectSql(const QString& sql) { throw DatabaseError("not implemented"); }
QString DataSet::selectSql() const { return {}; }
void DataSet::setInsertSql(const QString& sql) { throw DatabaseError("not implemented"); }
QString DataSet::insertSql() const { return {}; }
void DataSet::setUpdateSql(const QString& sql) { throw DatabaseError("not implemented"); }
QString DataSet::updateSql() const { return {}; }
void DataSet::setDeleteSql(const QString& sql) { throw DatabaseError("not implemented"); }
QString DataSet::deleteSql() const { return {}; }
void DataSet::setRefreshSql(const QString& sql) { throw DatabaseError("not implemented"); }
QString DataSet::refreshSql() const { return {}; }
void DataSet::setKeyField(const QString& field) { throw DatabaseError("not implemented"); }
QString DataSet::keyField() const { return {}; }
void DataSet::setGeneratorName(const QString& generator) { throw DatabaseError("not implemented"); }
QString DataSet::generatorName() const { return {}; }
void DataSet::setReadTransaction(Transaction& transaction) { throw DatabaseError("not implemented"); }
Transaction& DataSet::readTransaction() const { return d->database->defaultTransaction(); }
void DataSet::setUpdateTransaction(Transaction& transaction) { throw DatabaseError("not implemented"); }
Transaction& DataSet::updateTransaction() const { return d->database->defaultTransaction(); }
void DataSet::setParam(const QString& name, const QVariant& value) { throw DatabaseError("not implemented"); }
QVariant DataSet::param(const QString& name) const { return {}; }
void DataSet::open() { throw DatabaseError("not implemented"); }
void DataSet::close() { throw DatabaseError("not implemented"); }
bool DataSet::isActive() const { return {}; }
void DataSet::refresh() { throw DatabaseError("not implemented"); }
DataSet::State DataSet::state() const { return Inactive; }
int DataSet::rowCount() const { return {}; }
bool DataSet::isEmpty() const { return {}; }
int DataSet::recNo() const { return {}; }
void DataSet::setRecNo(int row) { throw DatabaseError("not implemented"); }
void DataSet::first() { throw DatabaseError("not implemented"); }
void DataSet::next() { throw DatabaseError("not implemented"); }
void DataSet::prior() { throw DatabaseError("not implemented"); }
void DataSet::last() { throw DatabaseError("not implemented"); }
bool DataSet::eof() const { return {}; }
bool DataSet::bof() const { return {}; }
bool DataSet::locate(const QString& field, const QVariant& value) { return {}; }
QStringList DataSet::fieldNames() const { return {}; }
int DataSet::fieldCount() const { return {}; }
int DataSet::fieldIndex(const QString& name) const { return {}; }
QMetaType DataSet::fieldType(int index) const { return {}; }
QVariant DataSet::value(const QString& field) const { return {}; }
QVariant DataSet::value(int row, const QString& field) const { return {}; }
QVariant DataSet::value(int row, int field) const { return {}; }
bool DataSet::isNull(const QString& field) const { return {}; }
void DataSet::setValue(const QString& field, const QVariant& value) { throw DatabaseError("not implemented"); }
void DataSet::insert() { throw DatabaseError("not implemented"); }
void DataSet::append() { throw DatabaseError("not implemented"); }
void DataSet::edit() { throw DatabaseError("not implemented"); }
void DataSet::post() { throw DatabaseError("not implemented"); }
void DataSet::cancel() { throw DatabaseError("not implemented"); }
void DataSet::remove() { throw DatabaseError("not implemented"); }
void DataSet::setFilter(const QString& filter) { throw DatabaseError("not implemented"); }
QString DataSet::filter() const { return {}; }
void DataSet::setFiltered(bool filtered) { throw DatabaseError("not implemented"); }
bool DataSet::isFiltered() const { return {}; }
void DataSet::setBeforeScroll(Callback callback) { throw DatabaseError("not implemented"); }
void DataSet::setAfterScroll(Callback callback) { throw DatabaseError("not implemented"); }
void DataSet::setBeforePost(Callback callback) { throw DatabaseError("not implemented"); }

} // namespace db
