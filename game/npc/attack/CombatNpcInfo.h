#pragma once
// The numbers that make one kind of NPC: hit points, how fast it runs, how hard, how often and how far it
// hits. Handed to the NPC's behaviour when the NPC is created.
//
//   {"type": "MyNpc.CombatNpcInfo", "_maxHp": 100, "_moveSpeed": 3.5, "_damage": 10, "_attackSpeed": 1,
//    "_attackDistance": 1.5}

#include "engine/core/ScriptableObject.h"

namespace MyNpc {

class CombatNpcInfo : public engine::ScriptableObject {
    ENGINE_CLASS(CombatNpcInfo, engine::ScriptableObject)

  public:
    float _maxHp = 0;
    float _moveSpeed = 0;
    float _damage = 0;
    float _attackSpeed = 0;  // attacks per second
    float _attackDistance = 0;

    float MaxHp() const { return _maxHp; }
    float MoveSpeed() const { return _moveSpeed; }
    float Damage() const { return _damage; }
    float AttackSpeed() const { return _attackSpeed; }
    float AttackDistance() const { return _attackDistance; }
};

}  // namespace MyNpc
