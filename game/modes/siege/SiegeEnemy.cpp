/*
 * Turns the health controller's death event into two events of the enemy's own and can take the
 * enemy out of wand detection. Awake fills in references left empty in content, which Start then
 * relies on.
 */
#include "game/modes/siege/SiegeEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(SiegeEnemy, "SiegeEnemy") {
    r.Field("healthController", &SiegeEnemy::healthController);
    r.Field("experienceDropOnDeath", &SiegeEnemy::experienceDropOnDeath);
    r.Field("wandMe", &SiegeEnemy::wandMe);
    r.Field("disableWandMeDetection", &SiegeEnemy::disableWandMeDetection);
}

void SiegeEnemy::Awake() {
    if (!healthController) healthController = engine::Ref<HealthController>(GetComponent<HealthController>());
    if (!wandMe) wandMe = engine::Ref<WandMe>(GetComponent<WandMe>());
    if (!healthController) {
        engine::Debug::LogError("SiegeEnemy '{}': no HealthController, so its death can never end a wave",
                                gameObject()->name());
        return;
    }
    healthController->DeathEvent.Add(this, &SiegeEnemy::HandleDeath);
}

void SiegeEnemy::Start() {
    if (disableWandMeDetection && wandMe) wandMe->SetActiveForWandDetection(false);
}

void SiegeEnemy::HandleDeath() {
    OnDeathEvent.Invoke();
    // Carries the enemy itself, so one listener subscribed to many enemies, such as the spawner,
    // can tell which one died.
    OnInstanceDeathEvent.Invoke(this);
}
