// The screen widgets: blocks, text blocks with fades and blinks, bars, buttons, list entries, the
// discrete slider, the needle gauge, event notifications, the inverted-mask image and the debug log,
// driven through real objects, frames and pointer events.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/SystemLanguage.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/core/events/EventInfo.h"
#include "game/core/events/EventManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/ui/DebugText.h"
#include "game/core/ui/DiscreteSlider.h"
#include "game/core/ui/GameEventNotificationUI.h"
#include "game/core/ui/MaskInvert.h"
#include "game/core/ui/MyButton.h"
#include "game/core/ui/MySlider.h"
#include "game/core/ui/NeedleIndicator.h"
#include "game/core/ui/OpenUrlButton.h"
#include "game/core/ui/SimpleBlockUI.h"
#include "game/core/ui/SimpleListButtonUI.h"
#include "game/core/ui/TextBlock.h"
#include "game/core/ui/TextPayload.h"

using namespace engine;

namespace widgettest {

// A game button that counts its clicks.
class CountingButton : public MyButton {
    ENGINE_CLASS(CountingButton, MyButton)
  public:
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

}  // namespace widgettest

ENGINE_REGISTER(widgettest::CountingButton, "WidgetTest.CountingButton") {}

namespace widgettest {

// Frames are 1/60 s of real time in tests.
void StepSeconds(float seconds) {
    // Rounds instead of truncating, because a product of floats can fall just short of a whole
    // number and would then lose a frame.
    Engine::Steps(static_cast<int>(std::lround(seconds * 60)));
}

void UseEnglishTable() {
    PreferenceStore::Get().Close();  // in memory: no language chosen
    Application::SetSystemLanguageForTests(SystemLanguage::English);
    LocalizationData table;
    // The fields go by position: the key, the English text, the Russian text, then columns left
    // empty. The texts carry no blanks at their ends, so the blank seen between prefix, value and
    // postfix is put there by the text block.
    table.LocalizationItems.push_back({"score", "Score:", "Счёт:", "", "", "", "", "", "", ""});
    table.LocalizationItems.push_back({"pts", "points", "очков", "", "", "", "", "", "", ""});
    LocalizationManager::UpdateLocalizationData(table, false);
}

// A 1280×720 screen with a canvas at one unit per pixel; rectangles are placed by their bottom-left
// corner in screen pixels.
class Widgets : public ::testing::Test {
  protected:
    // The canvas comes first because Rect attaches to it whenever no parent is given.
    void SetUp() override {
        Screen::SetSize(1280, 720);
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        UseEnglishTable();
    }

    // Creates an object with a RectTransform at a fixed place. For a nested widget the position
    // counts from the parent's corner, not the screen's. The parameter type is written
    // engine::Rect because inside this class the plain name means this method.
    RectTransform* Rect(const char* name, engine::Rect at, Transform* parent = nullptr) {
        auto* rt = GameObject::Create(name)->AddComponent<RectTransform>();
        rt->SetParent(parent ? parent : canvasObject->transform(), false);
        // With both anchors in one point, sizeDelta is the full size. With spread anchors it would
        // be added to the parent's size, and the pixel positions used for clicks would no longer
        // hold.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {at.x, at.y};
        rt->sizeDelta = {at.width, at.height};
        rt->Refresh();
        return rt;
    }

    // A clickable button (image + button) covering `at`.
    Button* MakeButton(const char* name, engine::Rect at) {
        RectTransform* rt = Rect(name, at);
        // The image gives the pointer something to hit; the button itself draws nothing.
        rt->gameObject()->AddComponent<UIImage>();
        return rt->gameObject()->AddComponent<Button>();
    }

    // A text block on its own object with its label beside it, shown.
    TextBlock* MakeTextBlock(Color color = {1, 0.5f, 0.25f, 1}) {
        RectTransform* rt = Rect("Block", {0, 0, 400, 60});
        // The label member is overwritten by each call. A test that makes one block per row
        // therefore reads the newest label, and an earlier block's label can no longer be reached
        // through it.
        label = rt->gameObject()->AddComponent<Text>();
        label->color = color;
        TextBlock* block = rt->gameObject()->AddComponent<TextBlock>();
        block->_text = label;
        return block;
    }

    static void Click(Vector2 at) {
        // Rectangles made or moved since the last frame have to be laid out before the pointer is
        // tested against them. The press and the release then share one pointer id and one point,
        // which makes them a click.
        UISystem::Rebuild();
        EventSystem::Process(-1, at, true);
        EventSystem::Process(-1, at, false);
    }

