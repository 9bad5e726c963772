/*
 * Sorts raw screen densities into six fixed classes and gives the scale between two classes.
 * getRuntimeDPI tries the iPad screen sizes first and falls back to getDPI.
 */
#include "ruvo/util/DPIUtil.h"

#include "ruvo/util/Platform.h"
#include "runtime/core/System.h"

namespace ruvo {

namespace {
bool isClass(double dpi)
{
    return dpi == DPIUtil::DPI_120 || dpi == DPIUtil::DPI_160 || dpi == DPIUtil::DPI_240 ||
           dpi == DPIUtil::DPI_320 || dpi == DPIUtil::DPI_480 || dpi == DPIUtil::DPI_640;
}
} // namespace

int DPIUtil::getDPI(double dpi)
{
    // Each limit lies midway between two classes and belongs to the lower one: 140 gives 120, 141
    // gives 160.
    if (dpi <= 140)
        return DPI_120;
    if (dpi <= 200)
        return DPI_160;
    if (dpi <= 280)
        return DPI_240;
    if (dpi <= 400)
        return DPI_320;
    if (dpi <= 560)
        return DPI_480;
    return DPI_640;
}

double DPIUtil::getDPIScale(double sourceDPI, double targetDPI)
{
    // A raw density such as 163 is not a class and yields 1; 160 to 320 yields 2.
    if (!isClass(sourceDPI) || !isClass(targetDPI))
        return 1;
    return targetDPI / sourceDPI;
}

int DPIUtil::getRuntimeDPI(const rt::Stage* stage)
{
    // Either side may match, so orientation does not matter; a null stage skips this check.
    if (Platform::isIOS() && stage) {
        const int w = rt::Capabilities::screenResolutionX();
        const int h = rt::Capabilities::screenResolutionY();
        if (w == IPAD_RETINA_MAX_EXTENT || h == IPAD_RETINA_MAX_EXTENT)
            return DPI_320;
        if (w == IPAD_MAX_EXTENT || h == IPAD_MAX_EXTENT)
            return DPI_160;
    }
    return getDPI(rt::Capabilities::screenDPI());
}

} // namespace ruvo
