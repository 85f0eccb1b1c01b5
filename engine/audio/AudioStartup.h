#pragma once
// How the app starts audio: the sound card (OpenAL, falling back to silence when no device opens),
// or no device at all for headless runs. Call once at start-up, before content loads so mixer
// assets apply to this engine straight away (they re-apply themselves if it comes later).

namespace engine::audio {

void InitForApp(bool headless);

}  // namespace engine::audio
