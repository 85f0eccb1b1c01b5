/*
 * Binds the boost's fields to the keys used in its asset; renaming a key here means changing the
 * assets too.
 */
#include "game/modes/progression/BoostSO.h"

ENGINE_REGISTER(BoostSO, "BoostSO") {
    r.Field("_boostTarget", &BoostSO::_boostTarget);
    r.Field("_boostType", &BoostSO::_boostType);
    r.Field("_boostValue", &BoostSO::_boostValue);
    r.Field("_localizationKey", &BoostSO::_localizationKey);
    r.Field("_icon", &BoostSO::_icon);
    r.Field("_rollChance", &BoostSO::_rollChance);
    r.Field("_subBoosts", &BoostSO::_subBoosts);
}
