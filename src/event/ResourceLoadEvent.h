#pragma once
// Progress of the language-resource check and update.

#include "event/CheckAndUpdateEvent.h"

namespace model {

class ResourceLoadEvent : public CheckAndUpdateEvent<ResourceLoadEvent> {
public:
    using CheckAndUpdateEvent::CheckAndUpdateEvent;
};

} // namespace model
