/*
 * Registers the counting requester with the engine as a component type.
 */
#include "tests/game/services/ads/AdsTestSupport.h"

ENGINE_REGISTER(adstest::Requester, "Test.Requester") {}
