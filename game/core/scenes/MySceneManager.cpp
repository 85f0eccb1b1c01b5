/*
 * Calls OnServicesReady directly from Start when the services are already up, and otherwise
 * subscribes it to the loader's ready event.
 */
#include "game/core/scenes/MySceneManager.h"

#include "game/core/scenes/ServicesLoader.h"

ENGINE_REGISTER(MySceneManager, "MySceneManager") {}

void MySceneManager::Start() {
    ServicesLoader* loader = ServicesLoader::Instance.operator->();
    if (loader->IsServicesReady())
        OnServicesReady();
    else
        loader->ServicesReadyEvent.Add(static_cast<MySceneManager*>(this), &MySceneManager::OnServicesReady);
}
