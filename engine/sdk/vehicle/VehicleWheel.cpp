/*
 * Only registers the wheel's settings by name; CarController reads the values once in its Awake
 * and does the rest.
 */
#include "engine/sdk/vehicle/VehicleWheel.h"

namespace engine {

ENGINE_REGISTER(VehicleWheel, "VehicleWheel") {
    r.Field("radius", &VehicleWheel::radius);
    r.Field("suspensionRestLength", &VehicleWheel::suspensionRestLength);
    r.Field("steered", &VehicleWheel::steered);
    r.Field("driven", &VehicleWheel::driven);
    r.Field("braked", &VehicleWheel::braked);
}

}  // namespace engine
