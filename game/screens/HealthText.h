#pragma once
// The "hp/max" text every health bar shows, each value rounded up to a whole number.

#include <string>

std::string HealthText(float hp, float maxHp);
// The bar's fill: hp / maxHp, or 0 for a maximum of 0 or less.
float HealthFraction(float hp, float maxHp);
