#pragma once
// A toggleable that is off while no client enables it: on while at least one client wants it on.

#include "game/core/state/AToggleable.h"
#include "game/core/state/AToggleableClients.h"

class AToggleableDisabled : public AToggleable {
    ENGINE_CLASS(AToggleableDisabled, AToggleable)

  public:
    using AToggleable::Disable;
    using AToggleable::Enable;
    using AToggleable::Toggle;

    // Content: the object enables itself on its first frame.
    bool enableOnStart = false;

    void Enable(engine::Component* client) override;
    void Disable(engine::Component* client) override;
    void Toggle(engine::Component* client) override;
    bool GetIsEnabledByClient(const engine::Component* client) const {
        return _enableClients.Contains(client);
    }
    int GetEnableClientsCount() const { return _enableClientsCount; }

  protected:
    void FirstFrameStep() override;
    bool DetermineEnabledState() const override { return _enableClientsCount > 0; }

  private:
    AToggleableClients _enableClients;
    int _enableClientsCount = 0;
};
