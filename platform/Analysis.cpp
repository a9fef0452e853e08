/*
 * Records analytics events in one cache shared by all callers, which cacheevent creates through a
 * ResetSlot when it is first needed.
 */
#include "platform/Analysis.h"

#include "engine/core/Exception.h"
#include "engine/scene/ResetSlot.h"

// Only the name is required: an absent jsonpara is stored as an absent text, so the report still
// counts.
void Analysis::SendEvent(const std::optional<std::string>& eventName, const std::optional<std::string>& jsonpara) {
    if (!eventName) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'key')");
    cacheevent().Add(*eventName, jsonpara);
}

EventCache& Analysis::cacheevent() {
    static engine::ResetSlot<EventCache> cache;
    return *cache;
}