    GameObject* canvasObject = nullptr;
    Text* label = nullptr;
};

// ---------------------------------------------------------------------------------------------------
// SimpleBlockUI

TEST_F(Widgets, ABlockKeepsItsCloseCallbackAndRunsItOnEveryHide) {
    // The callback belongs to the block, not to a single show: it survives hiding and a plain
    // show, and is replaced only by a show that brings another.
    SimpleBlockUI* block = Rect("Block", {0, 0, 10, 10})->gameObject()->AddComponent<SimpleBlockUI>();
    int first = 0;
    int second = 0;
    block->Show([&] { ++first; });
    EXPECT_TRUE(block->IsShown());
    block->Hide();
    EXPECT_FALSE(block->IsShown());
    EXPECT_EQ(first, 1);

    block->Show();  // a plain show keeps the callback
    block->Hide();
    EXPECT_EQ(first, 2);

    // The new callback takes the place of the old one, so first stays at 2 from here on.
    // SetVisible(false) must run the callback just as Hide does.
    block->Show([&] { ++second; });
    block->SetVisible(false);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(Widgets, ATimedBlockHidesOnRealTimeAndOnlyTheLastTimerCounts) {
    // The pass with a time scale of 0 shows that the timer does not follow game time.
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        Time::SetTimeScale(timeScale);
        SimpleBlockUI* block = Rect("Block", {0, 0, 10, 10})->gameObject()->AddComponent<SimpleBlockUI>();
        block->Show(1.0f);
        StepSeconds(0.5f);
        block->Show(1.0f);  // replaces the first timer
        // Now 1.25 s after the first show and 0.75 s after the second. The first timer would have
        // fired at 1.0 s, and the second is due at 1.5 s. The next wait ends at 1.65 s.
        StepSeconds(0.75f);
        EXPECT_TRUE(block->IsShown()) << "hidden by the first timer";
        StepSeconds(0.4f);
        EXPECT_FALSE(block->IsShown());
    }
}

TEST_F(Widgets, ABlockDeactivatedByItsParentLosesItsTimedHide) {
    RectTransform* parent = Rect("Parent", {0, 0, 10, 10});
    SimpleBlockUI* block = Rect("Block", {0, 0, 10, 10}, parent)->gameObject()->AddComponent<SimpleBlockUI>();
    int closed = 0;
    block->Show([&] { ++closed; });
    // A timed show without a callback keeps the one just set, so closed would count a hide by the
    // timer.
    block->Show(0.5f);
    // Only the parent is switched off. The block's own active flag stays set, but its running
    // timer is lost and does not resume when the parent comes back. This does not count as a hide
    // either, so the callback stays silent.
    parent->gameObject()->SetActive(false);
    StepSeconds(0.1f);
    parent->gameObject()->SetActive(true);
    // More than twice the 0.5 s of the timer, so a timer that had survived or restarted would have
    // fired.
    StepSeconds(1.0f);
    EXPECT_TRUE(block->IsShown());
    EXPECT_EQ(closed, 0);
}

// ---------------------------------------------------------------------------------------------------
// TextBlock

TEST_F(Widgets, ATextBlockJoinsItsLocalizedPrefixAndPostfixWithSingleBlanks) {
    // A blank goes in only next to a part that exists, so a block without prefix and postfix shows
    // the bare value with no padding.
    TextBlock* block = MakeTextBlock();
    struct Row {
        const char* prefix;
        const char* postfix;
        const char* shown;
    };
    const Row rows[] = {
        {"", "", "12"},
        {"score", "", "Score: 12"},
        {"", "pts", "12 points"},
        {"score", "pts", "Score: 12 points"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.prefix) + "|" + row.postfix);
        block->_prefixLocKey = row.prefix;
        block->_postfixLocKey = row.postfix;
        // Show and UpdateText have to compose the same line, so each row is checked through both.
        block->Show("12");
        EXPECT_EQ(label->text(), row.shown);
        block->UpdateText("12");
        EXPECT_EQ(label->text(), row.shown);
    }
    // The language is read on every show.
    PreferenceStore::Get().SetInt("IsLanguageSelected", 1);
    // With a language marked as selected, the stored value 30 outranks the system language set in
    // SetUp. The block picks this up on the next show without being told of the change.
    PreferenceStore::Get().SetInt("Language", 30);
    block->Show("7");
    EXPECT_EQ(label->text(), "Счёт: 7 очков");
}

TEST_F(Widgets, UpdateTextChangesOnlyTheText) {
    TextBlock* block = MakeTextBlock();
    // The arguments after the text are the seconds to show, whether the fade runs on real time,
    // and whether it fades at all.
    block->Show("a", 1.0f, true, false);
    StepSeconds(0.5f);
    block->UpdateText("b");
    EXPECT_EQ(label->text(), "b");
    // 1.1 s after the show, past its 1.0 s. A timer restarted by UpdateText would have 0.4 s left
    // and the block would still be up.
    StepSeconds(0.6f);
    EXPECT_FALSE(block->gameObject()->activeSelf()) << "the timer of the show goes on";
}

// The show lasts 2 s, so the fade runs from 1 s to 2 s. The checks fall at 0.9 s, before the fade;
// at 1.9 s, close to its end; and at 2.1 s, after the hide. The fade follows the clock chosen by
// isRealtime, while the hide counts real time in every row.
TEST_F(Widgets, ATimedTextFadesInItsSecondHalfOnTheChosenClockAndHidesOnRealTime) {
    struct Row {
        const char* name;
        float timeScale;
        bool isRealtime;
        bool fade;
        float alphaAtEnd;
    };
    const Row rows[] = {
        {"real-time fade while paused", 0, true, true, 0},
        {"game-time fade while paused stands still", 0, false, true, 1},
        {"game-time fade while running", 1, false, true, 0},
        {"no fade", 1, true, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Time::SetTimeScale(row.timeScale);
        TextBlock* block = MakeTextBlock();
        block->Show("hello", 2.0f, row.isRealtime, row.fade);
        StepSeconds(0.9f);
        EXPECT_FLOAT_EQ(label->color.a, 1) << "the first half is opaque";
        StepSeconds(1.0f);
        EXPECT_TRUE(block->gameObject()->activeSelf());
        // At 1.9 s a running fade has a tenth of its time left, so the alpha is near its end value
        // but not at it. That is why the tolerance is this wide.
        EXPECT_NEAR(label->color.a, row.alphaAtEnd, 0.1f);
        EXPECT_FLOAT_EQ(label->color.r, 1) << "only the alpha fades";
        StepSeconds(0.2f);
        EXPECT_FALSE(block->gameObject()->activeSelf()) << "the hide counts real time";
    }
}

TEST_F(Widgets, ATextShownAfterFadingOutIsOpaqueAgain) {
    TextBlock* block = MakeTextBlock();
    block->Show("old", 1.0f, true, true);
    // The fade leaves the label transparent when the block hides. Unless the next show restored
    // the colour, the new text would be there but invisible.
    StepSeconds(1.2f);
    ASSERT_FALSE(block->gameObject()->activeSelf());
    ASSERT_NEAR(label->color.a, 0, 1e-4f);
    block->Show("new");
    EXPECT_TRUE(block->gameObject()->activeSelf());
    // The whole original colour has to come back, not just a full alpha.
    EXPECT_EQ(label->color, (Color{1, 0.5f, 0.25f, 1}));
}

// Mended: an earlier fade or blink still running on the label used to go on after a new show, fading out
// or tinting the new text.
TEST_F(Widgets, ANewShowEndsTheFadesAndBlinksOfEarlierShows) {
    // Each row starts a tween with one show and then interrupts it with another. Both calls go to
    // the same block, as the leftover tween sits on its label.
    struct Row {
        const char* name;
        std::function<void(TextBlock*)> first;
        std::function<void(TextBlock*)> second;
    };
    const Row rows[] = {
        {"fade, then a plain show", [](TextBlock* b) { b->Show("old", 2.0f, true, true); },
         [](TextBlock* b) { b->Show("new"); }},
        {"fade, then a timed show without fade", [](TextBlock* b) { b->Show("old", 2.0f, true, true); },
         [](TextBlock* b) { b->Show("new", 5.0f, true, false); }},
        {"blink, then a plain show", [](TextBlock* b) { b->Show("old", true); },
         [](TextBlock* b) { b->Show("new"); }},
    };
    const Color original{1, 0.5f, 0.25f, 1};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TextBlock* block = MakeTextBlock(original);
        row.first(block);
        // Both kinds of tween are caught midway here. The 2 s fade began at 1.0 s. The blink, with
        // loops of 0.4 s that wait for their first half, is in its third loop and started to move
        // at 1.0 s.
        StepSeconds(1.1f);
        ASSERT_NE(label->color, original) << "the earlier tween is under way";
        row.second(block);
        // Checked before any frame passes: the show itself restores the colour and does not leave
        // it to a later update.
        EXPECT_EQ(label->color, original);
        // Watches for 1.5 s. The fade had 0.9 s to run and the blink several more loops, so a
        // tween left alive would change the colour in one of these samples.
        for (int i = 0; i < 6; ++i) {
            StepSeconds(0.25f);
            EXPECT_EQ(label->color, original) << "after " << 0.25f * (i + 1) << " s";
        }
        EXPECT_EQ(label->text(), "new");
    }
}

// Ten loops in 4 s make 0.4 s a loop: a wait of 0.2 s, then 0.2 s of change. Loops alternate in
// direction, so the label is green at 0.4 s and back at 0.8 s. An even number of loops ends on the
// original colour.
TEST_F(Widgets, TheBlinkGoesToGreenAndBackTenTimesInFourSecondsOfGameTime) {
    const Color original{1, 0.5f, 0.25f, 1};
    TextBlock* block = MakeTextBlock(original);
    block->Show("x", true);
    StepSeconds(0.2f);
    EXPECT_EQ(label->color, original) << "each loop waits half the period";
    StepSeconds(0.2f);
    EXPECT_NEAR(label->color.r, 0, 0.02f);
    EXPECT_NEAR(label->color.g, 1, 0.02f);
    EXPECT_NEAR(label->color.b, 0, 0.02f);
    StepSeconds(0.4f);
    EXPECT_NEAR(label->color.r, 1, 0.02f) << "the second loop plays backwards";

    Time::SetTimeScale(0);
    // The colour is taken after the pause begins and compared a second later. A blink on real time
    // would have gone through more than two loops by then.
    const Color paused = label->color;
    StepSeconds(1.0f);
    EXPECT_EQ(label->color, paused) << "the blink runs on game time";
    Time::SetTimeScale(1);
    // The paused second does not count: 0.8 s had passed before it, and 3.3 s more make 4.1 s,
    // just past the end of the tenth loop.
    StepSeconds(3.3f);
    EXPECT_EQ(label->color, original) << "ten loops end where they began";
    // The return value is the number of tweens ended, so 0 means none was still attached to the
    // label.
    EXPECT_EQ(KillTweens(label), 0) << "and the blink is over";
    EXPECT_EQ(label->text(), "x");
}

TEST_F(Widgets, ATextBlockWithoutItsLabelReportsAndDoesNothing) {
    TextBlock* block = Rect("Block", {0, 0, 10, 10})->gameObject()->AddComponent<TextBlock>();
    // Hidden beforehand, so that a Show which activated the object before noticing the missing
    // label would be caught by the last check.
    block->gameObject()->SetActive(false);
    LogCapture logs;
    // Keeps the expected errors out of the test output. The capture still receives them, and the
    // console is switched on again before the checks.
    Debug::SetConsoleEnabled(false);
    block->Show("x", 1.0f, true, true);
    block->Blink();
    block->UpdateText("y");
    Debug::SetConsoleEnabled(true);
    // One report for each of the three calls.
    EXPECT_EQ(logs.Count(LogLevel::Error, "has no text label assigned"), 3);
    EXPECT_FALSE(block->gameObject()->activeSelf());
}

// ---------------------------------------------------------------------------------------------------
// MySlider

TEST_F(Widgets, ABarShowsItselfWithItsFillAndCountText) {
    RectTransform* bar = Rect("Bar", {0, 0, 100, 10});
    RectTransform* fillRect = Rect("Fill", {0, 0, 100, 10}, bar);
    RectTransform* countRect = Rect("Count", {0, 0, 100, 10}, bar);
    MySlider* slider = bar->gameObject()->AddComponent<MySlider>();
    slider->_sliderFillImage = fillRect->gameObject()->AddComponent<UIImage>();
    Text* count = countRect->gameObject()->AddComponent<Text>();

    slider->Hide();
    // Setting an amount also shows the bar, which is why it is hidden first. The fill takes the
    // value as given, so keeping it within 0 to 1 is up to the caller.
    slider->SetAmount(1.5f);
    EXPECT_FLOAT_EQ(slider->_sliderFillImage->fillAmount, 1.5f) << "not clamped";
    EXPECT_TRUE(bar->gameObject()->activeSelf());

    slider->Hide();
    // The count text is not assigned yet. The call returns without showing the bar, unlike
    // SetAmount.
    slider->SetText("3/5");
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "without a count text nothing happens";

    slider->_countText = count;
    // The count object is switched off as well, to show that SetText activates both it and the bar
    // around it.
    countRect->gameObject()->SetActive(false);
    slider->SetText("3/5");
    EXPECT_EQ(count->text(), "3/5");
    EXPECT_TRUE(countRect->gameObject()->activeSelf());
    EXPECT_TRUE(bar->gameObject()->activeSelf());
}

// ---------------------------------------------------------------------------------------------------
// MyButton and OpenUrlButton

TEST_F(Widgets, AGameButtonHearsClicksOfTheButtonBesideItFromItsFirstFrame) {
    Button* button = MakeButton("Button", {100, 100, 200, 50});
    auto* game = button->gameObject()->AddComponent<CountingButton>();
    // Clicks before the first frame are lost, as the game button attaches itself to the engine
    // button only then. A test that clicks has to step once first.
    Click({150, 120});
    EXPECT_EQ(game->clicks, 0) << "subscribed on the first frame";
    Engine::Step();
    Click({150, 120});
    Click({500, 500});  // elsewhere
    EXPECT_EQ(game->clicks, 1);
    // The field was never assigned here; the component found the button on its own object.
    EXPECT_EQ(game->_btn.get(), button);
}

TEST_F(Widgets, AGameButtonWithoutAButtonReportsIt) {
    LogCapture logs;
    Debug::SetConsoleEnabled(false);
    Rect("Lonely", {0, 0, 10, 10})->gameObject()->AddComponent<CountingButton>();
    // The button is looked up on the first frame, so the error cannot appear before this step.
    Engine::Step();
    Debug::SetConsoleEnabled(true);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "has no button assigned or beside it"));
}

