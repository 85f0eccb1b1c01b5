/*
 * Registers the projectile settings type and its two fields under the names content uses.
 */
#include "game/player/kit/ProjectileInfo.h"

#include "game/npc/attack/MyProjectile.h"

ENGINE_REGISTER(ProjectileInfo, "ProjectileInfo") {
    r.Field("_damage", &ProjectileInfo::_damage);
    r.Field("_projectilePrefab", &ProjectileInfo::_projectilePrefab);
}
