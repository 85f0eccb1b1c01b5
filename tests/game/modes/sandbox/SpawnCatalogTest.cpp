// The spawn catalog as content: defaults, the category's type of an item, localised names, and the
// spawn indicator's icon.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/SystemLanguage.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIImage.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/modes/sandbox/SpawnIndicator.h"
#include "game/modes/sandbox/SpawnSetInfo.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;

namespace {

using testsupport::AddContent;

// Gives null both when the path is unknown and when the asset has another type. It uses EXPECT
// because ASSERT cannot be used in a function that returns a value, so callers go on with the
// null.
template <class T>
T* Find(const std::string& path) {
    std::string error;
    auto* asset = dynamic_cast<T*>(ContentDatabase::FindAsset(path, error));
    EXPECT_TRUE(asset) << path << ": " << error;
    return asset;
}

// Two categories; the ball is listed under two types of the toys category.
class SpawnCatalog : public ::testing::Test {
  protected:
    void SetUp() override {
        PreferenceStore::Get().Close();  // in memory
        // Fixes the language the names fall back to, so the English expectations do not depend on
        // the machine running the test.
        Application::SetSystemLanguageForTests(SystemLanguage::English);
        LocalizationData table;
        // The first column is the key, the second the English text and the third the Russian one.
        // The remaining languages are left empty because no test reads them.
        table.LocalizationItems.push_back({"item_ball", "Ball", "Мяч", "", "", "", "", "", "", ""});
        table.LocalizationItems.push_back(
            {"type_round", "Round things", "Круглое", "", "", "", "", "", "", ""});
        LocalizationManager::UpdateLocalizationData(table, false);

        // Leaves out the height offset and the rotation on purpose, so the defaults can be read
        // from it. The crate sets both to other values.
        AddContent("data/spawn/Ball.asset.json",
                   R"({"type": "SpawnMeInfo", "_id": "ball", "_name": "item_ball"})");
        AddContent("data/spawn/Crate.asset.json",
                   R"({"type": "SpawnMeInfo", "_id": "crate", "_name": "item_crate",
          "_spawnHeightOffset": 1.25, "_spawnRotationY": 90})");
        AddContent("data/spawn/Bot.asset.json", R"({"type": "SpawnMeInfo", "_id": "bot"})");
        // The ball comes first in the first type and last in the second, so a search that ran from
        // the end or kept the last match would return the wrong type.
        AddContent("data/spawn/Toys.asset.json", R"({"type": "SpawnMeCategoryInfo", "_types": [
          {"_nameLocKey": "type_round", "_items": [{"asset": "data/spawn/Ball.asset.json"}]},
          {"_nameLocKey": "type_props", "_items": [{"asset": "data/spawn/Crate.asset.json"},
                                                   {"asset": "data/spawn/Ball.asset.json"}]}]})");
        AddContent("data/spawn/Npcs.asset.json", R"({"type": "SpawnMeCategoryInfo", "_types": [
          {"_nameLocKey": "type_bots", "_items": [{"asset": "data/spawn/Bot.asset.json"}]}]})");
        // The default item is the bot, which belongs to the second category, so it cannot be
        // mistaken for the first item of the set.
        AddContent("data/spawn/Set.asset.json", R"({"type": "SpawnSetInfo",
          "_categories": [{"asset": "data/spawn/Toys.asset.json"}, {"asset": "data/spawn/Npcs.asset.json"}],
          "_defaultSpawnMe": {"asset": "data/spawn/Bot.asset.json"}})");
    }
};

}  // namespace

TEST_F(SpawnCatalog, ItemsKeepTheirAuthoredValuesAndDefaults) {
    auto* ball = Find<SpawnMeInfo>("data/spawn/Ball.asset.json");
    auto* crate = Find<SpawnMeInfo>("data/spawn/Crate.asset.json");
    EXPECT_EQ(ball->Id(), "ball");
    // 0.5 and 180 come from the class, since the ball's asset names neither value.
    EXPECT_FLOAT_EQ(ball->SpawnHeightOffset(), 0.5f);
    EXPECT_FLOAT_EQ(ball->SpawnRotationY(), 180);
    EXPECT_FLOAT_EQ(crate->SpawnHeightOffset(), 1.25f);
    EXPECT_FLOAT_EQ(crate->SpawnRotationY(), 90);

    auto* set = Find<SpawnSetInfo>("data/spawn/Set.asset.json");
    // Stops the test on a wrong size, because the next check indexes the list.
    ASSERT_EQ(set->Categories().size(), 2u);
    // Compares addresses: a reference inside an asset must lead to the same object that a lookup
    // by path gives, not to a second copy.
    EXPECT_EQ(set->Categories()[0].get(), Find<SpawnMeCategoryInfo>("data/spawn/Toys.asset.json"));
    EXPECT_EQ(set->DefaultSpawnMe(), Find<SpawnMeInfo>("data/spawn/Bot.asset.json"));
}