// Replaces the system's link opener with a small script that records what it was given, so a click
// can be followed out of the process without starting a browser.
class OpenUrl : public Widgets {
  protected:
    void SetUp() override {
        Widgets::SetUp();
        // The process id keeps test runs that share the temp folder apart. Whatever an earlier
        // process with the same id left behind is removed before the folder is made.
        folder = std::filesystem::temp_directory_path() / ("widgets-url-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Stands in for the system's opener: writes its argument, then renames, so a reader never sees
        // half a file.
        script = folder / "opener.sh";
        // The stream is a temporary, so the file is closed at the end of this statement and the
        // script is complete before it can be run. Its output goes next to the script, under the
        // script's own path with ".out" added, which is where WaitForOpened looks.
        std::ofstream(script)
            << "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"$0.out.tmp\"\nmv \"$0.out.tmp\" \"$0.out\"\n";
        ::chmod(script.c_str(), 0755);
        Application::SetUrlOpener(script.string());
    }
    void TearDown() override {
        // The opener is a setting of the application and not of this fixture, and the script it
        // points to is deleted next.
        Application::SetUrlOpener("xdg-open");
        std::filesystem::remove_all(folder);
    }
    // The opener runs in another process, so its file may come later than the click. This polls
    // for up to 2500 times 2 ms, about 5 s. If nothing arrives it returns an empty string, so the
    // comparison fails instead of the test hanging.
    std::string WaitForOpened() {
        const std::filesystem::path out = script.string() + ".out";
        for (int i = 0; i < 2500 && !std::filesystem::exists(out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
    std::filesystem::path script;
};

TEST_F(OpenUrl, AClickOpensAWebLink) {
    Button* button = MakeButton("Link", {100, 100, 200, 50});
    auto* link = button->gameObject()->AddComponent<OpenUrlButton>();
    link->SetUrl("https://example.org/game?from=menu");
    Engine::Step();
    Click({150, 120});
    // The newline is added by the script's printf and is not part of the link.
    EXPECT_EQ(WaitForOpened(), "https://example.org/game?from=menu\n");
}

// Mended: the button handed any address to the platform (files, scripts); it now opens only web and
// store links and reports the rest itself, without asking the platform at all.
TEST_F(OpenUrl, OnlyWebAndStoreLinksAreOpened) {
    struct Row {
        const char* url;
        bool opened;
    };
    // The scheme alone does not decide: the last row starts with https and is still refused,
    // because of the blank in it.
    const Row rows[] = {
        {"http://example.org", true},
        {"https://example.org/a", true},
        {"market://details?id=game", true},
        {"itms-apps://apps.example/id1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"https://a b", false},
    };
    Button* button = MakeButton("Link", {100, 100, 200, 50});
    auto* link = button->gameObject()->AddComponent<OpenUrlButton>();
    Engine::Step();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        link->SetUrl(row.url);
        LogCapture logs;
        Debug::SetConsoleEnabled(false);
        // An accepted link is tried with an opener that does not exist. The "was not found" error
        // then proves that the link was handed on, and no process is started.
        if (row.opened) Application::SetUrlOpener("no-such-url-opener");  // asked, but nothing starts
        Click({150, 120});
        Debug::SetConsoleEnabled(true);
        // Refused rows run with the working script as opener, so a refused link that was passed on
        // after all would leave an output file. The check after the loop looks for it.
        Application::SetUrlOpener(script.string());
        // Each link must give one of the two errors and not the other: refused by the button, or
        // handed on and not startable.
        EXPECT_EQ(logs.Has(LogLevel::Error, "is not an http, https or store link"), !row.opened);
        EXPECT_EQ(logs.Has(LogLevel::Error, "was not found"), row.opened) << "handed to the platform";
        EXPECT_FALSE(logs.Has(LogLevel::Error, "OpenURL: refused")) << "the platform is never asked";
    }
    EXPECT_FALSE(std::filesystem::exists(script.string() + ".out"));
}

// ---------------------------------------------------------------------------------------------------
// SimpleListButtonUI

class ListEntry : public Widgets {
  protected:
    void SetUp() override {
        Widgets::SetUp();
        button = MakeButton("Entry", {100, 100, 200, 50});
        entry = button->gameObject()->AddComponent<SimpleListButtonUI>();
        // The parts are wired by hand here, as no scene content does it.
        entry->_btn = button;
        entry->_icon = button->gameObject()->GetComponent<UIImage>();
        entry->_text =
            Rect("Label", {100, 100, 200, 50}, button->transform())->gameObject()->AddComponent<Text>();
        // A label that took pointer hits could catch clicks meant for the button.
        entry->_text->raycastTarget = false;
        entry->_selector = Mark("Selector");
        entry->_locker = Mark("Locker");
        entry->_hideOnLock = Mark("Price");
        entry->_reward = Mark("Reward");
        entry->_rewardAvailableImg = Mark("RewardAvailable");
        info = GameObject::Create("Level 3 info");
    }
    // A mark can be an empty object, since the entry only switches it on and off and the tests
    // only read that flag.
    GameObject* Mark(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(button->transform(), false);
        return go;
    }

    Button* button = nullptr;
    SimpleListButtonUI* entry = nullptr;
    GameObject* info = nullptr;
};

TEST_F(ListEntry, AClickHandsTheLinkedInfoObjectToTheCallback) {
    std::vector<Object*> clicked;
    // The callback gets the linked object itself, so one function can serve many entries and still
    // tell them apart.
    entry->Init(info, "Level 3", [&](Object* o) { clicked.push_back(o); });
    EXPECT_EQ(entry->_text->text(), "Level 3");
    EXPECT_EQ(entry->InfoObject(), info);
    Engine::Step();
    Click({150, 120});
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], info);

    // The second Init replaces the first callback with none. The earlier one must not be heard
    // again, so the count stays at 1.
    entry->Init(nullptr, nullptr);  // no callback: a click does nothing
    Click({150, 120});
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(ListEntry, LockingShowsTheLockHidesThePriceAndBlocksTheButtonUnlessItIgnoresLocks) {
    struct Row {
        bool locked;
        bool ignoresLock;
        bool clickReaches;
    };
    // The four combinations of the two flags. A click is stopped only when the entry is locked and
    // does not ignore locks.
    const Row rows[] = {{true, false, false}, {true, true, true}, {false, false, true}, {false, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "locked " << row.locked << ", ignores " << row.ignoresLock);
        int clicks = 0;
        // The callback refers to this row's own counter, and the Init of the next row replaces it
        // before that counter is used again.
        entry->Init(info, [&](Object*) { ++clicks; });
        // A locked row may leave the button not interactable, so each row starts from the same
        // state.
        button->SetInteractable(true);
        entry->_buttonIgnoresLock = row.ignoresLock;
        entry->SetLocked(row.locked);
        EXPECT_EQ(entry->_locker->activeSelf(), row.locked);
        EXPECT_EQ(entry->_hideOnLock->activeSelf(), !row.locked);
        Engine::Step();
        Click({150, 120});
        EXPECT_EQ(clicks, row.clickReaches ? 1 : 0);
    }
}

TEST_F(ListEntry, TheMarksFollowTheirSwitches) {
    // The switches get mixed values, so that one acting on another's mark would show.
    entry->SetSelected(true);
    entry->SetRewardedIcon(false);
    entry->SetRewardAvailable(true);
    EXPECT_TRUE(entry->_selector->activeSelf());
    EXPECT_FALSE(entry->_reward->activeSelf());
    EXPECT_TRUE(entry->_rewardAvailableImg->activeSelf());
    // Unlike the three marks, this switches the whole entry object.
    entry->Enable(false);
    EXPECT_FALSE(entry->gameObject()->activeSelf());
}

TEST_F(ListEntry, AMissingMarkIsReportedByClassAndObjectName) {
    struct Row {
        const char* name;
        std::function<void(SimpleListButtonUI*)> act;
        const char* message;
    };
    const Row rows[] = {
        {"selector",
         [](SimpleListButtonUI* e) {
             // Clears the reference in the entry only; the mark object itself stays in the scene.
             e->_selector.reset();
             e->SetSelected(true);
         },
         "SimpleListButtonUI Entry has no selector assigned."},
        {"locker",
         [](SimpleListButtonUI* e) {
             e->_locker.reset();
             e->SetLocked(true);
         },
         "SimpleListButtonUI Entry has no locker assigned."},
        {"reward",
         [](SimpleListButtonUI* e) {
             e->_reward.reset();
             e->SetRewardedIcon(true);
         },
         "SimpleListButtonUI Entry has no reward assigned."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture logs;
        Debug::SetConsoleEnabled(false);
        row.act(entry);
        Debug::SetConsoleEnabled(true);
        // A missing part gives one line and no follow-up errors. The message names both the class
        // and the object, so the entry at fault can be found among many.
        ASSERT_EQ(logs.lines().size(), 1u);
        EXPECT_EQ(logs.lines()[0].text, row.message);
    }
    // With no locker nothing else changed either.
    EXPECT_TRUE(entry->_hideOnLock->activeSelf());
    EXPECT_TRUE(button->interactable());
}

// ---------------------------------------------------------------------------------------------------
// DiscreteSlider

class Discrete : public Widgets {
  protected:
    // Builds a slider whose holder sets the slot width: 500 units give five slots of 100. The
    // pointer starts at height 7, a value the slider has no reason to choose, so a changed height
    // would be noticed.
    DiscreteSlider* Make(float holderWidth) {
        RectTransform* holder = Rect("Slots", {100, 100, holderWidth, 20});
        RectTransform* pointer = Rect("Pointer", {0, 7, 10, 10}, holder);
        auto* slider = holder->gameObject()->AddComponent<DiscreteSlider>();
        slider->_slotsHolder = holder;
        slider->_pointer = pointer;
        slider->ValueChangedEvent.Subscribe([this](float v) { values.push_back(v); });
        return slider;
    }
    std::vector<float> values;
};

TEST_F(Discrete, AmountsSnapToTheFiveSlotsAndOnlyChangesAreRaised) {
    DiscreteSlider* slider = Make(500);
    struct Row {
        float amount;
        std::vector<float> raised;  // by this amount
    };
    // On 500 units, 0.25 is x 125 in slot 1 and raises 3, 0.5 is x 250 in slot 2 and raises 5, and
    // 0.79 is x 395 in slot 3 and raises 3. Both end slots give 2. The first amount raises its
    // value too, as no slot was chosen before it.
    const Row rows[] = {
        {0, {2}},     {0.1f, {}},  // the same slot
        {0.25f, {3}}, {0.5f, {5}}, {0.5f, {}},
        {0.79f, {3}}, {1, {2}},    {1.5f, {}},  // past the end: still the last slot
        {-0.5f, {2}},                           // before the start: the first slot
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.amount);
        // Cleared for each amount, so that an empty list means this amount raised nothing. The
        // slider itself is kept, as the rows build on each other.
        values.clear();
        slider->SetSliderAmount(row.amount);
        EXPECT_EQ(values, row.raised);
        // The pointer follows the raw amount, even past the ends: 1.5 puts it at x 750, while the
        // slot stays the last one.
        EXPECT_FLOAT_EQ(slider->_pointer->anchoredPosition.x, 500 * row.amount);
        EXPECT_FLOAT_EQ(slider->_pointer->anchoredPosition.y, 7) << "the vertical position is kept";
    }
}

// Mended: a holder narrower than 5 units gave slots of 0 whole units and the slot check divided by zero.
TEST_F(Discrete, ANarrowHolderNeverDividesByZero) {
    struct Row {
        float width;
        std::vector<float> raised;  // by amounts 0, 0.5, 1 in turn
    };
    // At width 4 the amounts give x 0, 2 and 4. Divided by 0.8 these are 0, 2.5 and 5, so slots 0,
    // 2 and, held at the end, 4, which raise 2, 5 and 2. Without a usable width the slot never
    // changes after the first amount, so a single value is raised.
    const Row rows[] = {
        {4, {2, 5, 2}},     // slots of 0.8 units
        {0.5f, {2, 5, 2}},  // slots of 0.1 units
        {0, {2}},           // no width: everything is the first slot
        {-10, {2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.width);
        values.clear();
        LogCapture logs;
        Debug::SetConsoleEnabled(false);
        DiscreteSlider* slider = Make(row.width);
        for (float amount : {0.0f, 0.5f, 1.0f})
            slider->SetSliderAmount(amount);
        Debug::SetConsoleEnabled(true);
        EXPECT_EQ(values, row.raised);
        // Three amounts are set but one warning is expected, so a slider driven every frame does
        // not flood the log.
        EXPECT_EQ(logs.Count(LogLevel::Warning, "less than one unit per slot"), 1) << "reported once";
    }
}

TEST_F(Discrete, ASliderDraggedByThePointerDrivesTheSlots) {
    DiscreteSlider* discrete = Make(500);
    RectTransform* track = Rect("Track", {100, 300, 500, 30});
    track->gameObject()->AddComponent<UIImage>();
    auto* slider = track->gameObject()->AddComponent<Slider>();
    // Binds the slider's value straight to the slots, the way the two are meant to work together.
    // The track is as wide as the holder, 500 units.
    slider->onValueChanged.AddListener(discrete, &DiscreteSlider::SetSliderAmount);
    Engine::Step();
    UISystem::Rebuild();
    // The track starts at x 100, so 350 is halfway along it: amount 0.5, slot 2, value 5. The drag
    // to 590 gives 0.98, slot 4, value 2. The release changes nothing and raises nothing.
    EventSystem::Process(-1, {350, 310}, true);  // the middle
    EventSystem::Process(-1, {590, 310}, true);  // dragged to the end
    EventSystem::Process(-1, {590, 310}, false);
    EXPECT_EQ(values, (std::vector<float>{5, 2}));
}

// ---------------------------------------------------------------------------------------------------
// NeedleIndicator

TEST_F(Widgets, TheNeedleTurnsBetweenItsAnglesByTheClampedAmount) {
    RectTransform* gauge = Rect("Gauge", {0, 0, 100, 100});
    auto* needle = gauge->gameObject()->AddComponent<NeedleIndicator>();
    needle->_needleTransform = Rect("Needle", {50, 50, 2, 40}, gauge);
    needle->_minAngle = {0, 0, 60};
    needle->_maxAngle = {0, 0, -60};
    struct Row {
        float amount;
        float z;
    };
    // The angle runs from 60 down to -60, so a quarter of the way is 60 - 0.25 * 120 = 30. Amounts
    // outside 0 to 1 stop at the nearer end, and NaN counts as 0, so the needle never gets an
    // undefined rotation.
    const Row rows[] = {{0, 60}, {0.25f, 30}, {0.5f, 0}, {1, -60}, {1.5f, -60}, {-1, 60}, {NAN, 60}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.amount);
        // Hidden before each amount, so the last check shows that SetAmount brings the gauge back.
        needle->Hide();
        needle->SetAmount(row.amount);
        // Compares rotations and not Euler angles, since -60 and 300 degrees are the same turn and
        // could be read back either way.
        EXPECT_LT(Quaternion::Angle(needle->_needleTransform->rotation(), Quaternion::Euler(0, 0, row.z)),
                  0.05f);
        EXPECT_TRUE(gauge->gameObject()->activeSelf());
    }
}

// ---------------------------------------------------------------------------------------------------
// GameEventNotificationUI, bound in content to an event receiver

class Notification : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        UseEnglishTable();
        // The event is an asset, so that the receiver in the scene and the test can refer to the
        // same one.
        Add("data/message.asset.json", R"({"type": "EventInfo", "_id": "message"})");
        // The path under test is made in content: the receiver hears the message event and calls
        // HandleGameEvent on the notification with the payload, which shows it in the text block
        // "tb" for 2 s. The text object starts inactive, so a visible text is proof that the event
        // got through.
        Add("scenes/Hud.scene.json", R"({"name": "Hud", "objects": [
          {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
            {"id": "note", "name": "Notice", "components": [{"type": "RectTransform"},
              {"type": "GameEventNotificationUI", "id": "n", "_textBlock": {"ref": "tb"}, "_showTime": 2,
               "_isBlink": true},
              {"type": "EventReceiver", "_actionInfos": [{"_eventInfo": {"asset": "data/message.asset.json"},
                "_action": [{"target": {"ref": "n"}, "handler": "HandleGameEvent", "arg": "dynamic"}]}]}],
             "children": [
              {"name": "Text", "active": false, "components": [{"type": "RectTransform"},
                {"type": "Text", "id": "label", "color": [1, 1, 0, 1]},
                {"type": "TextBlock", "id": "tb", "_text": {"ref": "label"}, "_prefixLocKey": "score"}]}]}]}]})");
        auto op = SceneManager::LoadSceneAsync("Hud", LoadSceneMode::Single);
        for (int i = 0; i < 5 && !op->isDone(); ++i)
            Engine::Step();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // pointers set below without checking them.
        ASSERT_TRUE(op->isDone());
        std::string error;
        // Must be the same asset that the scene refers to by this path, as the event sent has to
        // match the one the receiver is bound to.
        info = dynamic_cast<EventInfo*>(ContentDatabase::FindAsset("data/message.asset.json", error));
        ASSERT_NE(info, nullptr) << error;
        notice = FindFirstObjectByType<GameEventNotificationUI>();
        ASSERT_NE(notice, nullptr);
        block = notice->_textBlock.get();
        ASSERT_NE(block, nullptr);
    }
    static void Add(const std::string& path, const std::string& text) {
        ContentErrors errors;
        ContentDatabase::AddFile(path, text, errors);
        // A mistake in the content is reported here with its own message, and not only later as a
        // missing object.
        for (const auto& e : errors)
            ADD_FAILURE() << e.ToString();
    }
    Text* Label() const { return block->_text.get(); }

    EventInfo* info = nullptr;
    GameEventNotificationUI* notice = nullptr;
    TextBlock* block = nullptr;
};

