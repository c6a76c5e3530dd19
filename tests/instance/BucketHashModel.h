// Test support: the integer-keyed bucket hash the flat id map must answer as; nodes keep insertion order per bucket.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

template <class T>
class CHash {
public:
    explicit CHash(int32_t buckets = 512) : buckets_(buckets), mask_(buckets - 1) {}
    CHash(const CHash&) = delete;
    CHash& operator=(const CHash&) = delete;
    ~CHash() { Clear(false); }

    void Insert(int32_t key, T* value)
    {
        buckets_[key & mask_].push_back({key, value});
        ++count_;
    }

    T* Find(int32_t key) const
    {
        for (const auto& node : buckets_[key & mask_])
            if (node.first == key) return node.second;
        return nullptr;
    }

    // Unlinks the first node with the key; with dispose the value is deleted too.
    bool DeleteWith(int32_t key, bool dispose)
    {
        auto& bucket = buckets_[key & mask_];
        for (auto it = bucket.begin(); it != bucket.end(); ++it) {
            if (it->first != key) continue;
            T* value = it->second;
            bucket.erase(it);
            --count_;
            if (dispose) delete value;
            return true;
        }
        return false;
    }
    bool Delete(int32_t key) { return DeleteWith(key, false); }

    // Walks the buckets from the last to the first, unlinking every node.
    void Clear(bool dispose)
    {
        for (auto b = buckets_.rbegin(); b != buckets_.rend(); ++b) {
            std::vector<std::pair<int32_t, T*>> nodes;
            nodes.swap(*b);
            if (dispose)
                for (auto& node : nodes) delete node.second;
        }
        count_ = 0;
    }

    // Every value in bucket order, head first.
    template <class F>
    void ForEach(F&& visit) const
    {
        for (const auto& bucket : buckets_)
            for (const auto& node : bucket) visit(node.first, node.second);
    }

    int32_t Count() const { return count_; }

private:
    std::vector<std::vector<std::pair<int32_t, T*>>> buckets_;
    int32_t mask_;
    int32_t count_ = 0;
};
