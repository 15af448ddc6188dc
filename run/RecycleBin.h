#pragma once
// Plain objects made again and again during a run (cells, obstacles) are kept here once made, and
// one is handed out again only when nothing but the bin still holds it: so a cell that the rider
// still reads is never reused under it, and a long run stops allocating once enough exist.
#include <memory>
#include <vector>

template <class T> class RecycleBin {
public:
    // An object that only the bin holds, or null.
    std::shared_ptr<T> Spare() const {
        for (const auto& item : m_Items) {
            if (item.use_count() == 1) {
                return item;
            }
        }
        return nullptr;
    }
    void Keep(const std::shared_ptr<T>& item) { m_Items.push_back(item); }
    size_t Size() const { return m_Items.size(); }

private:
    std::vector<std::shared_ptr<T>> m_Items;
};
