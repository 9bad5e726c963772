#pragma once
// Reading the system's font configuration is the largest single piece of a
// start: the platform parses every fontconfig file before the first text can
// be measured. FontWarmup does it on a thread of its own while the program
// builds its first screen; the first text measured then waits only for what
// is left of it. One per process, made after the application object and
// kept until the event loop has ended (its end waits for the thread).
#include <memory>

namespace rt {

class FontWarmup {
public:
    FontWarmup();
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

private:
    struct Thread;
    std::unique_ptr<Thread> m_thread;
};

} // namespace rt
