// The weapon inventory: collecting the weapons, the starting slot, equipping and its events, and the
// wrapping next and previous slots.

#include <vector>

#include "engine/core/Instantiate.h"

#include "tests/game/player/kit1/Kit1Fixture.h"

namespace kit1test {
namespace {

class InventoryTest : public Kit1Test {
  protected:
    // An inventory holding `count` weapons, not yet initialised; events are recorded in `calls`.
    sk::Inventory* Holder(int count) {
        engine::GameObject* holder = engine::GameObject::Create("Weapons");
        for (int i = 0; i < count; ++i) {
            engine::GameObject* body = engine::GameObject::Create("Weapon " + std::to_string(i));
            body->transform()->SetParent(holder->transform(), false);
            // Children are created in slot order, so `weapons[i]` is the weapon in slot i; the
            // listeners and the checks rely on that match.
            weapons.push_back(body->AddComponent<FakeWeapon>());
        }
        auto* inventory = holder->AddComponent<sk::Inventory>();
        // The index is that of the slot being left, which is -1 when nothing was equipped before.
        inventory->OnUnEquipEvent.AddListener([this](int index) { calls.push_back({"unequip", index}); });
        inventory->OnEquipEvent.AddListener([this](int index) {
            // The events come after the new weapon is active.
            EXPECT_TRUE(weapons[index]->gameObject()->activeSelf());
            calls.push_back({"equip", index});
        });
        return inventory;
    }
    // Lists the slots whose weapon object is active, in rising order. It reads each stored
    // pointer, so it must not be called once a weapon has been destroyed.
    std::vector<int> Active() const {
        std::vector<int> active;
        for (size_t i = 0; i < weapons.size(); ++i)
            if (weapons[i]->gameObject()->activeSelf()) active.push_back(static_cast<int>(i));
        return active;
    }

    // The defaulted comparison lets a whole recorded sequence be checked at once, including its
    // order and any surplus events.
    struct Call {
        std::string event;
        int index;
        bool operator==(const Call&) const = default;
    };
    std::vector<FakeWeapon*> weapons;
    std::vector<Call> calls;
};

TEST_F(InventoryTest, FirstEquipLeavesSlotMinusOneAndOnlyTheEquippedWeaponIsActive) {
    sk::Inventory* inventory = Holder(3);
    EXPECT_EQ(inventory->GetEquippedIndex(), -1);
    EXPECT_EQ(inventory->GetEquipped(), nullptr);

    inventory->Init(1);
    EXPECT_EQ(inventory->GetEquippedIndex(), 1);
    EXPECT_EQ(inventory->GetEquipped(), weapons[1]);
    EXPECT_EQ(Active(), std::vector<int>{1});
    // The first equip also raises the unequip event, with -1, so listeners must cope with an index
    // that names no weapon.
    EXPECT_EQ(calls, (std::vector<Call>{{"unequip", -1}, {"equip", 1}}));

    calls.clear();
    EXPECT_EQ(inventory->Equip(2), weapons[2]);
    EXPECT_EQ(Active(), std::vector<int>{2});
    EXPECT_EQ(calls, (std::vector<Call>{{"unequip", 1}, {"equip", 2}}));
}

TEST_F(InventoryTest, EquipIgnoresTheEquippedSlotAndSlotsOutsideTheInventory) {
    sk::Inventory* inventory = Holder(3);
    inventory->Init(0);
    calls.clear();
    // Slot 0 is already equipped, -1 and 3 are the nearest indices outside the valid 0 to 2, and
    // 42 is far outside. Each call returns the weapon still in hand.
    for (int index : {0, -1, 3, 42}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(inventory->Equip(index), weapons[0]);
        EXPECT_EQ(inventory->GetEquippedIndex(), 0);
    }
    // A weapon destroyed since the inventory collected it is skipped too.
    engine::DestroyImmediate(weapons[2]->gameObject());
    EXPECT_EQ(inventory->Equip(2), weapons[0]);
    // Covers the loop and the destroyed weapon together: a refused equip raises neither event.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(inventory->GetEquippedIndex(), 0);
}

TEST_F(InventoryTest, NextAndLastSlotsWrapAround) {
    struct Case {
        int equipped;
        int next;
        int last;
    };
    // The last index means the slot before the current one, not the final slot: from 0 it wraps
    // back to 2, just as the next slot after 2 wraps to 0.
    const Case cases[] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
    sk::Inventory* inventory = Holder(3);
    inventory->Init(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equipped);
        inventory->Equip(c.equipped);
        EXPECT_EQ(inventory->GetNextIndex(), c.next);
        EXPECT_EQ(inventory->GetLastIndex(), c.last);
    }
}

TEST_F(InventoryTest, StartingSlotComesFromTheInventorySettingsFirst) {
    {
        sk::Inventory* inventory = Holder(3);
        inventory->_equipSpecificAtStart = true;
        inventory->_specificWeaponIndex = 2;
        // The argument 0 is only the fallback; the specific slot 2 from the settings wins over it.
        inventory->Init(0);
        EXPECT_EQ(inventory->GetEquippedIndex(), 2);
    }
    Reset();
    // The reset destroyed the first three weapons. Their pointers have to go before Holder appends
    // new ones, or slot i would no longer match `weapons[i]`.
    weapons.clear();
    {
        sk::Inventory* inventory = Holder(3);
        inventory->_equipRandomAtStart = true;
        inventory->_equipSpecificAtStart = true;
        inventory->_specificWeaponIndex = 7;  // ignored: the random choice comes first
        inventory->Init(0);
        // The choice is random, so only the range can be checked; using the specific index 7 would
        // break the upper bound.
        EXPECT_GE(inventory->GetEquippedIndex(), 0);
        EXPECT_LT(inventory->GetEquippedIndex(), 3);
        EXPECT_EQ(Active().size(), 1u);
    }
}

TEST_F(InventoryTest, EmptyInventoryEquipsNothing) {
    sk::Inventory* inventory = Holder(0);
    // The random choice has no slot to pick from here, so it must leave the index at -1 and raise
    // no event.
    inventory->_equipRandomAtStart = true;
    inventory->Init(0);
    EXPECT_EQ(inventory->GetEquipped(), nullptr);
    EXPECT_EQ(inventory->GetEquippedIndex(), -1);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace kit1test
