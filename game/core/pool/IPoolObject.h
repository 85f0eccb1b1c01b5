#pragma once
// An object a typed pool can recycle: told how to hand itself back, shown on take, hidden on return, and
// destroyed for good when the pool keeps enough free objects already.

#include <functional>

class IPoolObject {
  public:
    // Returns the object to the pool that lent it.
    using KillCallback = std::function<void(IPoolObject*)>;

    virtual ~IPoolObject() = default;

    virtual void Init(KillCallback killCallback) = 0;
    // true when taken from the pool, false when returned to it.
    virtual void Enable(bool enable) = 0;
    virtual void Destroy() = 0;
};
