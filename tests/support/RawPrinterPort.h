#pragma once

#include <QByteArray>
#include <QList>
#include <mutex>
#include <thread>

// A network receipt printer's raw port on 127.0.0.1: every connection's bytes, read
// to its end on a thread of its own, so a sender that blocks the test's thread is
// still answered.
class RawPrinterPort
{
public:
    RawPrinterPort();
    ~RawPrinterPort();

    quint16 port() const { return m_port; }
    // The bytes of each connection that has ended, in the order they were accepted;
    // waits up to a few seconds for ACount of them.
    QList<QByteArray> jobs(int ACount);

private:
    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    QList<QByteArray> m_jobs;
    bool m_stopping = false;
};
