/*
 * Scans for the exact type from the front, where provide puts the newest record, so the latest
 * wins.
 */
#include "engine/scene/shared_state.h"

#include "engine/core/type_name.h"
#include "engine/scene/ref.h"

namespace tf {

void* SharedState::find(const std::type_info& type) const {
    for (const Record& record : records_)
        if (record.type == &type) return record.value.get();
    throw MissingReference("the game has no " + nameOf(type));
}

} // namespace tf