TEST_F(Notification, ATextPayloadIsShownFadedAndHiddenOnRealTime) {
    Time::SetTimeScale(0);  // paused: the notice still runs its course
    TextPayload payload("3 removed");
    // The payload lives on the stack. That is enough, as the checks that follow find the text
    // shown without a frame in between.
    EventManager::SendEvent(info, &payload);
    EXPECT_TRUE(block->gameObject()->activeSelf());
    // The prefix comes from the text block's "score" key and not from the sender.
    EXPECT_EQ(Label()->text(), "Score: 3 removed");
    // Of the 2 s shown, 1.9 s have passed, so the fade that began at 1 s is nearly done. The next
    // wait ends at 2.1 s, after the hide.
    StepSeconds(1.9f);
    EXPECT_LT(Label()->color.a, 0.2f) << "faded during the second half";
    StepSeconds(0.2f);
    EXPECT_FALSE(block->gameObject()->activeSelf());
}

TEST_F(Notification, AnyOtherPayloadIsReportedAndShowsNothing) {
    struct Row {
        const char* name;
        Object* payload;
        const char* message;
    };
    GameObject* other = GameObject::Create("Crate");
    // A payload object is described by its name and type. For none the message simply ends after
    // the colon.
    const Row rows[] = {
        {"none", nullptr, "Game notification event payload is not string. Payload: "},
        {"an object", other, "Game notification event payload is not string. Payload: Crate (GameObject)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture logs;
        Debug::SetConsoleEnabled(false);
        EventManager::SendEvent(info, row.payload);
        Debug::SetConsoleEnabled(true);
        ASSERT_EQ(logs.Count(LogLevel::Error, "Game notification"), 1);
        EXPECT_EQ(logs.lines()[0].text, row.message);
        EXPECT_FALSE(block->gameObject()->activeSelf());
    }
}

TEST_F(Notification, DisablingTheNotificationHidesItsText) {
    TextPayload payload("hello");
    EventManager::SendEvent(info, &payload);
    ASSERT_TRUE(block->gameObject()->activeSelf());
    // Disabling the component must take its text along, since nothing else would hide it before
    // its time is up.
    notice->SetEnabled(false);
    EXPECT_FALSE(block->gameObject()->activeSelf());
}

// ---------------------------------------------------------------------------------------------------
// MaskInvert and DebugText

TEST_F(Widgets, AnInvertedMaskImageDrawsWithACopyOfItsMaterialThatTestsNotEqual) {
    auto* image = Rect("Shade", {0, 0, 100, 100})->gameObject()->AddComponent<MaskInvert>();
    // The image hands the renderer a copy of its own. Changing the stencil test on the shared
    // default material would alter every other graphic drawn with it.
    std::shared_ptr<Material> drawn = image->materialForRendering();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->GetFloat("_StencilComp"), Graphic::kStencilNotEqual);
    EXPECT_NE(drawn, Graphic::DefaultMaterial()) << "a copy";
    EXPECT_EQ(Graphic::DefaultMaterial()->GetFloat("_StencilComp"), 8) << "the shared material is untouched";
    // The pointers are compared, not the contents: a new copy for each request would create a
    // material every frame.
    EXPECT_EQ(image->materialForRendering(), drawn) << "made once, not every frame";

    auto custom = std::make_shared<Material>(MaterialShading::Unlit);
    custom->color = Color::red();
    // Assigning a material has to drop the cached copy, or the image would go on drawing with the
    // one made from the default.
    image->SetMaterial(custom);
    drawn = image->materialForRendering();
    EXPECT_NE(drawn, custom);
    EXPECT_EQ(drawn->color, Color::red()) << "a copy of the image's own material";
    EXPECT_EQ(drawn->GetFloat("_StencilComp"), Graphic::kStencilNotEqual);
    // The caller's material stays as it was given, so it can be shared with images that are not
    // inverted.
    EXPECT_FALSE(custom->HasProperty("_StencilComp"));
}

