#pragma once
// What a process keeps in memory, read from /proc/self and from the
// allocator (mimalloc) after it has handed back the pages it keeps free.
#include "runtime/events/EventDispatcher.h"
#include "HeapCensus.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <malloc.h>
#include <mimalloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace daybench {

inline long pageKb() { return sysconf(_SC_PAGESIZE) / 1024; }

// A line of /proc/self/status in KiB ("RssAnon", …), -1 when missing.
inline long statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key) && line.size() > int(std::strlen(key)) && line[int(std::strlen(key))] == ':')
            return line.mid(int(std::strlen(key)) + 1).simplified().split(' ').value(0).toLong();
    return -1;
}

// The resident set of this process in KiB, from /proc/self/statm.
inline long residentKb()
{
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return -1;
    long size = 0, resident = 0;
    const int got = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    return got == 2 ? resident * pageKb() : -1;
}

// The parts of the resident set in KiB, from /proc/self/status: anonymous
// memory (the heap and the stacks), mapped files (the program's code and
// data, fonts) and shared memory; and the anonymous memory out on the swap.
inline QString residentParts()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList parts;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("RssAnon") || line.startsWith("RssFile") || line.startsWith("RssShmem") ||
            line.startsWith("VmSwap"))
            parts << QString::fromLatin1(line.simplified());
    return parts.join(QStringLiteral(", "));
}

struct Reading {
    long rawKb = 0;
    long trimmedKb = 0;
    // after trimming: the anonymous memory in RAM, and the program's pages out on the swap
    long anonKb = 0;
    long swapKb = 0;
    // the memory the program keeps, resident or swapped out
    long ownKb() const { return anonKb + swapKb; }
    // the dispatchers that listen for every frame: a screen or pop-up kept
    // alive by what still listens to it stays in this count
    int frameListeners = 0;
    // the allocator's own view: the main thread's heap in use, and what the
    // allocator holds from the system (resident or swapped out)
    long heapKb = 0;
    long committedKb = 0;
};
inline Reading readMemory()
{
    Reading r;
    r.frameListeners = rt::EventDispatcher::broadcastListenerCount(rt::Event::ENTER_FRAME);
    r.rawKb = residentKb();
    // the optimised programs allocate through mimalloc: its freed pages are handed back now
    mi_collect(true);
    malloc_trim(0);
    r.trimmedKb = residentKb();
    r.anonKb = statusKb("RssAnon");
    r.swapKb = statusKb("VmSwap");
    r.heapKb = long(heapcensus::heapInUse() / 1024);
    size_t rss = 0, peakRss = 0, commit = 0, peakCommit = 0, faults = 0;
    mi_process_info(nullptr, nullptr, nullptr, &rss, &peakRss, &commit, &peakCommit, &faults);
    r.committedKb = long(commit / 1024);
    return r;
}

inline void printReading(const char* when, const Reading& r)
{
    std::printf("after bill %s: the program keeps %ld KiB (resident anonymous %ld + swapped out %ld); whole resident "
                "set %ld KiB (%ld KiB before trimming); allocator committed %ld KiB, main thread's heap in use %ld "
                "KiB; %d frame listeners\n",
                when, r.ownKb(), r.anonKb, r.swapKb, r.trimmedKb, r.rawKb, r.committedKb, r.heapKb, r.frameListeners);
}

} // namespace daybench
