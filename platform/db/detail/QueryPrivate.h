#pragma once

#include "platform/db/Query.h"
#include "platform/db/detail/Fb.h"
#include "platform/db/detail/FieldCodec.h"
#include "platform/db/detail/NamedParams.h"
#include "platform/db/detail/Resource.h"

#include <QHash>
#include <vector>

namespace db {

struct Query::Private : detail::Resource
{
    // The open cursor, which its transaction closes when it ends.
    struct Cursor : detail::Resource
    {
        Private* owner = nullptr;
        detail::Handle<Firebird::IResultSet> handle;
        void releaseHandles() override;
    };

    Database* database = nullptr;
    Transaction* transaction = nullptr;
    QString sql;
    detail::NamedParams parsed;
    QVector<QVariant> values;                   // one per name in parsed.names
    QHash<QString, int> paramIndex;             // upper-case name -> index in values

    detail::Status status;
    detail::Handle<Firebird::IStatement> statement;
    detail::Handle<Firebird::IMessageMetadata> inMeta;
    detail::Handle<Firebird::IMessageMetadata> outMeta;
    unsigned statementType = 0;
    QVector<detail::FieldInfo> inFields;
    QVector<detail::FieldInfo> outFields;
    QHash<QString, int> fieldIndexByName;       // upper-case name -> field
    std::vector<unsigned char> inBuffer;
    std::vector<unsigned char> outBuffer;

    Cursor cursor;
    bool onRow = false;
    bool singletonPending = false;   // an executed statement's one output row
    qint64 affected = -1;

    void releaseHandles() override;
    void releaseMetadata();
    void setInputMetadata(Firebird::IMessageMetadata* meta);
    void widenTextParams(const QVector<unsigned>& lengths);
    void setOutputMetadata(Firebird::IMessageMetadata* meta);
    void bindParams(Firebird::IAttachment* attachment, Firebird::ITransaction* tr);
    QByteArray readBlob(const unsigned char* data);   // the field's blob id
    const unsigned char* fieldData(int index) const;   // nullptr when NULL or no row
    int checkedFieldIndex(const QString& name) const;
};

} // namespace db
