// The components that put localized texts on labels, and upper-casing in the game's scripts.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/SystemLanguage.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/core/localization/DesktopControlsInfoTextElement.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextCase.h"
#include "game/core/localization/TextLocalization.h"

using namespace engine;

namespace {

// Checks the path from the text table to the label: a component on a game object takes its key,
// asks LocalizationManager for the text in the current language and writes it to the label beside
// it. The fixture gives each test the same two keys, preferences held in memory and an English
// device, so a result depends only on what the test itself changes. The tests build an object
// inactive, fill in the component's fields and then activate it, because the fields are read on
// enabling.
class LocalizedLabels : public ::testing::Test {
  protected:
    void SetUp() override {
        PreferenceStore::Get().Close();  // in memory: nothing of a real player is touched
        Application::SetSystemLanguageForTests(SystemLanguage::English);
        LocalizationData table;
        // The strings are positional: the key first, then the nine languages in the order of the
        // table's fields. With code 30 chosen, "play" gives the third string, "Играть".
        table.LocalizationItems.push_back(
            {"play", "Play now", "Играть", "Jouer", "Spielen", "Jugar", "العب", "Jogar", "Main", "Oyna"});
        table.LocalizationItems.push_back(
            {"jump", "Jump", "Прыжок", "Sauter", "Springen", "Saltar", "اقفز", "Pular", "Lompat", "Zıpla"});
        LocalizationManager::UpdateLocalizationData(table, false);
    }
    // Both values are needed, since the saved code counts only while "IsLanguageSelected" is 1.
    // Labels already filled keep their old text until they are enabled again or asked to update.
    static void ChooseLanguage(int code) {
        PreferenceStore::Get().SetInt("IsLanguageSelected", 1);
        PreferenceStore::Get().SetInt("Language", code);
    }
};

TEST(TextCase, UpperCasesEveryShippedScriptAndKeepsBadBytes) {
    // The dotless "ı" becomes a plain "I", so one two-byte character turns into one byte and the
    // result can be shorter than the input.
    const std::pair<std::string, std::string> rows[] = {
        {"play now", "PLAY NOW"},
        {"Играть ёж", "ИГРАТЬ ЁЖ"},
        {"zıpla şğüöç", "ZIPLA ŞĞÜÖÇ"},
        {"sauter à l'élan", "SAUTER À L'ÉLAN"},
        {"العب", "العب"},              // no case
        {"ok\xff\xc3", "OK\xff\xc3"},  // invalid and cut-off sequences stay as they are
        {"", ""},
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(ToUpperText(in), out) << in;
}

TEST_F(LocalizedLabels, ATextLocalizationReadsItsKeyWhenEnabledAndOnUpdateView) {
    GameObject* go = GameObject::Create("Play");
    // Adding a component to an active object would enable it at once, before its key and case flag
    // are set.
    go->SetActive(false);
    Text* text = go->AddComponent<Text>();
    auto* loc = go->AddComponent<TextLocalization>();
    loc->_itemName = "play";
    loc->_isUpperCase = true;
    go->SetActive(true);
    EXPECT_EQ(text->text(), "PLAY NOW");

    ChooseLanguage(30);
    EXPECT_EQ(text->text(), "PLAY NOW") << "read again only when enabled or asked";
    loc->UpdateView();
    EXPECT_EQ(text->text(), "ИГРАТЬ");
    // The last cycle goes from "ИГРАТЬ" back to "Играть", which works only if the casing is
    // applied to a fresh text from the table and not to what the label holds.
    loc->_isUpperCase = false;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(text->text(), "Играть");
}

TEST_F(LocalizedLabels, TheBasicLabelWinsOverTheRichOne) {
    struct Row {
        const char* name;
        bool basic;
        bool rich;
    };
    for (const Row& row :
         {Row{"both", true, true}, Row{"rich only", false, true}, Row{"basic only", true, false}}) {
        SCOPED_TRACE(row.name);
        GameObject* go = GameObject::Create("Label");
        go->SetActive(false);
        // The rich label is added first, so the basic one cannot win merely by standing earlier
        // among the components.
        TextLabel* rich = row.rich ? go->AddComponent<TextLabel>() : nullptr;
        Text* basic = row.basic ? go->AddComponent<Text>() : nullptr;
        go->AddComponent<TextLocalization>()->_itemName = "play";
        go->SetActive(true);
        if (basic) {
            EXPECT_EQ(basic->text(), "Play now");
        }
        if (rich) {
            EXPECT_EQ(rich->text(), basic ? "" : "Play now");
        }
    }
}

TEST_F(LocalizedLabels, ALabelComponentWithoutALabelReportsIt) {
    LogCapture logs;
    // The errors are expected here, so they are kept off the console; the capture still receives
    // them.
    Debug::SetConsoleEnabled(false);
    GameObject* go = GameObject::Create("Empty");
    go->SetActive(false);
    go->AddComponent<TextLocalization>()->_itemName = "play";
    go->AddComponent<DesktopControlsInfoTextElement>()->_itemName = "jump";
    go->SetActive(true);
    Debug::SetConsoleEnabled(true);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "has no label to show 'play' on"));
    EXPECT_TRUE(logs.Has(LogLevel::Error, "DesktopControlsInfoTextElement"));
}

TEST_F(LocalizedLabels, AControlsLineKeepsItsPartUpToTheLastDividerAndTakesTheKeysText) {
    struct Row {
        const char* name;
        const char* before;
        const char* divider;
        bool addSpace;
        const char* after;
    };
    // The cut falls just behind the last divider: "Ctrl: Alt: old" keeps "Ctrl: Alt:", then come
    // the blank and the key's text. If nothing is kept the blank is still added, hence the leading
    // one in " Прыжок".
    const Row rows[] = {
        {"colon with a blank", "Space: old caption", ":", true, "Space: Прыжок"},
        {"no blank", "Space: old caption", ":", false, "Space:Прыжок"},
        {"the last divider counts", "Ctrl: Alt: old", ":", true, "Ctrl: Alt: Прыжок"},
        {"a divider of several characters", "F -> old", "->", true, "F -> Прыжок"},
        {"no divider in the text: all of it goes", "Space old", ":", true, " Прыжок"},
        {"an empty divider: all of it goes", "Space: old", "", false, "Прыжок"},
    };
    ChooseLanguage(30);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* go = GameObject::Create("Line");
        go->SetActive(false);
        Text* text = go->AddComponent<Text>();
        text->SetText(row.before);
        auto* line = go->AddComponent<DesktopControlsInfoTextElement>();
        line->_itemName = "jump";
        line->_divider = row.divider;
        line->_addSpace = row.addSpace;
        go->SetActive(true);
        EXPECT_EQ(text->text(), row.after);
        // The second enabling starts from the line the first one wrote. "Space: Прыжок" is cut
        // back to "Space:" and filled again, so neither the blank nor the text may double.
        go->SetActive(false);
        go->SetActive(true);
        EXPECT_EQ(text->text(), row.after) << "enabling again gives the same line";
    }
}

}  // namespace
