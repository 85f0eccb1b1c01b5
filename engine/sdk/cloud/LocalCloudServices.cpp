/*
 * Carries out cloud start-up and sign-in locally, fetches the remote configuration over HTTP and
 * hands the resulting values to listeners. State sits in a shared Core; posted steps and the fetch
 * reply hold it weakly, so they are dropped once the service object is gone. The order is
 * InitializeServices, SignInAnonymously, then FetchConfigs: sign-in fails before start-up, and a
 * fetch before sign-in reports the cache or no values. A good reply and a fallback both end in
 * Deliver, which stores the values and then calls the listeners.
 */
#include "engine/sdk/cloud/LocalCloudServices.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/io/InternetReachability.h"
#include "engine/io/IoSystem.h"
#include "engine/log/Debug.h"
#include "engine/sdk/common/PostLater.h"

namespace engine::sdk {
namespace {

// An empty file still counts as read and gives an empty string, so callers judge the content
// themselves: the cache parser rejects it, and sign-in makes a new id.
bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

// Writes through a temporary file and a rename, so a crash leaves the old file or the new one whole.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string& error) {
    std::filesystem::path temp = path;
    // The suffix is appended to the full name, so the temporary file sits in the same folder and
    // the rename stays within one file system.
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename, since Windows normally refuses to
        // rename a file that is still open. The flush comes before the check so that a late write
        // error, such as a full disk, is noticed while the old file is still in place.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
        out.flush();
        if (!out) {
            error = fmt::format("cannot write {}", temp.string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = fmt::format("cannot replace {} ({})", path.string(), ec.message());
        return false;
    }
    return true;
}

// Three 32-bit draws, each padded to eight hex digits, after the five characters of "anon-" give
// 29 characters. That must stay within the length and alphabet IsPlausiblePlayerId accepts, or the
// next sign-in would discard the stored id.
std::string NewPlayerId() {
    std::random_device rd;
    std::uniform_int_distribution<uint32_t> d;
    return fmt::format("anon-{:08x}{:08x}{:08x}", d(rd), d(rd), d(rd));
}

// Checks an id read from disk, which later goes out as the X-Player-Id header: spaces, line breaks
// and capitals are refused, and so is "abc-1" with its five characters.
bool IsPlausiblePlayerId(std::string_view id) {
    if (id.size() < 8 || id.size() > 64) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-')) return false;
    return true;
}

}  // namespace

struct LocalCloudServices::Core {
    CloudSettings settings;
    bool initializing = false;
    bool initialized = false;
    bool signedIn = false;
    std::string playerId;
    RemoteConfigValues config;
    std::map<int, FetchCompleted> listeners;
    int nextListener = 1;
    std::weak_ptr<Core> self;

    std::filesystem::path CachePath() const { return settings.dataFolder / kCacheFile; }

    // Stores the values first, so a listener that calls config() sees what it was handed. A
    // listener added during the round waits for the next delivery, and one that another listener
    // removes during it is still called this time.
    void Deliver(RemoteConfigValues values) {
        config = std::move(values);
        auto copy = listeners;  // a listener may remove itself
        for (auto& [id, fn] : copy)
            Invoke(fn, config);
    }

    // The cache, or no values when there is none or it cannot be read.
    RemoteConfigValues CachedOrDefault() {
        RemoteConfigValues out;
        std::string text;
        if (!ReadFile(CachePath(), text)) return out;
        auto parsed = ParseRemoteConfigReply(text);
        if (!parsed) {
            Debug::LogError(
                "Remote configuration: the cache {} is unreadable ({}); it is ignored and replaced by "
                "the next good fetch",
                CachePath().string(), parsed.error().ToString());
            return out;
        }
        out = std::move(parsed).value();
        out.SetOrigin(ConfigOrigin::Cached);
        return out;
    }

    // The cache file is read afresh on each failure, so the values can come from a fetch made in
    // an earlier run. The file itself is not rewritten here.
    void Fallback(const std::string& reason) {
        RemoteConfigValues values = CachedOrDefault();
        Debug::LogWarning("Remote configuration: {}; using {} values", reason,
                          ConfigOriginName(values.origin()));
        Deliver(std::move(values));
    }

