/*
 * Attaches to a database through the Firebird interfaces alone and hands out the attachment, a
 * throwing status and transactions. The constructor goes from master to provider to attachment;
 * the destructor walks back, and callers have to end their transactions before that.
 */
#include "support/BareFirebird.h"

#include "support/TempDatabase.h"

#include <ibase.h>

BareFirebird::BareFirebird(const QString& path)
    : m_master(Firebird::fb_get_master_interface())
    , m_status(m_master->getStatus())
    , m_provider(m_master->getDispatcher())
{
    Firebird::IXpbBuilder* dpb = m_master->getUtilInterface()->getXpbBuilder(&m_status, Firebird::IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&m_status, isc_dpb_user_name, TempDatabase::user().toUtf8().constData());
    dpb->insertString(&m_status, isc_dpb_password, TempDatabase::password().toUtf8().constData());
    dpb->insertString(&m_status, isc_dpb_lc_ctype, "UTF8");
    m_attachment = m_provider->attachDatabase(&m_status, path.toUtf8().constData(), dpb->getBufferLength(&m_status),
                                              dpb->getBuffer(&m_status));
    dpb->dispose();
}

BareFirebird::~BareFirebird()
{
    // A status that does not throw, because an exception must not leave a destructor. A successful
    // detach also frees the attachment, so release() is left to the failed case.
    Firebird::CheckStatusWrapper status(m_master->getStatus());
    m_attachment->detach(&status);
    if (status.getState() & Firebird::IStatus::STATE_ERRORS) {
        char text[1024];
        m_master->getUtilInterface()->formatStatus(text, sizeof text, &status);
        qWarning("BareFirebird: %s", text);
        m_attachment->release();
    }
    status.dispose();
    m_provider->release();
    m_status.dispose();
}

Firebird::ITransaction* BareFirebird::startTransaction()
{
    return m_attachment->startTransaction(&m_status, 0, nullptr);
}
