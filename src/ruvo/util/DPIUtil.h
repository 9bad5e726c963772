#pragma once
// Screen density classes.
namespace rt {
class Stage;
}

namespace ruvo {

class DPIUtil {
public:
    static constexpr int DPI_120 = 120;
    static constexpr int DPI_160 = 160;
    static constexpr int DPI_240 = 240;
    static constexpr int DPI_320 = 320;
    static constexpr int DPI_480 = 480;
    static constexpr int DPI_640 = 640;
    static constexpr int IPAD_MAX_EXTENT = 1024;
    static constexpr int IPAD_RETINA_MAX_EXTENT = 2048;

    // The density class of a density.
    static int getDPI(double dpi);
    // target / source when both are density classes, else 1.
    static double getDPIScale(double sourceDPI, double targetDPI);
    // The density class of the screen (iPad extents on iOS).
    static int getRuntimeDPI(const rt::Stage* stage = nullptr);
};

} // namespace ruvo