TEST_F(SpawnCatalog, GetItemTypeReturnsTheFirstTypeListingTheItem) {
    auto* toys = Find<SpawnMeCategoryInfo>("data/spawn/Toys.asset.json");
    // Must stay a reference. The expected values below are addresses of these elements, and a
    // copied list would have other addresses than the ones GetItemType returns.
    const auto& types = toys->SpawnTypes();
    ASSERT_EQ(types.size(), 2u);
    struct Row {
        const char* item;
        const SpawnMeTypeInfo* type;
    };
    const Row rows[] = {
        {"data/spawn/Ball.asset.json", &types[0]},   // under both types
        {"data/spawn/Crate.asset.json", &types[1]},  // only under the second
        {"data/spawn/Bot.asset.json", nullptr},      // another category's
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        EXPECT_EQ(toys->GetItemType(Find<SpawnMeInfo>(row.item)), row.type);
    }
    // A null item is accepted and belongs to no type.
    EXPECT_EQ(toys->GetItemType(nullptr), nullptr);
}

TEST_F(SpawnCatalog, NamesAreReadInTheCurrentLanguage) {
    auto* ball = Find<SpawnMeInfo>("data/spawn/Ball.asset.json");
    const SpawnMeTypeInfo& round = Find<SpawnMeCategoryInfo>("data/spawn/Toys.asset.json")->SpawnTypes()[0];
    EXPECT_EQ(ball->NameKey(), "item_ball");
    EXPECT_EQ(ball->Name(), "Ball");
    EXPECT_EQ(round.Name(), "Round things");
    // Both keys are written: one says that a language was chosen, the other which one. The assets
    // are not loaded again, so the new text shows that Name() looks up the key on each call and
    // does not keep the English result.
    PreferenceStore::Get().SetInt("IsLanguageSelected", 1);
    PreferenceStore::Get().SetInt("Language", 30);  // Russian
    EXPECT_EQ(ball->Name(), "Мяч");
    EXPECT_EQ(round.Name(), "Круглое");
}

TEST_F(SpawnCatalog, TheIndicatorShowsTheSelectedItemsIcon) {
    // The test owns the sprite and the item gets only a plain pointer to it, so the sprite has to
    // stay alive for as long as the item's icon is read.
    std::unique_ptr<Sprite> icon = Sprite::Create(std::make_shared<Texture2D>(4, 4));
    auto* ball = Find<SpawnMeInfo>("data/spawn/Ball.asset.json");
    ball->_icon = icon.get();
    GameObject* hud = GameObject::Create("SpawnIndicator");
    auto* image = hud->AddComponent<UIImage>();
    auto* indicator = hud->AddComponent<SpawnIndicator>();
    indicator->_iconImage = image;

    indicator->HandleSpawnMeSwitch(ball);
    EXPECT_EQ(image->sprite.get(), icon.get());
    // An item without an icon must clear the image. Keeping the old sprite would show the ball
    // while the crate is selected.
    indicator->HandleSpawnMeSwitch(Find<SpawnMeInfo>("data/spawn/Crate.asset.json"));  // no icon
    EXPECT_EQ(image->sprite.get(), nullptr);
    // Puts the icon back first. The image is already empty after the crate, so the null selection
    // would otherwise have nothing to clear and the check would prove nothing.
    indicator->HandleSpawnMeSwitch(ball);
    indicator->HandleSpawnMeSwitch(nullptr);
    EXPECT_EQ(image->sprite.get(), nullptr);

    // With the image reference empty the switch must end in a logged error and not in a null
    // access. The capture starts only now, so the message can come only from this last call.
    indicator->_iconImage = Ref<UIImage>();
    LogCapture logs;
    indicator->HandleSpawnMeSwitch(ball);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no _iconImage"));
}
