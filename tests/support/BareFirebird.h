#pragma once

// The Firebird OO API with nothing of ours on top, for the floors the
// benchmarks compare the database layer with.

#include <QString>
#include <firebird/Interface.h>

class BareFirebird
{
public:
    explicit BareFirebird(const QString& path);   // attaches, as the layer does (user, password, UTF8)
    ~BareFirebird();
    BareFirebird(const BareFirebird&) = delete;
    BareFirebird& operator=(const BareFirebird&) = delete;

    Firebird::IAttachment* attachment() const { return m_attachment; }
    Firebird::ThrowStatusWrapper& status() { return m_status; }
    Firebird::ITransaction* startTransaction();

private:
    Firebird::IMaster* m_master;
    Firebird::ThrowStatusWrapper m_status;
    Firebird::IProvider* m_provider;
    Firebird::IAttachment* m_attachment;
};
