#pragma once
// What the main thread's heap holds (mimalloc's blocks in use), for finding
// what a long run keeps: the blocks by size, by size and first word (an
// object's virtual table names its class), and who holds the largest blocks.
// Each print tells the change since the last one. The census keeps its own
// tables in a heap of their own: kept in the heap it counts, its table of
// kinds (a node for nearly every distinct first word) would be counted as
// what the program holds, and would grow with it.
#include <mimalloc.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace heapcensus {

// The heap the census's own tables live in (the main thread's, as the census runs there).
inline mi_heap_t* ownHeap()
{
    static mi_heap_t* heap = mi_heap_new();
    return heap;
}
template <class T>
struct OwnAllocator {
    using value_type = T;
    OwnAllocator() = default;
    template <class U>
    OwnAllocator(const OwnAllocator<U>&) {}
    T* allocate(size_t n)
    {
        if (void* p = mi_heap_mallocn(ownHeap(), n, sizeof(T)))
            return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, size_t) { mi_free(p); }
    template <class U>
    bool operator==(const OwnAllocator<U>&) const { return true; }
};
template <class K, class V>
using Map = std::map<K, V, std::less<K>, OwnAllocator<std::pair<const K, V>>>;
template <class T>
using Vector = std::vector<T, OwnAllocator<T>>;

// The blocks the main thread's heap holds in use: their count and bytes, and
// the bytes by block size (what grows tells what is kept).
struct HeapCensus {
    size_t blocks = 0;
    size_t bytes = 0;
    Map<size_t, size_t> bySize;
    // blocks by size and first word (an object's virtual table names its class)
    Map<std::pair<size_t, uintptr_t>, size_t> byKind;
    Map<std::pair<size_t, uintptr_t>, const void*> sample;
};
inline HeapCensus heapCensus()
{
    HeapCensus c;
    mi_heap_visit_blocks(
        mi_heap_get_default(), true,
        [](const mi_heap_t*, const mi_heap_area_t* area, void* block, size_t size, void* arg) {
            if (block) {
                auto& census = *static_cast<HeapCensus*>(arg);
                ++census.blocks;
                census.bytes += size;
                census.bySize[area->block_size] += 1;
                if (size >= sizeof(uintptr_t)) {
                    census.byKind[{area->block_size, *static_cast<const uintptr_t*>(block)}] += 1;
                    census.sample[{area->block_size, *static_cast<const uintptr_t*>(block)}] = block;
                }
            }
            return true;
        },
        &c);
    return c;
}

// The bytes of the blocks the main thread's heap holds in use, counted without
// allocating anything.
inline size_t heapInUse()
{
    size_t bytes = 0;
    mi_heap_visit_blocks(
        mi_heap_get_default(), true,
        [](const mi_heap_t*, const mi_heap_area_t*, void* block, size_t size, void* arg) {
            if (block)
                *static_cast<size_t*>(arg) += size;
            return true;
        },
        &bytes);
    return bytes;
}

