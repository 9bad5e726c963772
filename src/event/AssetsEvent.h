#pragma once
// Progress of the asset-pack check and update.

#include "event/CheckAndUpdateEvent.h"

namespace model {

class AssetsEvent : public CheckAndUpdateEvent<AssetsEvent> {
public:
    using CheckAndUpdateEvent::CheckAndUpdateEvent;
};

} // namespace model
