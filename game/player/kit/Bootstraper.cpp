/*
 * Creates the locator first, because both registrations go through Current(), and then adds the
 * two services.
 */
#include "game/player/kit/Bootstraper.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/player/kit/AudioManagerService.h"
#include "game/player/kit/GameModeService.h"
#include "game/player/kit/ServiceLocator.h"

namespace Vellorin::Skelvane {

void Bootstraper::Initialize() {
    ServiceLocator::Initialize();
    // The locator receives ownership of this service, while the audio service below is passed as a
    // plain pointer to a component that belongs to its object.
    ServiceLocator::Current().Register<IGameModeService>(std::make_unique<GameModeService>());

    engine::GameObject* soundManager = engine::GameObject::Create("Sound Manager");
    auto* audio = soundManager->AddComponent<AudioManagerService>();
    engine::DontDestroyOnLoad(soundManager);
    ServiceLocator::Current().Register<IAudioManagerService>(audio);
}

}  // namespace Vellorin::Skelvane

ENGINE_ON_STARTUP() {
    Vellorin::Skelvane::Bootstraper::Initialize();
}
