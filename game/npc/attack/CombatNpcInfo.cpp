/*
 * Registers the NPC's numbers as content fields, keyed by their member names with the underscore
 * kept.
 */
#include "game/npc/attack/CombatNpcInfo.h"

ENGINE_REGISTER(MyNpc::CombatNpcInfo, "MyNpc.CombatNpcInfo") {
    using C = MyNpc::CombatNpcInfo;
    r.Field("_maxHp", &C::_maxHp);
    r.Field("_moveSpeed", &C::_moveSpeed);
    r.Field("_damage", &C::_damage);
    r.Field("_attackSpeed", &C::_attackSpeed);
    r.Field("_attackDistance", &C::_attackDistance);
}
