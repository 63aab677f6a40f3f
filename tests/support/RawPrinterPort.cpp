/*
 * Listens on a loopback port and collects what each connection sends as one job. A background
 * thread accepts connections one at a time and appends finished jobs under the mutex, which also
 * guards the stop flag; jobs() polls that list from the caller's thread.
 */
#include "support/RawPrinterPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

RawPrinterPort::RawPrinterPort()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The address still has port 0 here, so the system picks a free one and getsockname reads it
    // back.
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listener, 8) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the test's printer port cannot listen");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] {
        for (;;) {
            pollfd waiting{m_listener, POLLIN, 0};
            // The 50 ms limit lets the thread notice m_stopping, which it checks only when no
            // connection is waiting.
            if (::poll(&waiting, 1, 50) <= 0) {
                const std::lock_guard lock(m_mutex);
                if (m_stopping)
                    return;
                continue;
            }
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0)
                continue;
            QByteArray job;
            char buffer[4096];
            // A job is complete only when the sender closes its side; until then this thread
            // serves no other connection.
            for (ssize_t got; (got = ::read(connection, buffer, sizeof buffer)) > 0;)
                job.append(buffer, int(got));
            ::close(connection);
            const std::lock_guard lock(m_mutex);
            m_jobs.append(job);
        }
    });
}

RawPrinterPort::~RawPrinterPort()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // The thread must have ended before the listener it polls is closed.
    m_thread.join();
    ::close(m_listener);
}

QList<QByteArray> RawPrinterPort::jobs(int ACount)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        {
            const std::lock_guard lock(m_mutex);
            // On a timeout the list may hold fewer than ACount jobs, and it may hold more if
            // others have already arrived.
            if (m_jobs.size() >= ACount || std::chrono::steady_clock::now() > until)
                return m_jobs;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
