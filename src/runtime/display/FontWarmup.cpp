#include "runtime/display/FontWarmup.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <thread>

namespace rt {

namespace {

// The font configuration library the platform's font database reads, when
// the process has it loaded: its set-up parses the configuration files and
// loads the font caches, and needs no application object. The platform's
// own set-up later finds it done.
void readFontConfiguration()
{
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        (void)init();
}

// While a warm-up reads the configuration, the first texts wait for it: the
// library does not share a configuration being read, so a second reader
// would parse everything again beside the first.
std::atomic<bool> g_reading{false};
std::mutex g_readMutex;
std::condition_variable g_readDone;

void configurationRead()
{
    {
        std::lock_guard lock(g_readMutex);
        g_reading.store(false, std::memory_order_release);
    }
    g_readDone.notify_all();
}

} // namespace

void FontWarmup::awaitConfiguration()
{
    if (!g_reading.load(std::memory_order_acquire))
        return;
    std::unique_lock lock(g_readMutex);
    g_readDone.wait(lock, [] { return !g_reading.load(std::memory_order_acquire); });
}

struct FontWarmup::Thread {
    std::mutex mutex;
    std::condition_variable woken;
    bool applicationMade = false;
    bool ending = false;
    std::thread thread;
};

FontWarmup::FontWarmup() : m_thread(std::make_unique<Thread>())
{
    m_thread->applicationMade = QCoreApplication::instance() != nullptr;
    Thread* t = m_thread.get();
    g_reading.store(true, std::memory_order_release);
    m_thread->thread = std::thread([t] {
        readFontConfiguration();
        configurationRead();
        {
            std::unique_lock lock(t->mutex);
            t->woken.wait(lock, [t] { return t->applicationMade || t->ending; });
            if (!t->applicationMade)
                return;
        }
        // the font database is shared by all threads and guarded by the
        // platform; the first list of families fills it
        (void)QFontDatabase::families();
    });
}

void FontWarmup::applicationMade()
{
    {
        std::lock_guard lock(m_thread->mutex);
        m_thread->applicationMade = true;
    }
    m_thread->woken.notify_all();
}

void FontWarmup::wait()
{
    {
        std::lock_guard lock(m_thread->mutex);
        m_thread->ending = true;
    }
    m_thread->woken.notify_all();
    if (m_thread->thread.joinable())
        m_thread->thread.join();
}

FontWarmup::~FontWarmup() { wait(); }

} // namespace rt
