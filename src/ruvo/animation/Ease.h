#pragma once

namespace ruvo {

// Maps animation progress p in [0, 1] to a ratio (0 at 0, 1 at 1).
class IEase {
public:
    virtual ~IEase() = default;
    virtual double getRatio(double p) const = 0;
};

// Cubic in-out: 4p^3 for the first half, 1 - 4(1-p)^3 for the second.
class Ease : public IEase {
public:
    double getRatio(double p) const override
    {
        if (p < 0.5)
            return 4.0 * p * p * p;
        const double q = 1.0 - p;
        return 1.0 - 4.0 * q * q * q;
    }
};

// Cubic out: (p-1)^3 + 1.
class EaseOut : public Ease {
public:
    double getRatio(double p) const override
    {
        const double q = p - 1.0;
        return q * q * q + 1.0;
    }
};

} // namespace ruvo
