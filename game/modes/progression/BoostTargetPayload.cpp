/*
 * Registers the payload and gives it a printable name.
 */
#include "game/modes/progression/BoostTargetPayload.h"

ENGINE_REGISTER(BoostTargetPayload, "BoostTargetPayload") {}

const std::string& BoostTargetPayload::name() const {
    static const std::string unknown = "BoostTarget?";
    // A value outside the enum table has no name, hence the fallback.
    const std::string* text = EngineEnumInfo(_target).NameOf(int64_t(_target));
    return text ? *text : unknown;
}
