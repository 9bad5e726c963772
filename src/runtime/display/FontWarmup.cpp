#include "runtime/display/FontWarmup.h"

#include <QFontDatabase>
#include <QStringList>

#include <thread>

namespace rt {

struct FontWarmup::Thread {
    std::thread thread;
};

FontWarmup::FontWarmup() : m_thread(std::make_unique<Thread>())
{
    // the font database is shared by all threads and guarded by the
    // platform; the first list of families fills it
    m_thread->thread = std::thread([] { (void)QFontDatabase::families(); });
}

FontWarmup::~FontWarmup()
{
    if (m_thread->thread.joinable())
        m_thread->thread.join();
}

} // namespace rt
