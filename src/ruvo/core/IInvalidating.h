#pragma once

namespace ruvo {

// The three deferred phases of a component.
class IInvalidating {
public:
    virtual ~IInvalidating() = default;
    virtual void invalidateProperties() = 0;
    virtual void validateProperties() = 0;
    virtual void invalidateSize() = 0;
    virtual void validateSize() = 0;
    virtual void invalidateDisplayList() = 0;
    virtual void validateDisplayList() = 0;
    virtual void validateNow() = 0;
};

} // namespace ruvo
