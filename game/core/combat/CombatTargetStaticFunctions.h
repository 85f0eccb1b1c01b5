#pragma once
// Helpers over pairs of combat targets.

class CombatTarget;

class CombatTargetStaticFunctions {
  public:
    CombatTargetStaticFunctions() = delete;

    // The target exists, is neither dead nor invulnerable, and its toggle is on.
    static bool IsValid(const CombatTarget* target);
    // Straight-line distance between the two aim points less both radii; never below 0.
    static float DistanceTo(CombatTarget& selfTarget, CombatTarget& target);
};
