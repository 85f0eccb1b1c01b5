/*
 * Registers the four fields of a marker row, so that they can be filled from content.
 */
#include "game/screens/WorldMarkerInfo.h"

ENGINE_REGISTER_RECORD(WorldMarkerInfo, "WorldMarkerInfo") {
    r.Field("_markerType", &WorldMarkerInfo::_markerType);
    r.Field("_iconSprite", &WorldMarkerInfo::_iconSprite);
    r.Field("_color", &WorldMarkerInfo::_color);
    r.Field("_scale", &WorldMarkerInfo::_scale);
}
