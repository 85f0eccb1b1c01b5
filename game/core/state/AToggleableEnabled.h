#pragma once
// A toggleable that is on while no client disables it: every client that wants it off adds itself, and it
// is on again only when each of them has withdrawn.

#include "game/core/state/AToggleable.h"
#include "game/core/state/AToggleableClients.h"

class AToggleableEnabled : public AToggleable {
    ENGINE_CLASS(AToggleableEnabled, AToggleable)

  public:
    using AToggleable::Disable;
    using AToggleable::Enable;
    using AToggleable::Toggle;

    // Content: the object disables itself on its first frame.
    bool disableOnStart = false;

    void Disable(engine::Component* client) override;
    void Enable(engine::Component* client) override;
    void Toggle(engine::Component* client) override;
    bool GetIsDisabledByClient(const engine::Component* client) const {
        return _disableClients.Contains(client);
    }
    int GetDisableClientsCount() const { return _disableClientsCount; }

  protected:
    void FirstFrameStep() override;
    bool DetermineEnabledState() const override { return _disableClientsCount <= 0; }

  private:
    AToggleableClients _disableClients;
    int _disableClientsCount = 0;
};
