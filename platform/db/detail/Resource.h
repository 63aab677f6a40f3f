#pragma once

#include <QList>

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

// The resources tied to one owner, released in the reverse order of joining.
class ResourceList
{
public:
    void add(Resource* r) { m_items.append(r); }
    void remove(Resource* r) { m_items.removeAll(r); }
    void releaseAll()
    {
        const auto items = m_items;
        for (auto it = items.crbegin(); it != items.crend(); ++it)
            (*it)->releaseHandles();
    }

private:
    QList<Resource*> m_items;
};

} // namespace db::detail