// Prints the census after the given bill, against the one printed before.
inline void print(int n)
{
    static HeapCensus before;
    const HeapCensus now = heapCensus();
    size_t commit = 0, peakCommit = 0, rss = 0, peakRss = 0, faults = 0;
    mi_process_info(nullptr, nullptr, nullptr, &rss, &peakRss, &commit, &peakCommit, &faults);
    std::printf("heap after bill %d: %zu blocks, %zu KiB in use on the main thread; allocator "
                "committed %zu KiB\n", n, now.blocks, now.bytes / 1024, commit / 1024);
    Vector<std::pair<long, size_t>> grown;
    for (const auto& [size, count] : now.bySize) {
        const long d = long(count) - long(before.bySize.count(size) ? before.bySize.at(size) : 0);
        if (d != 0)
            grown.emplace_back(d * long(size), size);
    }
    std::sort(grown.rbegin(), grown.rend());
    for (size_t i = 0; i < grown.size() && i < 8; ++i)
        std::printf("  blocks of %zu bytes: %+ld bytes\n", grown[i].second, grown[i].first);
    Vector<std::pair<long, std::pair<size_t, uintptr_t>>> kinds;
    for (const auto& [kind, count] : now.byKind) {
        const long d = long(count) - long(before.byKind.count(kind) ? before.byKind.at(kind) : 0);
        if (d > 20)
            kinds.emplace_back(d * long(kind.first), kind);
    }
    std::sort(kinds.rbegin(), kinds.rend());
    for (size_t i = 0; i < kinds.size() && i < 12; ++i) {
        Dl_info info{};
        const char* name = dladdr(reinterpret_cast<void*>(kinds[i].second.second), &info) && info.dli_sname
                               ? info.dli_sname : "?";
        std::printf("  kind %zu bytes first word %#lx %s: %+ld bytes\n", kinds[i].second.first,
                    static_cast<unsigned long>(kinds[i].second.second), name, kinds[i].first);
        const auto* b = static_cast<const unsigned char*>(now.sample.at(kinds[i].second));
        std::string ascii, words;
        for (size_t k = 0; k < std::min<size_t>(kinds[i].second.first, 320); ++k)
            ascii += b[k] >= 32 && b[k] < 127 ? char(b[k]) : '.';
        for (size_t k = 0; k < 64; k += 8) {
            char w[24];
            std::snprintf(w, sizeof w, "%016lx ", *reinterpret_cast<const unsigned long*>(b + k));
            words += w;
        }
        std::printf("    %s\n    %s\n", words.c_str(), ascii.c_str());
    }
    // who holds the largest blocks: a word pointing at one, and the
    // virtual tables of the objects just before that word
    Vector<std::pair<size_t, const void*>> big;
    Vector<std::pair<const unsigned char*, size_t>> all;
    mi_heap_visit_blocks(
        mi_heap_get_default(), true,
        [](const mi_heap_t*, const mi_heap_area_t*, void* block, size_t size, void* arg) {
            if (block)
                static_cast<Vector<std::pair<const unsigned char*, size_t>>*>(arg)->emplace_back(
                    static_cast<const unsigned char*>(block), size);
            return true;
        },
        &all);
    std::sort(all.begin(), all.end());
    auto live = [&](uintptr_t a) {
        auto it = std::upper_bound(all.begin(), all.end(),
                                   std::make_pair(reinterpret_cast<const unsigned char*>(a), ~size_t(0)));
        if (it == all.begin())
            return false;
        --it;
        return a + 8 <= uintptr_t(it->first) + it->second;
    };
    for (const auto& [b, size] : all)
        if (size >= 65536)
            big.emplace_back(size, b);
    std::sort(big.rbegin(), big.rend());
    auto where = [](uintptr_t w) {
        Dl_info info{};
        static char out[160];
        if (dladdr(reinterpret_cast<void*>(w), &info) && info.dli_fname)
            std::snprintf(out, sizeof out, "%s+%#lx", info.dli_fname,
                          static_cast<unsigned long>(w - uintptr_t(info.dli_fbase)));
        else
            std::snprintf(out, sizeof out, "%#lx", static_cast<unsigned long>(w));
        return out;
    };
    for (size_t i = 0; i < big.size() && i < 4; ++i) {
        const uintptr_t target = uintptr_t(big[i].second);
        std::printf("  big block %zu bytes at %#lx\n", big[i].first, static_cast<unsigned long>(target));
        for (const auto& [b, size] : all)
            for (size_t k = 0; k + 8 <= size; k += 8)
                if (*reinterpret_cast<const uintptr_t*>(b + k) == target) {
                    std::printf("    held at block %p (%zu bytes) +%zu; block's first word %s\n",
                                static_cast<const void*>(b), size, k,
                                where(*reinterpret_cast<const uintptr_t*>(b)));
                    for (size_t back : {8, 32})
                        if (k >= back) {
                            const uintptr_t owner = *reinterpret_cast<const uintptr_t*>(b + k - back);
                            if ((owner & 7) == 0 && live(owner))
                                std::printf("      word at -%zu -> object whose first word is %s\n",
                                            back, where(*reinterpret_cast<const uintptr_t*>(owner)));
                        }
                }
    }
    before = now;
}

} // namespace heapcensus
