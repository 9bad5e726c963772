#pragma once
// Facts about the process, the runtime and the machine.
#include <QString>
#include <cstdint>

namespace rt {

struct System {
    // Bytes of memory the process uses (resident set), and bytes still free in
    // what it has reserved (virtual size minus resident).
    static std::uint64_t totalMemory();
    static std::uint64_t freeMemory();
    // Bytes of memory free on the machine (0 when unknown).
    static std::uint64_t machineFreeMemory();
    // Ends the program's event loop (nothing happens without one).
    static void quit();
};

struct Capabilities {
    // The runtime's version string: platform tag and version numbers, e.g. "LNX 1,0,0,0"
    // ("WIN" on Windows, "MAC" on macOS).
    static QString version();
    // Operating system, e.g. "Linux 6.1.0", "Windows 10".
    static QString os();
    // "Desktop".
    static QString playerType();
    // Dots per inch of the primary screen (72 when there is no screen).
    static double screenDPI();
    static int screenResolutionX();
    static int screenResolutionY();
    static QString language();   // e.g. "zh-CN"
};

} // namespace rt
