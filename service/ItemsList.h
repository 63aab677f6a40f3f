#pragma once

#include "service/XMLRPCError.h"

#include <memory>
#include <vector>

// The result lists of the service client. Items are shared, never owned by the list
// alone: an item a caller keeps (a booth panel keeps its booth) outlives Clear and
// the list itself, and is freed with its last holder.
template <typename TItem>
class TItemsList
{
public:
    using ItemPtr = std::shared_ptr<TItem>;

    int Add()
    {
        FItems.push_back(std::make_shared<TItem>());
        return Count() - 1;
    }

    const ItemPtr& Items(int AIndex) const
    {
        if (AIndex < 0 || AIndex >= Count())
            throw EXMLRPCError(QStringLiteral("Index out of bounds"));
        return FItems[static_cast<std::size_t>(AIndex)];
    }

    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }
    void Reserve(int ACount) { FItems.reserve(static_cast<std::size_t>(ACount)); }

private:
    std::vector<ItemPtr> FItems;
};
