#pragma once
// The vote list of a toggleable: clients in the order they came, each at most once. Identity is object
// identity; a destroyed client stays listed (its handle still compares equal to itself).

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AToggleableClients {
  public:
    bool Contains(const engine::Component* client) const { return Find(client) != _clients.end(); }
    // False when the client was already listed.
    bool Add(engine::Component* client) {
        if (Contains(client)) return false;
        _clients.emplace_back(client);
        return true;
    }
    // False when the client was not listed.
    bool Remove(const engine::Component* client) {
        auto it = Find(client);
        if (it == _clients.end()) return false;
        _clients.erase(it);
        return true;
    }
    int size() const { return int(_clients.size()); }

  private:
    std::vector<engine::Ref<engine::Component>>::const_iterator Find(const engine::Component* client) const {
        engine::Ref<engine::Component> key(const_cast<engine::Component*>(client));
        return std::find(_clients.begin(), _clients.end(), key);
    }

    std::vector<engine::Ref<engine::Component>> _clients;
};
