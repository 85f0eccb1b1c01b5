#pragma once
// Keeps a list of user-interface slots (instances of a slot template under a parent) at a requested count:
// missing slots are created, surplus ones destroyed, oldest first. New slots go next to a starting-point
// child when one is set: just before it in creation order, or each right after it (so they read newest
// first).

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Registration.h"
#include "engine/log/Debug.h"
#include "game/core/StaticFunctions.h"

template <class T>
class SlotsProvider : public engine::Behaviour {
    ENGINE_CLASS(SlotsProvider, engine::Behaviour)

  public:
    // Content.
    engine::Ref<T> slotTemplate;
    engine::Ref<engine::Transform> slotsParent;
    engine::Ref<engine::Transform> startingPointChild;  // may be empty
    bool spawnAboveStartingPoint = false;

    // The live slots in creation order.
    const std::vector<engine::Ref<T>>& GetSlots() const { return _createdSlots; }
    // Makes the number of live slots equal to count (a negative count counts as 0) and returns them.
    const std::vector<engine::Ref<T>>& RequestSlots(int count);

  protected:
    SlotsProvider() = default;

  private:
    void CreateSlots(int count);
    void DestroyOldestSlots(int count);

    std::vector<engine::Ref<T>> _createdSlots;
};

template <class T>
const engine::ClassInfo& SlotsProvider<T>::StaticClass() {
    static const std::string name = "SlotsProvider<" + engine::detail::ClassNameOf<T>() + ">";
    static engine::ClassInfo& info = engine::detail::MakeClass<SlotsProvider<T>>(name.c_str());
    return info;
}

template <class T>
void SlotsProvider<T>::EngineRegisterMembers(engine::ClassBuilder<SlotsProvider<T>>& r) {
    r.Field("slotTemplate", &SlotsProvider<T>::slotTemplate);
    r.Field("slotsParent", &SlotsProvider<T>::slotsParent);
    r.Field("startingPointChild", &SlotsProvider<T>::startingPointChild);
    r.Field("spawnAboveStartingPoint", &SlotsProvider<T>::spawnAboveStartingPoint);
}

template <class T>
const std::vector<engine::Ref<T>>& SlotsProvider<T>::RequestSlots(int count) {
    if (count < 0) count = 0;
    // Slots destroyed by other code no longer count as live.
    std::erase_if(_createdSlots, [](const engine::Ref<T>& slot) { return !slot; });
    int live = int(_createdSlots.size());
    if (count > live)
        CreateSlots(count - live);
    else if (count < live)
        DestroyOldestSlots(live - count);
    return _createdSlots;
}

template <class T>
void SlotsProvider<T>::CreateSlots(int count) {
    const T* original = slotTemplate.get();
    if (!original) {
        engine::Debug::LogError("{}: the slots provider has no slot template", DebugPath());
        return;
    }
    engine::Transform* parent = slotsParent.get();
    for (int i = 0; i < count; ++i) {
        T* slot = engine::Instantiate(original, parent);
        if (!slot) return;
        _createdSlots.emplace_back(slot);
        engine::Transform* starting = startingPointChild.get();
        if (!starting) continue;
        slot->transform()->SetSiblingIndex(starting->GetSiblingIndex() +
                                           StaticFunctions::T0F1(spawnAboveStartingPoint));
    }
}

template <class T>
void SlotsProvider<T>::DestroyOldestSlots(int count) {
    for (int i = 0; i < count; ++i) {
        T* slot = _createdSlots.front().get();
        _createdSlots.erase(_createdSlots.begin());
        if (!slot) continue;
        if constexpr (std::is_same_v<T, engine::GameObject>)
            engine::Destroy(slot);
        else
            engine::Destroy(slot->gameObject());
    }
}
