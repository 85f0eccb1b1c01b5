/*
 * Holds plain data: WorldMarkersController finds a row by its kind and passes the icon, colour and
 * scale on to a marker.
 */
#pragma once
// How one kind of world marker looks: a row of WorldMarkersController's table.

#include "engine/core/Ref.h"
#include "engine/core/Registration.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/screens/WorldMarkerType.h"

struct WorldMarkerInfo {
    ENGINE_RECORD(WorldMarkerInfo)

    WorldMarkerType _markerType = WorldMarkerType::DefaultTarget;
    engine::Ref<engine::Sprite> _iconSprite;
    engine::Color _color = engine::Color::white();
    // Applied to all three axes of the marker's view, replacing the scale it had.
    float _scale = 0.7f;

    WorldMarkerType MarkerType() const { return _markerType; }
    engine::Sprite* IconSprite() const { return _iconSprite.get(); }
    engine::Color Color() const { return _color; }
    float Scale() const { return _scale; }
};
