// Raycast vehicles: Bullet's btRaycastVehicle on a chassis body, with wheel rays cast through our own
// query filter (the chassis, triggers and layers the chassis ignores are not ground).
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/VehicleRaycaster.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using namespace detail;

namespace detail {

// The Bullet world holds only a raw pointer to the action, so the vehicle is taken out of it
// before the record that owns the btRaycastVehicle is erased. The chassis' handle is cleared even
// when no record is found, which lets CreateVehicle accept the body again.
void WorldImpl::DestroyVehicleOf(BodyRecord& b) {
    VehicleRecord* v = vehicles.Get(b.vehicle);
    if (v) {
        world->removeAction(v->vehicle.get());
        vehicles.Erase(b.vehicle);
    }
    b.vehicle = {};
}

}  // namespace detail

// Fails with an empty id, leaving the world untouched, when the chassis can't be used, already has
// a vehicle or gets no wheels.
VehicleId PhysicsWorld::CreateVehicle(const VehicleDesc& desc) {
    WorldImpl& w = *impl_;
    BodyRecord* chassis = w.Rigid(desc.chassis, "CreateVehicle");
    if (!chassis) return {};
    if (chassis->vehicle) {
        Debug::LogError("PhysicsWorld::CreateVehicle: the chassis already carries a vehicle");
        return {};
    }
    if (desc.wheels.empty()) {
        Debug::LogError("PhysicsWorld::CreateVehicle: a vehicle needs at least one wheel");
        return {};
    }
    VehicleRecord rec;
    rec.desc = desc;
    rec.tuning.m_suspensionStiffness = desc.suspensionStiffness;
    rec.tuning.m_suspensionCompression = desc.dampingCompression;
    rec.tuning.m_suspensionDamping = desc.dampingRelaxation;
    rec.tuning.m_frictionSlip = desc.frictionSlip;
    // The description is in metres and Bullet wants centimetres: 0.5 becomes 50.
    rec.tuning.m_maxSuspensionTravelCm = desc.maxSuspensionTravel * 100.0f;
    rec.tuning.m_maxSuspensionForce = desc.maxSuspensionForce;
    rec.raycaster = std::make_unique<VehicleRaycaster>(w, desc.chassis);
    // Bullet keeps the raycaster as a raw pointer, so the record owns both objects and they share
    // one lifetime.
    rec.vehicle = std::make_unique<btRaycastVehicle>(rec.tuning, chassis->rigid.get(), rec.raycaster.get());
    rec.vehicle->setCoordinateSystem(0, 1, 2);  // right x, up y, forward z
    // Bullet drives a wheel along up x axle, so for +z forward the axle points along -x.
    const btVector3 down(0, -1, 0);
    const btVector3 axle(-1, 0, 0);
    for (const WheelDesc& wheel : desc.wheels) {
        // Bullet measures connection points from the centre of mass, hence the shift: a point at y
        // 0.5 with an offset of y 0.2 is passed as 0.3. Wheels are added in the description's
        // order, so Bullet's wheel i is desc.wheels[i]; SetVehicleControls depends on that.
        btWheelInfo& info =
            rec.vehicle->addWheel(ToBt(wheel.connectionPoint) - chassis->comOffset, down, axle,
                                  wheel.suspensionRestLength, wheel.radius, rec.tuning, wheel.steered);
        info.m_rollInfluence = desc.rollInfluence;
    }
    // Moving the record moves only the unique_ptrs, so the raycaster pointer inside the vehicle
    // stays good. The flags are applied after chassis->vehicle is set, and in DestroyVehicle after
    // it is cleared, so that they reflect the new state.
    const VehicleId id = w.vehicles.Insert(std::move(rec));
    chassis->vehicle = id;
    w.world->addAction(w.vehicles.Get(id)->vehicle.get());
    w.ApplyRigidFlags(*chassis);
    return id;
}

void PhysicsWorld::DestroyVehicle(VehicleId vehicle) {
    WorldImpl& w = *impl_;
    VehicleRecord* v = w.vehicles.Get(vehicle);
    if (!v) return;
    // Removal goes through the chassis because DestroyVehicleOf starts from the handle stored in
    // the body.
    if (BodyRecord* chassis = w.Body(v->desc.chassis)) {
        w.DestroyVehicleOf(*chassis);
        w.ApplyRigidFlags(*chassis);
    }
}

bool PhysicsWorld::IsValid(VehicleId vehicle) const {
    return impl_->vehicles.Get(vehicle) != nullptr;
}

// An invalid handle or a NaN or infinite value is logged and leaves the previous controls in
// force. The brake force is stored as a magnitude, so -500 and 500 mean the same.
void PhysicsWorld::SetVehicleControls(VehicleId vehicle, float engineForce, float brakeForce,
                                      float steeringDegrees) {
    VehicleRecord* v = impl_->vehicles.Get(vehicle);
    if (!v) {
        Debug::LogError("PhysicsWorld::SetVehicleControls: the vehicle handle is not valid");
        return;
    }
    if (!std::isfinite(engineForce) || !std::isfinite(brakeForce) || !std::isfinite(steeringDegrees)) {
        Debug::LogError("PhysicsWorld::SetVehicleControls: the controls are not finite");
        return;
    }
    v->engineForce = engineForce;
    v->brakeForce = std::fabs(brakeForce);
    v->steeringDegrees = steeringDegrees;
    int driven = 0;
    for (const WheelDesc& wheel : v->desc.wheels)
        driven += wheel.driven ? 1 : 0;
    for (int i = 0; i < v->vehicle->getNumWheels(); ++i) {
        const WheelDesc& wheel = v->desc.wheels[i];
        // The engine force is a total shared by the driven wheels: 3000 over two of them gives
        // 1500 each. The other wheels are set to zero explicitly, and with no driven wheel the
        // division is never reached.
        v->vehicle->applyEngineForce(wheel.driven && driven > 0 ? engineForce / driven : 0.0f, i);
        // Bullet takes radians, so 30 degrees becomes about 0.524.
        v->vehicle->setSteeringValue(wheel.steered ? steeringDegrees * 0.01745329252f : 0.0f, i);
    }
}

float PhysicsWorld::GetVehicleSpeedKmh(VehicleId vehicle) const {
    const VehicleRecord* v = impl_->vehicles.Get(vehicle);
    // Bullet works the speed out while stepping, so this is the value of the last step, negative
    // when rolling backwards. An invalid handle reads as 0, the same as standing still.
    return v ? v->vehicle->getCurrentSpeedKmHour() : 0.0f;
}

int PhysicsWorld::GetWheelCount(VehicleId vehicle) const {
    const VehicleRecord* v = impl_->vehicles.Get(vehicle);
    return v ? v->vehicle->getNumWheels() : 0;
}

WheelState PhysicsWorld::GetWheelState(VehicleId vehicle, int wheel) const {
    VehicleRecord* v = impl_->vehicles.Get(vehicle);
    if (!v || wheel < 0 || wheel >= v->vehicle->getNumWheels()) return {};
    // A reference, not a copy: the contact flag restored below is the vehicle's own.
    btWheelInfo& info = v->vehicle->getWheelInfo(wheel);
    WheelState s;
    s.grounded = info.m_raycastInfo.m_isInContact;
    s.suspensionLength = info.m_raycastInfo.m_suspensionLength;
    // Updating the wheel's transform clears its contact flag, which the vehicle set in the last step.
    v->vehicle->updateWheelTransform(wheel, true);
    info.m_raycastInfo.m_isInContact = s.grounded;
    s.pose = FromBt(info.m_worldTransform);
    return s;
}

}  // namespace engine
