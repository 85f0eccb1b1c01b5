// Cross-promotion: reading the downloaded links file and bundle, the loader and manager against a local
// server (broken, unreachable and unsafe downloads included), the view and the parallax sweep.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/core/ui/OpenUrlButton.h"
#include "game/services/crosspromo/CrosspromoLoader.h"
#include "game/services/crosspromo/CrosspromoManager.h"
#include "game/services/crosspromo/CrosspromoResponseData.h"
#include "game/services/crosspromo/CrosspromoView.h"
#include "game/services/crosspromo/Parallacs.h"
#include "tests/engine/io/support/LocalHttpServer.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;
using engine::test::LocalHttpServer;
using Reply = LocalHttpServer::Reply;

namespace {

// Makes a real PNG in memory so that the image decoder is put to work. Each byte of the RGBA
// pixels is 200, so only the size tells two pictures apart.
std::string MakePng(int w, int h) {
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4, 200);
    std::string out;
    // The callback gets the address of the output string as its context and appends the bytes
    // there, because the library frees its buffer afterwards. The last argument is the length of a
    // row in bytes, four per pixel.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

// Steps frames until `done`; the wall-clock limit only keeps a broken download from hanging the run.
bool StepUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // The condition is tested before the first step, so one that already holds costs no frame.
    // Callers must check the result, since a timeout only returns false.
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        Engine::Step();
    }
    return true;
}

TEST(CrosspromoLinksFile, ReadsBundlesAndRefusesAnythingElseWithItsPlace) {
    struct Row {
        const char* text;
        int bundles;        // -1: refused
        const char* error;  // part of the reason
    };
    // Missing or null Bundles count as an empty list, and unknown fields are ignored, but a value
    // of the wrong type refuses the whole file. The reason gives the path with indexes from zero,
    // so a bad second link in the first bundle reads Bundles[0].ImageLinks[1].
    const Row rows[] = {
        {R"({"Bundles": [{"ID": "a", "AppLink": "https://x/app", "ImageLinks": ["https://x/1.png", "https://x/2.png"]},
                         {"ID": "b"}]})",
         2, ""},
        {R"({})", 0, ""},
        {R"({"Bundles": null, "Extra": 5})", 0, ""},
        {"not json", -1, "line 1"},
        {"", -1, ""},
        {R"([{"ID": "a"}])", -1, "expected an object, found an array"},
        {R"({"Bundles": {"ID": "a"}})", -1, "Bundles: expected an array"},
        {R"({"Bundles": [7]})", -1, "Bundles[0]: expected an object"},
        {R"({"Bundles": [{"ID": 3}]})", -1, "Bundles[0].ID"},
        {R"({"Bundles": [{"AppLink": ["x"]}]})", -1, "Bundles[0].AppLink"},
        {R"({"Bundles": [{"ImageLinks": "https://x/1.png"}]})", -1,
         "Bundles[0].ImageLinks: expected an array"},
        {R"({"Bundles": [{"ImageLinks": ["https://x/1.png", 2]}]})", -1, "Bundles[0].ImageLinks[1]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::string error;
        auto data = CrosspromoResponseData::Parse(row.text, error);
        // A refused text must give no data at all, and the reason only has to contain the expected
        // part, so the rest of its wording may change freely.
        if (row.bundles < 0) {
            EXPECT_FALSE(data);
            EXPECT_NE(error.find(row.error), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(data) << error;
        EXPECT_EQ(int(data->Bundles.size()), row.bundles);
    }
    std::string error;
    // Parses the first row again to look at its contents. The second bundle has only an ID, and
    // its missing ImageLinks must come out as an empty list.
    auto data = CrosspromoResponseData::Parse(rows[0].text, error);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Bundles[0].AppLink, "https://x/app");
    EXPECT_EQ(data->Bundles[0].ImageLinks, (std::vector<std::string>{"https://x/1.png", "https://x/2.png"}));
    EXPECT_TRUE(data->Bundles[1].ImageLinks.empty());
}

