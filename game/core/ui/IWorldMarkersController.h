#pragma once
// What the game frame asks of the HUD's world markers: clearing them all when the scene changes. The
// markers belong to the screens; the panel manager holds them through this interface.

class IWorldMarkersController {
  public:
    virtual ~IWorldMarkersController() = default;
    // Frees every marker of the pool.
    virtual void DisableAll() = 0;
};
