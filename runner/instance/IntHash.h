// CHash: an integer-keyed bucket hash (instances by id, objects by index); nodes keep insertion order per bucket.
// A growing hash doubles its buckets whenever it holds twice as many nodes, so a lookup stays short however
// many it holds; it still visits and clears its nodes in the order the first bucket count gives.
#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

template <class T>
class CHash {
public:
    // buckets: a power of two.
    explicit CHash(int32_t buckets = 512, bool grows = false)
        : buckets_(buckets), mask_(buckets - 1), baseMask_(buckets - 1), grows_(grows)
    {
    }
    CHash(const CHash&) = delete;
    CHash& operator=(const CHash&) = delete;
    ~CHash() { Clear(false); }

    void Insert(int32_t key, T* value)
    {
        buckets_[key & mask_].push_back({key, value, serial_++});
        if (++count_ > 2 * static_cast<int64_t>(buckets_.size()) && grows_) Grow();
    }

    T* Find(int32_t key) const
    {
        for (const auto& node : buckets_[key & mask_])
            if (node.key == key) return node.value;
        return nullptr;
    }

    // Unlinks the first node with the key; with dispose the value is deleted too.
    bool DeleteWith(int32_t key, bool dispose)
    {
        auto& bucket = buckets_[key & mask_];
        for (auto it = bucket.begin(); it != bucket.end(); ++it) {
            if (it->key != key) continue;
            T* value = it->value;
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
        std::vector<std::vector<Node>> buckets(static_cast<size_t>(baseMask_) + 1);
        buckets.swap(buckets_);
        mask_ = baseMask_;
        count_ = 0;
        if (!dispose) return;
        std::vector<Node> nodes;
        for (int32_t b = baseMask_; b >= 0; --b) {
            InBaseBucket(buckets, b, nodes);
            for (const Node& node : nodes) delete node.value;
        }
    }

    // Every value in bucket order, head first.
    template <class F>
    void ForEach(F&& visit) const
    {
        std::vector<Node> nodes;
        for (int32_t b = 0; b <= baseMask_; ++b) {
            InBaseBucket(buckets_, b, nodes);
            for (const Node& node : nodes) visit(node.key, node.value);
        }
    }

    int32_t Count() const { return count_; }

private:
    struct Node {
        int32_t key;
        T* value;
        uint64_t serial; // insertion order across the buckets a first bucket splits into
    };

    void Grow()
    {
        std::vector<std::vector<Node>> grown(buckets_.size() * 2);
        mask_ = static_cast<int32_t>(grown.size()) - 1;
        // Each bucket splits in two, each half in the order the nodes had.
        for (const auto& bucket : buckets_)
            for (const Node& node : bucket) grown[node.key & mask_].push_back(node);
        buckets_.swap(grown);
    }

    // The nodes of first bucket b in insertion order, gathered from the buckets it split into.
    void InBaseBucket(const std::vector<std::vector<Node>>& buckets, int32_t b, std::vector<Node>& out) const
    {
        out.clear();
        for (size_t at = static_cast<size_t>(b); at < buckets.size(); at += static_cast<size_t>(baseMask_) + 1)
            out.insert(out.end(), buckets[at].begin(), buckets[at].end());
        if (buckets.size() > static_cast<size_t>(baseMask_) + 1)
            std::stable_sort(out.begin(), out.end(), [](const Node& a, const Node& b) { return a.serial < b.serial; });
    }

    std::vector<std::vector<Node>> buckets_;
    int32_t mask_;
    int32_t baseMask_;
    bool grows_;
    int32_t count_ = 0;
    uint64_t serial_ = 0;
};