// Runs the loader and manager against a server on this machine and counts the manager's
// announcements in a member, so a test can tell one from two.
class CrosspromoOnline : public ::testing::Test {
  protected:
    CrosspromoLoader* MakeLoader(const std::string& link) {
        GameObject* go = GameObject::Create("Loader");
        // The object stays inactive while the component is added, so the link is already set when
        // the loader becomes active and starts its request.
        go->SetActive(false);
        auto* loader = go->AddComponent<CrosspromoLoader>();
        loader->StorageLink = link;
        go->SetActive(true);
        return loader;
    }
    // Sets the JSON but fetches nothing; that waits for OnRemoteConfigFetched. The subscription is
    // made first, so no announcement is missed. Copies made through this helper share the same
    // counter.
    CrosspromoManager* MakeManager(const std::string& json) {
        auto* manager = GameObject::Create("Manager")->AddComponent<CrosspromoManager>();
        manager->SetBundleJson(json);
        manager->BundleReadyEvent.Subscribe([this] { ++ready; });
        return manager;
    }
    // Writes a single bundle object, without the Bundles list that wraps it in the links file.
    // Links a and b become "a", "b" inside ImageLinks, and an empty vector gives an empty array.
    // Nothing is escaped, so links must not contain quotes.
    std::string Bundle(const std::vector<std::string>& images, const std::string& app = "https://store/app") {
        std::string list;
        for (const std::string& i : images)
            list += (list.empty() ? "\"" : ", \"") + i + "\"";
        return R"({"ID": "promo", "AppLink": ")" + app + R"(", "ImageLinks": [)" + list + "]}";
    }
    // Steps until no download is outstanding (every request to the server answered, plus a few frames).
    void Settle(size_t requests) {
        ASSERT_TRUE(StepUntil([&] { return server.requests().size() >= requests; }));
        Engine::Steps(30);
    }

    // Lives as long as the test and keeps its list of requests when the engine is reset, so tests
    // that loop over rows compare counts and not totals.
    LocalHttpServer server;
    int ready = 0;
};

