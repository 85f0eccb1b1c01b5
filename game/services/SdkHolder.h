#pragma once
// The SDK a service talks to: a local stand-in made on first use, unless one was set first (tests set a
// scripted one). THolder is the holder class itself, deriving from this and offering
//   static std::shared_ptr<TSdk> MakeStandIn();
// and its .cpp empties the holder between tests with ENGINE_ON_TEST_RESET() { THolder::Reset(); }.
//
// The SDK is kept in a holder that is never destroyed, like the engine's own world: the SDK objects use
// engine state that is gone by the time statics are destroyed at exit.

#include <memory>
#include <utility>

template <class TSdk, class THolder>
class SdkHolder {
  public:
    // The SDK in use, made on first use.
    static TSdk& Get() { return *Shared(); }
    static std::shared_ptr<TSdk> Shared() {
        std::shared_ptr<TSdk>& sdk = Current();
        if (!sdk) sdk = THolder::MakeStandIn();
        return sdk;
    }
    static void Set(std::shared_ptr<TSdk> sdk) { Current() = std::move(sdk); }
    // Forgets the SDK; the next use makes a fresh stand-in.
    static void Reset() { Current().reset(); }

  private:
    static std::shared_ptr<TSdk>& Current() {
        static auto* sdk = new std::shared_ptr<TSdk>();
        return *sdk;
    }
};
