#pragma once
// The player's sandbox tool, aimed through the middle of the screen: it spawns the selected catalog item
// where the aim meets the world, removes a spawned object, and grabs a physics object (a WandMe) and drags
// it along the aim while the grab key is held. While a tool key is held a line runs from the muzzle: a
// straight ray, or an arc to the grabbed point while something is held.
//
// Lives on one object with its ScreenRaycaster; the RayDrawer sits on a child. Every operation fails
// silently: a missing selection, switched-off spawning, a refused surface or a missed target simply ends
// the operation with nothing changed.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/audio/AudioClipSO.h"
#include "game/core/audio/AudioPlayer.h"
#include "game/modes/sandbox/SpawnMeInfo.h"
#include "game/player/wand/RayDrawer.h"
#include "game/player/wand/ScreenRaycaster.h"
#include "game/player/wand/WandMe.h"
#include "game/player/wand/WandMode.h"

class MagicWand : public engine::Behaviour {
    ENGINE_CLASS(MagicWand, engine::Behaviour)

  public:
    // Raised with every object the wand creates, then SpawnMeSpawnedEvent with the item it came from.
    engine::Event<WandMe*> WandMeSpawnedEvent;
    engine::Event<SpawnMeInfo*> SpawnMeSpawnedEvent;

    // Content.
    float _grabForce = 20;  // enters the drag squared
    float _massLimit = 2000;
    float _rotationSpeed = 5;  // blend rate of the held object's rotation, per second
    float _farSpawnDistance = 200;
    float _maxDistanceFromNavMeshOnSpawn = 1;
    float _maxNormalAngleOnSpawn = 45;  // degrees
    engine::Ref<engine::Transform> _grabHandler;
    engine::Ref<engine::Transform> _muzzleTransform;
    bool _spawnIfNoRaycastHitDisabled = false;
    bool _spawnIfNoNavMeshDisabled = false;
    bool _spawnDisabled = false;
    engine::Ref<AudioClipSO> _spawnSound;
    engine::Ref<AudioClipSO> _deleteSound;
    engine::Ref<AudioClipSO> _rayLoopSound;

    // Spawns the selected item at the aimed point.
    void Spawn();
    // Removes the aimed spawned object (its WandMe on the hit body's own object).
    void TryRemove();
    // Takes hold of the aimed WandMe (on the hit collider's object or its nearest parent with one).
    void TryGrab();
    // Lets go of the held object; nothing when nothing is held.
    void Release();
    // A tool key went down: the line starts from the muzzle and the ray loop sound plays.
    void OnButtonDown();
    // A tool key went up: the line and the loop sound stop.
    void OnButtonUp();
    // Shows or hides the wand, then lets go of everything: the held object, the line, the loop sound.
    void Enable(bool enable);

    void SetRaycastLayers(engine::LayerMask layerMask);
    void SetSpawnMe(SpawnMeInfo* spawnMe) { _selectedSpawnMe = engine::Ref<SpawnMeInfo>(spawnMe); }
    void SetMode(WandMode mode) { _selectedMode = mode; }
    void SetSpawnEnabled(bool enabled) { _spawnDisabled = !enabled; }
    // The player's character, whose facing orients spawns and held objects. Without one the wand acts as
    // if the player faced along +z.
    void SetPlayerTransform(engine::Transform* player) {
        _playerTransform = engine::Ref<engine::Transform>(player);
    }

    // Where the spawn would go now: false when the spawn would be refused (no selection is needed).
    bool TryGetSpawnPose(const SpawnMeInfo& item, engine::Vector3& position, engine::Quaternion& rotation);

    WandMe* GrabbedObject() const { return _grabbedObject.get(); }
    SpawnMeInfo* SelectedSpawnMe() const { return _selectedSpawnMe.get(); }
    WandMode SelectedMode() const { return _selectedMode; }
    bool SpawnDisabled() const { return _spawnDisabled; }
    // The muzzle's position (the wand's own without a muzzle).
    engine::Vector3 StartPoint() const;
    // While something is held: the aim's point at the grab distance, and the grabbed point on the object.
    engine::Vector3 MidPoint() const { return _midPoint; }
    engine::Vector3 EndPoint() const { return _endPoint; }

    ScreenRaycaster* Raycaster();
    ::RayDrawer* RayDrawer();

  protected:
    void Update() override;

  private:
    engine::Quaternion PlayerRotation() const;
    void Drag(WandMe& held);
    void PlaySound(AudioClipSO* sound) const;
    void StopLoopSound();

    engine::Ref<WandMe> _grabbedObject;
    engine::Vector3 _midPoint;
    engine::Vector3 _endPoint;
    engine::Ref<ScreenRaycaster> _raycaster;
    engine::Ref<::RayDrawer> _rayDrawer;
    engine::Ref<engine::Transform> _playerTransform;
    // The pooled player of the ray loop and the play it was lent for: once that play has ended the
    // player may be playing someone else's sound and is left alone.
    engine::Ref<AudioPlayer> _rayLoopPlayer;
    uint32_t _rayLoopPlayId = 0;
    engine::Ref<SpawnMeInfo> _selectedSpawnMe;
    WandMode _selectedMode = WandMode::Teleport;
    engine::Quaternion _rotationDifference = engine::Quaternion::identity();
    engine::Vector3 _hitOffsetLocal;
    float _currentGrabDistance = 0;
    engine::Quaternion _desiredRotation = engine::Quaternion::identity();
};
