#pragma once

#include <QList>
#include <mutex>

namespace db::detail {

// Something that holds Firebird interfaces tied to an attachment or to a
// transaction and must let them go before that attachment detaches or that
// transaction ends.
class Resource
{
public:
    virtual ~Resource() = default;
    virtual void releaseHandles() = 0;
};

// The resources tied to one owner, released in the reverse order of joining. Long work
// may make its own transaction and statements on a worker thread while the window's
// thread makes others on the same database, hence the lock.
class ResourceList
{
public:
    void add(Resource* r)
    {
        const std::lock_guard lock(m_mutex);
        m_items.append(r);
    }
    void remove(Resource* r)
    {
        const std::lock_guard lock(m_mutex);
        m_items.removeAll(r);
    }
    void releaseAll()
    {
        QList<Resource*> items;
        {
            const std::lock_guard lock(m_mutex);
            items = m_items;
        }
        for (auto it = items.crbegin(); it != items.crend(); ++it)
            (*it)->releaseHandles();
    }

private:
    std::mutex m_mutex;
    QList<Resource*> m_items;
};

} // namespace db::detail
