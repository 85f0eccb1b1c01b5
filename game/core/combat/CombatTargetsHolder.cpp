#include "game/core/combat/CombatTargetsHolder.h"

#include <algorithm>
#include <limits>

#include "engine/core/StaticReset.h"
#include "game/core/combat/CombatTarget.h"

namespace {

// An enabled target, filed on its side. Like the engine's own per-class component index, the index keeps
// plain pointers: a target leaves it in OnDisable, which the engine runs before a component or its object
// is destroyed, so a listed target and its own transform always exist.
struct Entry {
    CombatTarget* target;
    engine::Transform* trns;
    uint64_t order;
    bool available;   // neither dead nor invulnerable
    bool searchable;  // available and toggled on
};

void Fill(Entry& e, const CombatTarget& t) {
    e.available = !t.IsUnavailable();
    e.searchable = e.available && t.ShowInSearch();
}

struct Registry {
    std::vector<engine::Ref<CombatTarget>> targets;  // registration order
    std::vector<Entry> sides[2];                     // [1]: the player's side; each in registration order
    uint64_t nextOrder = 1;
};

Registry& State() {
    static Registry registry;
    return registry;
}

std::vector<Entry>& SideOf(bool isAlly) {
    return State().sides[isAlly ? 1 : 0];
}

std::vector<Entry>::iterator FindEntry(std::vector<Entry>& side, uint64_t order) {
    auto it = std::lower_bound(side.begin(), side.end(), order,
                               [](const Entry& e, uint64_t o) { return e.order < o; });
    return it != side.end() && it->order == order ? it : side.end();
}

// Which side array holds the target (its ally flag may have changed since it was filed).
std::vector<Entry>* FiledSide(uint64_t order, std::vector<Entry>::iterator& at) {
    for (auto& side : State().sides) {
        at = FindEntry(side, order);
        if (at != side.end()) return &side;
    }
    return nullptr;
}

}  // namespace

ENGINE_ON_TEST_RESET() {
    State() = Registry{};
}

void CombatTargetsHolder::Register(CombatTarget* target) {
    if (!target || target->_registryOrder != 0) return;
    Registry& r = State();
    target->_registryOrder = r.nextOrder++;
    r.targets.emplace_back(target);
    Entry e{target, target->TargetTransform(), target->_registryOrder, false, false};
    Fill(e, *target);
    SideOf(target->IsAlly()).push_back(e);
}

void CombatTargetsHolder::Unregister(CombatTarget* target) {
    if (!target || target->_registryOrder == 0) return;
    Registry& r = State();
    std::vector<Entry>::iterator at;
    if (std::vector<Entry>* side = FiledSide(target->_registryOrder, at)) side->erase(at);
    std::erase(r.targets, engine::Ref<CombatTarget>(target));
    target->_registryOrder = 0;
}

void CombatTargetsHolder::Refresh(CombatTarget* target) {
    if (!target || target->_registryOrder == 0) return;
    std::vector<Entry>::iterator at;
    std::vector<Entry>* side = FiledSide(target->_registryOrder, at);
    if (!side) return;
    Fill(*at, *target);
    std::vector<Entry>& wanted = SideOf(target->IsAlly());
    if (side == &wanted) return;
    Entry moved = *at;
    side->erase(at);
    auto place = std::upper_bound(wanted.begin(), wanted.end(), moved.order,
                                  [](uint64_t o, const Entry& e) { return o < e.order; });
    wanted.insert(place, moved);
}

int CombatTargetsHolder::GetCount(bool isAllyToPlayer) {
    int count = 0;
    for (const Entry& e : SideOf(isAllyToPlayer))
        if (e.available) ++count;
    return count;
}

CombatTarget* CombatTargetsHolder::GetNearestTarget(engine::Vector3 currentPosition,
                                                    bool isTargetAllyToPlayer,
                                                    const CombatTarget* clientTarget,
                                                    bool shouldBeChaseable) {
    // The client is recognised by its registration order, so the walk never touches skipped targets.
    uint64_t clientOrder = clientTarget && engine::Ref<CombatTarget>(const_cast<CombatTarget*>(clientTarget))
                               ? clientTarget->_registryOrder
                               : 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    const Entry* best = nullptr;
    for (const Entry& e : SideOf(isTargetAllyToPlayer)) {
        if (!e.searchable || e.order == clientOrder) continue;
        if (shouldBeChaseable && !e.target->CanBeChased()) continue;
        const engine::Transform* trns = e.trns;
        // A root object's world position is its local one; reading it directly skips the world update.
        engine::Vector3 p = trns->parent() ? trns->position() : trns->localPosition();
        float dx = currentPosition.x - p.x;
        float dy = currentPosition.y - p.y;
        float dz = currentPosition.z - p.z;
        float distance = dx * dx + dy * dy + dz * dz;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &e;
        }
    }
    return best ? best->target : nullptr;
}

const std::vector<engine::Ref<CombatTarget>>& CombatTargetsHolder::Targets() {
    return State().targets;
}
