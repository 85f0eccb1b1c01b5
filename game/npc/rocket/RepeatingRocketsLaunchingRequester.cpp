/*
 * Runs one endless routine, begun in Start, that waits and then passes the launcher the template
 * and rocket count, with either its own timing or the launcher's. It does not wait for a salvo to
 * end, so an interval shorter than a salvo makes salvos overlap.
 */
#include "game/npc/rocket/RepeatingRocketsLaunchingRequester.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(RepeatingRocketsLaunchingRequester, "RepeatingRocketsLaunchingRequester") {
    r.Field("rocketsLauncher", &RepeatingRocketsLaunchingRequester::rocketsLauncher);
    r.Field("rocketPrefab", &RepeatingRocketsLaunchingRequester::rocketPrefab);
    r.Field("timeBetweenRequests", &RepeatingRocketsLaunchingRequester::timeBetweenRequests);
    r.Field("rocketsPerLaunch", &RepeatingRocketsLaunchingRequester::rocketsPerLaunch);
    r.Field("useCustomLaunchParameters", &RepeatingRocketsLaunchingRequester::useCustomLaunchParameters);
    r.Field("parameters", &RepeatingRocketsLaunchingRequester::parameters);
}

void RepeatingRocketsLaunchingRequester::Start() {
    if (!rocketsLauncher) {
        engine::Debug::LogError("RepeatingRocketsLaunchingRequester '{}': no launcher", gameObject()->name());
        return;
    }
    StartRoutine(Requests());
}

engine::Routine RepeatingRocketsLaunchingRequester::Requests() {
    while (true) {
        co_await engine::WaitForSeconds{timeBetweenRequests};
        // The launcher can go away during the wait, so it is tested again each round; once it is
        // gone the routine ends for good.
        if (!rocketsLauncher) co_return;
        // A request made while the launcher is off is dropped, not postponed: the next one comes a
        // full interval later.
        if (useCustomLaunchParameters)
            rocketsLauncher->LaunchRockets(rocketPrefab.get(), rocketsPerLaunch, parameters);
        else if (rocketsLauncher->IsEnabled())
            rocketsLauncher->LaunchRockets(rocketPrefab.get(), rocketsPerLaunch);
    }
}
