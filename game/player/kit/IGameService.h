#pragma once
// The marker every service reached through the kit's ServiceLocator implements.

namespace Vellorin::Skelvane {

class IGameService {
  public:
    virtual ~IGameService() = default;
};

}  // namespace Vellorin::Skelvane
