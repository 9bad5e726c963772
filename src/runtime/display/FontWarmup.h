#pragma once
// Reading the system's font configuration is the largest single piece of a
// start: the platform parses every fontconfig file before the first text can
// be measured. FontWarmup does it on a thread of its own while the program
// builds its first screen; the first text measured then waits only for what
// is left of it. One per process, kept until the event loop has ended (its
// end waits for the thread).
//
// Made before the application object, the thread first reads the font
// configuration while the application object loads its platform; once
// `applicationMade` is called it fills the font database. Made after the
// application object, it fills the database at once. A text that asks for a
// font while the configuration is being read waits for it
// (`awaitConfiguration`) rather than reading it a second time.
#include <memory>

namespace rt {

class FontWarmup {
public:
    FontWarmup();
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

    // The application object exists: the font database can be filled.
    void applicationMade();
    // Waits for the thread; called before the application object goes.
    void wait();
    // Returns once no warm-up is reading the font configuration.
    static void awaitConfiguration();

private:
    struct Thread;
    std::unique_ptr<Thread> m_thread;
};

} // namespace rt