TEST_F(Widgets, TheDebugLogReplacesFrameLinesEachFrameInDynamicMode) {
    for (bool dynamic : {true, false}) {
        SCOPED_TRACE(dynamic);
        RectTransform* rt = Rect("Debug", {0, 0, 400, 400});
        auto* debug = rt->gameObject()->AddComponent<DebugText>();
        // On the second pass the first pass's log still exists, so the newest one has to take over
        // Instance.
        EXPECT_EQ(DebugText::Instance.get(), debug);
        debug->_dynamicMode = dynamic;
        debug->_textField = rt->gameObject()->AddComponent<Text>();
        Engine::Step();
        debug->Log("fps 60", true);
        debug->Log("pos 1", true);
        EXPECT_EQ(debug->_textField->text(), "fps 60\npos 1\n");
        // A new frame alone clears nothing. The old lines go when the first frame line of the new
        // frame arrives, so the field does not blink empty in a frame that logs nothing.
        Engine::Step();
        EXPECT_EQ(debug->_textField->text(), "fps 60\npos 1\n") << "the field keeps the last lines";
        // In dynamic mode this replaces the two lines of the earlier frame; otherwise it is added
        // below them.
        debug->Log("fps 59", true);
        EXPECT_EQ(debug->_textField->text(), dynamic ? "fps 59\n" : "fps 60\npos 1\nfps 59\n");
        // A line logged without the frame flag is added below in both modes, and does not remove
        // the frame line written just before it.
        debug->Log("saved", false);
        EXPECT_EQ(debug->_textField->text(), dynamic ? "fps 59\nsaved\n" : "fps 60\npos 1\nfps 59\nsaved\n");
    }
}

}  // namespace widgettest
