#pragma once
// One item the wand can spawn, as a data asset: its identifier (also the suffix of its saved bought
// flag), menu icon, display name, the template the wand creates and how it is placed on the surface the
// wand points at.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "game/player/wand/WandMe.h"

class SpawnMeInfo : public engine::ScriptableObject {
    ENGINE_CLASS(SpawnMeInfo, engine::ScriptableObject)

  public:
    // Content.
    std::string _id;
    engine::Ref<engine::Sprite> _icon;
    float _spawnHeightOffset = 0.5f;  // raised this far along the hit surface's normal
    float _spawnRotationY = 180;      // degrees added to the player's yaw
    std::string _name;                // localisation key of the display name
    engine::Ref<WandMe> _prefab;      // what the wand creates

    const std::string& Id() const { return _id; }
    engine::Sprite* Icon() const { return _icon.get(); }
    float SpawnHeightOffset() const { return _spawnHeightOffset; }
    float SpawnRotationY() const { return _spawnRotationY; }
    const std::string& NameKey() const { return _name; }
    WandMe* Prefab() const { return _prefab.get(); }
    // The display name in the current language.
    std::string Name() const;
};