    void OnReply(HttpRequest& r) {
        if (!r.ok()) {
            Fallback(fmt::format("fetch failed: {}", r.error()));
            return;
        }
        std::vector<std::string> warnings;
        auto parsed = ParseRemoteConfigReply(r.text(), &warnings);
        if (!parsed) {
            Fallback(fmt::format("the reply from {} is not usable ({})", r.url(), parsed.error().ToString()));
            return;
        }
        for (const std::string& w : warnings)
            Debug::LogWarning("Remote configuration: {}", w);
        RemoteConfigValues values = std::move(parsed).value();
        values.SetOrigin(ConfigOrigin::Remote);
        std::string error;
        std::error_code ec;
        // An error here is not reported on its own: without the folder the write below fails, and
        // that is logged.
        std::filesystem::create_directories(settings.dataFolder, ec);
        // Serialising must come before Deliver, which is given the values by move. A failed write
        // costs only the cache; listeners still get the fetched values.
        if (!WriteFileAtomically(CachePath(), SerializeRemoteConfig(values), error))
            Debug::LogWarning("Remote configuration: the values are not cached ({})", error);
        Deliver(std::move(values));
    }
};

LocalCloudServices::LocalCloudServices(CloudSettings settings) : core_(std::make_shared<Core>()) {
    EnsureIoSystem();
    core_->self = core_;
    core_->settings = std::move(settings);
}

LocalCloudServices::~LocalCloudServices() = default;

std::shared_ptr<CloudTask> LocalCloudServices::CheckInternetConnection() {
    auto task = std::make_shared<CloudTask>();
    // The callback holds the task and not Core, so this answer does not depend on the service
    // object still existing.
    InternetReachability::Check()->OnCompleted([task](AsyncOperation& op) {
        const bool online = static_cast<ReachabilityCheck&>(op).reachable();
        task->Finish(online, online ? "" : "no internet connection");
    });
    return task;
}

std::shared_ptr<CloudTask> LocalCloudServices::InitializeServices() {
    auto task = std::make_shared<CloudTask>();
    core_->initializing = true;
    PostLater(core_, [task](Core& c) {
        c.initializing = false;
        c.initialized = true;
        task->Finish(true);
    });
    return task;
}

bool LocalCloudServices::isInitialized() const {
    return core_->initialized;
}
bool LocalCloudServices::isSignedIn() const {
    return core_->signedIn;
}
const std::string& LocalCloudServices::playerId() const {
    return core_->playerId;
}

std::shared_ptr<CloudTask> LocalCloudServices::SignInAnonymously() {
    auto task = std::make_shared<CloudTask>();
    PostLater(core_, [task](Core& c) {
        // Tested when the posted step runs, not at the call, so a start-up that completes in
        // between is enough.
        if (!c.initialized) {
            task->Finish(false, "the cloud services are not initialised");
            return;
        }
        const std::filesystem::path file = c.settings.dataFolder / kPlayerFile;
        std::string id;
        if (ReadFile(file, id)) {
            // The id is stored with a trailing newline, and IsPlausiblePlayerId refuses line
            // breaks, so without this trim each sign-in would replace the stored player with a new
            // one.
            while (!id.empty() && (id.back() == '\n' || id.back() == '\r'))
                id.pop_back();
            if (!IsPlausiblePlayerId(id)) {
                Debug::LogWarning("Cloud: {} does not hold a player id; a new anonymous player is made",
                                  file.string());
                id.clear();
            }
        }
        if (id.empty()) {
            id = NewPlayerId();
            std::string error;
            std::error_code ec;
            std::filesystem::create_directories(c.settings.dataFolder, ec);
            if (!WriteFileAtomically(file, id + "\n", error))
                Debug::LogWarning("Cloud: the anonymous player id is kept for this session only ({})", error);
        }
        c.playerId = std::move(id);
        c.signedIn = true;
        task->Finish(true);
    });
    return task;
}

int LocalCloudServices::AddFetchCompleted(FetchCompleted callback) {
    // Ids start at 1 and are not reused, so removing an id twice does nothing the second time.
    const int id = core_->nextListener++;
    core_->listeners.emplace(id, std::move(callback));
    return id;
}

void LocalCloudServices::RemoveFetchCompleted(int id) {
    core_->listeners.erase(id);
}

void LocalCloudServices::FetchConfigs() {
    Core& c = *core_;
    std::string reason;
    // The address is tested first, so with neither an address nor a sign-in the log names only the
    // address.
    if (c.settings.remoteConfigUrl.empty())
        reason = fmt::format("no address is set ({} or the {} preference)", CloudSettings::kUrlVariable,
                             CloudSettings::kUrlPreference);
    else if (!c.signedIn)
        reason = "not signed in";
    if (!reason.empty()) {
        // Posted rather than called directly, so that listeners do not run inside FetchConfigs.
        PostLater(core_, [reason](Core& core) { core.Fallback(reason); });
        return;
    }
    HttpHeaders headers = {{"Accept", "application/json"}, {"X-Player-Id", c.playerId}};
    std::weak_ptr<Core> weak = core_;
    HttpRequest::Get(
        c.settings.remoteConfigUrl, std::move(headers),
        [weak](HttpRequest& r) {
            // A reply that arrives after the service is destroyed finds no Core and is ignored.
            // Capturing a shared pointer instead would keep Core alive and call listeners whose
            // owners may be gone.
            if (auto core = weak.lock()) core->OnReply(r);
        },
        c.settings.http);
}

const RemoteConfigValues& LocalCloudServices::config() const {
    return core_->config;
}

}  // namespace engine::sdk
