#pragma once
// Called by ~AudioClip so the audio backend can free the device buffer it made for the clip.

#include <cstdint>

namespace engine::detail {

void ReleaseClipBuffer(std::uint32_t clipId);

}  // namespace engine::detail