TEST_F(CrosspromoOnline, LoaderAnnouncesTheLinksFileOnceAndReportsBrokenOrMissingOnes) {
    struct Row {
        const char* what;
        Reply reply;
        bool loaded;
        LogLevel level;
        const char* log;
    };
    // Broken text is an error because the server did answer, while a failed request is only logged
    // as information.
    const Row rows[] = {
        {"a good file", Reply::Body(200, R"({"Bundles": [{"ID": "a"}]})"), true, LogLevel::Info,
         "Crosspromo data loaded."},
        {"text that is not the file", Reply::Body(200, "<html>hello</html>"), false, LogLevel::Error,
         "Response is broken."},
        {"a server error", Reply::Body(500, "oops"), false, LogLevel::Info, "network error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Removes the loader of the row before. Otherwise it would still be the first copy, and
        // the new one would remove itself.
        ResetEngineForTests();
        server.Route("/links.txt", row.reply);
        // Earlier rows have already added requests, so the check below uses the difference.
        const size_t before = server.requests().size();
        LogCapture logs;
        int loaded = 0;
        CrosspromoLoader* loader = MakeLoader(server.Url("/links.txt"));
        // Subscribing after the loader has started is in time, because no frame has been stepped
        // yet. The copy made below gets no subscriber.
        loader->DataLoadedEvent.Subscribe([&](const CrosspromoResponseData& d) {
            ++loaded;
            EXPECT_EQ(d.Bundles.at(0).ID, "a");
        });
        MakeLoader(server.Url("/links.txt"));  // a second copy removes itself and fetches nothing
        ASSERT_TRUE(StepUntil([&] { return logs.Has(row.level, row.log); }));
        // Leaves time for a second announcement, a retry or a request by the copy to show up
        // before the counts are checked.
        Engine::Steps(10);
        EXPECT_EQ(loaded, row.loaded ? 1 : 0);
        EXPECT_EQ(server.requests().size() - before, 1u) << "one request per run, no retry";
        EXPECT_EQ(CrosspromoLoader::Instance.get(), loader);
        EXPECT_EQ(FindObjectsByType<CrosspromoLoader>().size(), 1u);
    }
}

TEST_F(CrosspromoOnline, LoaderLogsANetworkErrorForAnUnreachableHost) {
    LogCapture logs;
    // Nothing listens on this port, so the connection itself fails, unlike the 500 reply above,
    // where a server answers.
    MakeLoader("http://127.0.0.1:" + std::to_string(engine::test::UnusedLocalPort()) + "/links.txt");
    EXPECT_TRUE(StepUntil([&] { return logs.Has(LogLevel::Info, "network error"); }));
    EXPECT_EQ(logs.Count(LogLevel::Error), 0);
}

TEST_F(CrosspromoOnline, ManagerTurnsEveryImageIntoACentredSpriteAndAnnouncesOnce) {
    // The two pictures differ in size, 4 by 2 and 3 by 3, so a sprite cut to the wrong texture's
    // size is noticed.
    server.Route("/a.png", Reply::Body(200, MakePng(4, 2), "image/png"));
    server.Route("/b.png", Reply::Body(200, MakePng(3, 3), "image/png"));
    LogCapture logs;
    CrosspromoManager* manager = MakeManager(Bundle({server.Url("/a.png"), server.Url("/b.png")}));
    manager->OnRemoteConfigFetched();
    EXPECT_TRUE(logs.Has(LogLevel::Info, "Raw json: \n {\"ID\": \"promo\""));
    EXPECT_TRUE(logs.Has(LogLevel::Info, "Crosspromo bundle is converted."));
    // The call only begins the downloads, so the manager cannot be ready before a frame has run.
    // Code that needs the images has to wait for the event or ask IsReady.
    EXPECT_FALSE(manager->IsReady()) << "downloads finish in a later frame";
    ASSERT_TRUE(StepUntil([&] { return manager->IsReady(); }));
    // A few more frames, so that a second announcement would be counted.
    Engine::Steps(5);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(manager->AppLink(), "https://store/app");
    const std::vector<Sprite*> images = manager->CrosspromoImages();
    ASSERT_EQ(images.size(), 2u);
    // Adding up the pixels, 4 * 2 + 3 * 3 = 17, proves that both pictures are there without
    // relying on the order in which the downloads finish.
    int pixels = 0;
    for (Sprite* s : images) {
        EXPECT_EQ(s->pivot(), Vector2(0.5f, 0.5f));
        EXPECT_EQ(s->rect().width, float(s->texture()->width())) << "the whole texture";
        EXPECT_EQ(s->rect().height, float(s->texture()->height()));
        pixels += s->texture()->width() * s->texture()->height();
    }
    EXPECT_EQ(pixels, 8 + 9);
}

TEST_F(CrosspromoOnline, ABadImageLeavesTheBundleUnannouncedWithoutACrash) {
    struct Row {
        const char* what;
        std::string link;  // the second image; "/x" paths are served
        Reply reply;
    };
    // The rows fail at different points: the request, the decoding, the size limit and the kind of
    // link. The last two never use their reply, because those links do not lead to the server.
    const Row rows[] = {
        {"missing on the server", "/x", Reply::Body(404, "no")},
        {"not a picture", "/x", Reply::Body(200, "GIF89a but not really", "image/gif")},
        {"a picture too large for the caps", "/x", Reply::Body(200, MakePng(9000, 1), "image/png")},
        {"a local file", "file:///etc/passwd", Reply::Body(200, "")},
        {"a script", "javascript:alert(1)", Reply::Body(200, "")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ResetEngineForTests();
        // The counter belongs to the fixture and survives the engine reset, so it is cleared by
        // hand for each row.
        ready = 0;
        server.Route("/a.png", Reply::Body(200, MakePng(2, 2), "image/png"));
        server.Route("/x", row.reply);
        // The server's address is known only at run time, so the table holds the path and the full
        // link is made here.
        const std::string second = row.link == "/x" ? server.Url("/x") : row.link;
        LogCapture logs;
        CrosspromoManager* manager = MakeManager(Bundle({server.Url("/a.png"), second}));
        manager->OnRemoteConfigFetched();
        // Waits until the good picture has arrived and three information lines are logged. The raw
        // JSON and the conversion account for two, so the third is awaited for the failed picture.
        ASSERT_TRUE(StepUntil(
            [&] { return manager->CrosspromoImages().size() == 1 && logs.Count(LogLevel::Info) >= 3; }));
        Engine::Steps(30);
        // One sprite out of two links is not enough. The bundle stays unready, although the good
        // image remains in the list.
        EXPECT_FALSE(manager->IsReady());
        EXPECT_EQ(ready, 0);
        EXPECT_EQ(logs.Count(LogLevel::Error), 0) << "a failed image is information, not an error";
    }
}

TEST_F(CrosspromoOnline, BundleTextThatIsNotABundleKeepsThePreviousOneAndFetchesNothing) {
    server.Route("/a.png", Reply::Body(200, MakePng(2, 2), "image/png"));
    // An empty text is reported as a missing bundle. The word null used next is valid JSON but
    // holds no bundle either, so it ends in the same error and brings the count to two.
    CrosspromoManager* manager = MakeManager("");
    LogCapture logs;
    manager->OnRemoteConfigFetched();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "Crosspromo bundle is null."));
    manager->SetBundleJson("null");
    manager->OnRemoteConfigFetched();
    EXPECT_EQ(logs.Count(LogLevel::Error), 2);

    // Now a good bundle goes in, to be the previous one that the broken texts must not replace.
    manager->SetBundleJson(Bundle({server.Url("/a.png")}));
    manager->OnRemoteConfigFetched();
    ASSERT_TRUE(StepUntil([&] { return manager->IsReady(); }));
    // Drops the two errors and the conversion message so far, so the checks below see only what
    // the broken texts cause.
    logs.Clear();
    // Three ways to fail: JSON cut short, a link that is a number, and an array where an object
    // belongs.
    for (const char* broken : {"{\"ID\": ", R"({"ImageLinks": [1]})", "[1, 2]"}) {
        manager->SetBundleJson(broken);
        manager->OnRemoteConfigFetched();
    }
    // Gives an unwanted download time to reach the server before the requests are counted.
    Engine::Steps(30);
    EXPECT_EQ(logs.Count(LogLevel::Error), 3);
    EXPECT_FALSE(logs.Has(LogLevel::Info, "Crosspromo bundle is converted."));
    // One request in the whole test, made for the good bundle.
    EXPECT_EQ(server.requests().size(), 1u) << "the previous bundle's images are not fetched again";
    EXPECT_EQ(manager->CrosspromoImages().size(), 1u);
    EXPECT_EQ(manager->AppLink(), "https://store/app");
    EXPECT_EQ(ready, 1);
}

