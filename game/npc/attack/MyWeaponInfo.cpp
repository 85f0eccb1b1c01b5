/*
 * Binds the weapon's private fields to content keys that start with a capital and drop the
 * underscore of the member names.
 */
#include "game/npc/attack/MyWeaponInfo.h"

ENGINE_REGISTER(MyWeapon::MyWeaponInfo, "MyWeapon.MyWeaponInfo") {
    using C = MyWeapon::MyWeaponInfo;
    r.Field("ProjectileInfo", &C::_projectileInfo);
    r.Field("ProjectileImpulse", &C::_projectileImpulse);
    r.Field("AttackShotsCount", &C::_attackShotsCount);
    r.Field("FireDelay", &C::_fireDelay);
    r.Field("AttackDelay", &C::_attackDelay);
    r.Field("Spread", &C::_spread);
}
