#pragma once
// Marker: bullets fly through an object that carries it (glass panes, foliage, trigger volumes with
// bodies), neither hitting nor damaging it.

#include "engine/core/Component.h"

class PassesProjectilesThrough : public engine::Component {
    ENGINE_CLASS(PassesProjectilesThrough, engine::Component)
};
