#pragma once
// The SDL side of input, kept out of every header: cursor changes handed to the window.

namespace engine::detail {

// Shows, hides, confines or locks the system cursor as Cursor asks, when SDL video is running.
void ApplyCursorToSdl();

}  // namespace engine::detail