TEST_F(CrosspromoOnline, ABundleWithoutImagesIsNeverAnnounced) {
    // With no links there is no download whose end could complete the bundle, so the manager must
    // not take an empty list for a finished one.
    CrosspromoManager* manager = MakeManager(Bundle({}));
    manager->OnRemoteConfigFetched();
    Engine::Steps(5);
    EXPECT_FALSE(manager->IsReady());
    EXPECT_EQ(ready, 0);
}

TEST_F(CrosspromoOnline, TheFirstManagerSurvivesAndLaterCopiesRemoveThemselves) {
    CrosspromoManager* first = MakeManager("");
    // Held as a Ref because the object is destroyed during the next step; the Ref then turns
    // false, while a plain pointer would dangle.
    Ref<CrosspromoManager> second = MakeManager("");
    Engine::Step();
    EXPECT_EQ(CrosspromoManager::Instance.get(), first);
    EXPECT_FALSE(second);
}

// A view with two image widgets (inactive until shown), a button and two parallax layers.
class CrosspromoViewTest : public CrosspromoOnline {
  protected:
    // Loads a small menu scene in which objects refer to each other by id. The component that
    // shows the view sits on Promo, beside the hidden View and not inside it, so it can run while
    // View is inactive. The parallax component is on View itself.
    void MakeView(bool active = true) {
        testsupport::AddContent(
            "scenes/Menu.scene.json",
            R"({"name": "Menu", "objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}], "children": [
          {"id": "view", "name": "View", "active": false, "components": [{"type": "RectTransform"},
             {"type": "Parallacs", "id": "par", "_baseSpeed": 100, "_layerSpeedRatio": 0.5, "_periodSec": 1,
              "_layers": [{"ref": "l0"}, {"ref": "l1"}]}],
           "children": [
             {"id": "l0", "name": "Layer0", "components": [{"type": "RectTransform", "anchoredPosition": [10, 0]}]},
             {"id": "l1", "name": "Layer1", "components": [{"type": "RectTransform", "anchoredPosition": [20, 5]}]},
             {"id": "i0", "name": "Image0", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image", "id": "img0"}]},
             {"id": "i1", "name": "Image1", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image", "id": "img1"}]},
             {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "OpenUrlButton", "id": "btn"}]}]},
          {"name": "Promo", "active": )" +
                std::string(active ? "true" : "false") +
                R"(, "components": [{"type": "CrosspromoView",
             "_view": {"ref": "view"}, "_parallacs": {"ref": "par"}, "_openUrlButton": {"ref": "btn"},
             "_images": [{"ref": "img0"}, {"ref": "img1"}]}]}]}]})");
        testsupport::LoadScene("Menu");
        // One frame for the components of the loaded scene to start and, if a manager is ready, to
        // show the view.
        Engine::Step();
    }
    // Serves the given number of pictures, each one pixel wider than the last, and makes a manager
    // for them. It returns before the downloads finish, so callers still have to wait for IsReady.
    // With fetch false the JSON is set but nothing is requested.
    CrosspromoManager* ReadyManager(int images, bool fetch = true) {
        std::vector<std::string> links;
        for (int i = 0; i < images; ++i) {
            server.Route("/" + std::to_string(i) + ".png", Reply::Body(200, MakePng(i + 1, 1), "image/png"));
            links.push_back(server.Url("/" + std::to_string(i) + ".png"));
        }
        CrosspromoManager* manager = MakeManager(Bundle(links));
        if (fetch) manager->OnRemoteConfigFetched();
        return manager;
    }
    // Below the always-active canvas, so hidden objects are found too.
    static GameObject* Find(const std::string& path) {
        // The scene must be loaded first, since the canvas is used without a check. A path that
        // leads nowhere gives null.
        Transform* t = GameObject::Find("Canvas")->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(CrosspromoViewTest, ShowsAtOnceWhenTheManagerIsAlreadyReady) {
    CrosspromoManager* manager = ReadyManager(3);
    // The announcement is over before the view exists, so the view cannot rely on the event alone
    // and has to ask the manager when it starts.
    ASSERT_TRUE(StepUntil([&] { return manager->IsReady(); }));
    MakeView();
    GameObject* view = Find("View");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->activeSelf());
    EXPECT_EQ(view->transform()->Find("Button")->GetComponent<OpenUrlButton>()->_url, "https://store/app");
    // Three sprites, two widgets: the third is not shown.
    for (int i = 0; i < 2; ++i) {
        // Sprites are matched to widgets by position, and the widget holds the manager's own
        // sprite, not a copy.
        GameObject* image = view->transform()->Find("Image" + std::to_string(i))->gameObject();
        EXPECT_TRUE(image->activeSelf());
        EXPECT_EQ(image->GetComponent<UIImage>()->sprite.get(), manager->CrosspromoImages()[size_t(i)]);
    }
}

