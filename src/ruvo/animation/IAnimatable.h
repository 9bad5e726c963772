#pragma once

namespace ruvo {

// All the ticker knows of an animation: its duration and how far it is, in ms.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual double totalTime() const = 0;
    virtual void setTotalTime(double ms) = 0;
    virtual double currentTime() const = 0;
    virtual void setCurrentTime(double ms) = 0;
};

} // namespace ruvo
