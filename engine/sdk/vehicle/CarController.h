#pragma once
// A drivable car on a raycast vehicle: the Rigidbody on this object is the chassis, the VehicleWheel
// children are the wheels (collected when the component wakes; their rest places become the suspension
// mounts).
//
// Input, read every fixed step while canControl is set (nothing reaches a car whose flag is clear):
//   keyboard (when readKeyboard): W / Up throttle, S / Down brake then reverse, A D / Left Right steering,
//   Space brake; on-screen controls through SetThrottleInput, SetBrakeInput and SetSteeringInput (or
//   SetOnScreenInput), which hold until changed. Keyboard and on-screen values add up, clamped.
// Throttle against the direction of travel brakes first and drives the other way once the car is
// almost still (below 1 km/h). Steering follows the input at steerSpeed degrees per second.
// With the engine off, or while canControl is clear, there is no drive and the parking brake holds the
// car (it rolls to a stop).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/VehicleDesc.h"

namespace engine {

class Rigidbody;
class VehicleWheel;

class CarController : public Behaviour {
    ENGINE_CLASS(CarController, Behaviour)

  public:
    ~CarController() override;

    bool canControl = true;
    bool readKeyboard = true;
    float maxEngineForce = 4000.0f;  // newtons, shared by the driven wheels
    float reverseForceFactor = 0.5f;
    float maxBrakeForce = 3000.0f;      // newtons per braked wheel
    float parkingBrakeForce = 1500.0f;  // engine off or no driver
    float rollingBrakeForce = 40.0f;    // no throttle and no brake: the car coasts down slowly
    float maxSteerAngle = 30.0f;        // degrees
    float steerSpeed = 120.0f;          // degrees per second
    float maxSpeedKmh = 160.0f;
    float maxReverseSpeedKmh = 30.0f;
    // Suspension and grip of the wheels (see VehicleDesc).
    float suspensionStiffness = 20.0f;
    float frictionSlip = 10.5f;
    float rollInfluence = 0.1f;

    bool engineRunning() const { return engineRunning_; }
    void SetEngineRunning(bool running) { engineRunning_ = running; }
    void StartEngine() { engineRunning_ = true; }
    void StopEngine() { engineRunning_ = false; }

    // On-screen controls: throttle and steering in [-1, 1], brake in [0, 1].
    void SetThrottleInput(float throttle);
    void SetBrakeInput(float brake);
    void SetSteeringInput(float steering);
    void SetOnScreenInput(float throttle, float brake, float steering);

    // Ground speed in km/h, never negative; signedSpeedKmh is negative while rolling backwards.
    float speed() const;
    float signedSpeedKmh() const;
    // What reached the wheels at the last fixed step.
    float engineForce() const { return appliedEngine_; }
    float brakeForce() const { return appliedBrake_; }
    float steerAngle() const { return steerAngle_; }

    // The raycast vehicle exists (it is made at the first fixed step the chassis is in the world).
    bool isReady() const;
    int wheelCount() const { return static_cast<int>(wheels_.size()); }
    bool IsWheelGrounded(int wheel) const;

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

  private:
    struct Wheel {
        Ref<VehicleWheel> wheel;
        WheelDesc desc;
    };
    bool EnsureVehicle();
    void DestroyVehicle();
    void ReadInput(float& throttle, float& brake, float& steering) const;

    bool engineRunning_ = true;
    float throttleInput_ = 0.0f;
    float brakeInput_ = 0.0f;
    float steeringInput_ = 0.0f;
    float appliedEngine_ = 0.0f;
    float appliedBrake_ = 0.0f;
    float steerAngle_ = 0.0f;

    Ref<Rigidbody> body_;
    std::vector<Wheel> wheels_;
    VehicleId vehicle_;
    BodyId vehicleBody_;
    bool reportedFailure_ = false;
};

}  // namespace engine