TEST_F(CrosspromoViewTest, ShowsWhenTheBundleArrivesAfterTheViewStarted) {
    // The manager exists when the view starts but has no images yet, so here the view has to learn
    // of them from the event.
    CrosspromoManager* manager = ReadyManager(1, false);
    MakeView();
    GameObject* view = Find("View");
    manager->OnRemoteConfigFetched();
    // Asking for the images must not show the view. It stays hidden until they have been
    // downloaded.
    EXPECT_FALSE(view->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return manager->IsReady(); }));
    // No extra frame is stepped after the manager turns ready, so the view must appear in that
    // same frame.
    EXPECT_TRUE(view->activeSelf());
    EXPECT_TRUE(view->transform()->Find("Image0")->gameObject()->activeSelf());
    EXPECT_FALSE(view->transform()->Find("Image1")->gameObject()->activeSelf()) << "no sprite for it";
}

TEST_F(CrosspromoViewTest, WithoutAManagerTheViewStaysHidden) {
    MakeView();
    // With no manager in the scene the view component must get through its start and several
    // frames without one.
    Engine::Steps(3);
    EXPECT_FALSE(Find("View")->activeSelf());
}

TEST_F(CrosspromoViewTest, ParallaxSweepsRightThenLeftThenSnapsBack) {
    MakeView();
    auto* parallacs = Find("View")->GetComponent<Parallacs>();
    auto* l0 = static_cast<RectTransform*>(Find("View/Layer0")->transform());
    auto* l1 = static_cast<RectTransform*>(Find("View/Layer1")->transform());
    // From a base of 100 and a ratio of 0.5, each layer adds 50 more: 100 + 50 = 150 for the first
    // and 100 + 2 * 50 = 200 for the second.
    EXPECT_FLOAT_EQ(parallacs->LayerSpeed(0), 150);
    EXPECT_FLOAT_EQ(parallacs->LayerSpeed(1), 200);

    // There is no manager to show the view, so the test activates it and starts the sweep itself.
    Find("View")->SetActive(true);
    parallacs->StartAnimation();  // moves once at once, then once per frame
    Engine::Steps(29);            // 30 moves of 1/60 s: half a sweep to the right
    // Positions count from where the scene put each layer: 10 + 75 = 85 for the first and 20 + 100
    // = 120 for the second after half a second.
    EXPECT_NEAR(l0->anchoredPosition.x, 10 + 150 * 0.5f, 0.01f);
    EXPECT_NEAR(l1->anchoredPosition.x, 20 + 200 * 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(l1->anchoredPosition.y, 5) << "only sideways";

    // Follows the layer until it moves left for the first time, keeping the largest position seen.
    // The cap of 150 frames only stops the loop if the layer never turns.
    float furthest = l0->anchoredPosition.x;
    for (int i = 0; i < 150 && l0->anchoredPosition.x >= furthest; ++i) {
        furthest = l0->anchoredPosition.x;
        Engine::Step();
    }
    // The first layer covers 150 / 60 = 2.5 units in a frame, so the tolerance of 3 allows for
    // turning one frame early or late.
    EXPECT_NEAR(furthest, 10 + 150, 3.0f) << "a whole second to the right, then back";
    // Moved by something else on the way back: the end of the cycle puts it where it started.
    l1->SetAnchoredPosition({500, 5});
    // The same search the other way: it ends on the first frame in which the first layer moves
    // right again, which is when a new cycle has begun.
    float nearest = l0->anchoredPosition.x;
    for (int i = 0; i < 150 && l0->anchoredPosition.x <= nearest; ++i) {
        nearest = l0->anchoredPosition.x;
        Engine::Step();
    }
    EXPECT_NEAR(nearest, 10, 3.0f);
    // The second layer moves 200 / 60, about 3.3 units, in a frame, so 10 allows for up to three
    // frames of the new sweep. Being beyond 20 shows that it has already set off again.
    EXPECT_NEAR(l1->anchoredPosition.x, 20, 10.0f) << "snapped back, and off to the right again";
    EXPECT_GT(l1->anchoredPosition.x, 20);
}

TEST(CrosspromoParallax, WithoutAPositivePeriodRefusesToStart) {
    // The template's only layer is its own object, so any movement would show in the position
    // checked at the end.
    testsupport::AddContent("templates/Zero.template.json",
                            R"({"name": "Zero", "components": [{"type": "RectTransform"},
                                {"type": "Parallacs", "_baseSpeed": 10, "_periodSec": 0, "_layers": [{"ref": "self"}]}],
                                "id": "self"})");
    LogCapture logs;
    auto* parallacs =
        Instantiate(testsupport::Template("templates/Zero.template.json"))->GetComponent<Parallacs>();
    parallacs->StartAnimation();  // would never yield
    EXPECT_TRUE(logs.Has(LogLevel::Error, "_periodSec is 0; it must be greater than 0"));
    // Steps on after the refusal to show that nothing was left running that could still move the
    // layer.
    Engine::Steps(2);
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(parallacs->transform())->anchoredPosition.x, 0);
}

}  // namespace
