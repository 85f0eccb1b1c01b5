/*
 * Plays the cloud services from a script held in a shared State, without network or files. The
 * setters store answers, the four asynchronous calls log their name at once and post a step, and
 * that step reads the script and finishes the task or calls the listeners. No order is enforced:
 * unlike LocalCloudServices, sign-in works without start-up and a fetch without sign-in. Steps
 * still waiting when the object is destroyed are dropped.
 */
#include "engine/sdk/cloud/ScriptedCloudServices.h"

#include "engine/io/IoSystem.h"
#include "engine/sdk/common/PostLater.h"

namespace engine::sdk {

struct ScriptedCloudServices::State {
    bool online = true;
    bool initOk = true;
    std::string initError;
    bool signInOk = true;
    std::string signInError;
    bool signedIn = false;
    std::string playerId;
    RemoteConfigValues answer;
    RemoteConfigValues config;
    std::map<int, FetchCompleted> listeners;
    int nextListener = 1;
    std::vector<std::string> calls;
};

ScriptedCloudServices::ScriptedCloudServices() : state_(std::make_shared<State>()) {
    EnsureIoSystem();
}

std::shared_ptr<CloudTask> ScriptedCloudServices::CheckInternetConnection() {
    state_->calls.push_back("CheckInternetConnection");
    auto task = std::make_shared<CloudTask>();
    // The script is read when the posted step runs, not at the call, so SetInternet(false)
    // straight after this call still changes the answer.
    PostLater(state_, [task](State& s) { task->Finish(s.online, s.online ? "" : "no internet connection"); });
    return task;
}

std::shared_ptr<CloudTask> ScriptedCloudServices::InitializeServices() {
    state_->calls.push_back("InitializeServices");
    auto task = std::make_shared<CloudTask>();
    // The error text is passed on as scripted, whatever the result; the setter's default argument
    // clears it.
    PostLater(state_, [task](State& s) { task->Finish(s.initOk, s.initError); });
    return task;
}

bool ScriptedCloudServices::isSignedIn() const {
    return state_->signedIn;
}

std::shared_ptr<CloudTask> ScriptedCloudServices::SignInAnonymously() {
    state_->calls.push_back("SignInAnonymously");
    auto task = std::make_shared<CloudTask>();
    PostLater(state_, [task](State& s) {
        // A scripted failure leaves an earlier sign-in and its player id as they were.
        if (s.signInOk) {
            s.signedIn = true;
            s.playerId = "anon-scripted";
        }
        task->Finish(s.signInOk, s.signInError);
    });
    return task;
}

const std::string& ScriptedCloudServices::playerId() const {
    return state_->playerId;
}

int ScriptedCloudServices::AddFetchCompleted(FetchCompleted callback) {
    const int id = state_->nextListener++;
    state_->listeners.emplace(id, std::move(callback));
    return id;
}

void ScriptedCloudServices::RemoveFetchCompleted(int id) {
    state_->listeners.erase(id);
}

void ScriptedCloudServices::FetchConfigs() {
    state_->calls.push_back("FetchConfigs");
    PostLater(state_, [](State& s) {
        // Copied rather than moved, so a second fetch delivers the same values again. Their origin
        // is the one the test gave them, or Default if it set none.
        s.config = s.answer;
        // Iterating a copy lets a listener add or remove listeners without invalidating this loop.
        auto copy = s.listeners;
        for (auto& [id, fn] : copy)
            Invoke(fn, s.config);
    });
}

const RemoteConfigValues& ScriptedCloudServices::config() const {
    return state_->config;
}

void ScriptedCloudServices::SetInternet(bool online) {
    state_->online = online;
}
void ScriptedCloudServices::SetInitializeAnswer(bool ok, std::string error) {
    state_->initOk = ok;
    state_->initError = std::move(error);
}
void ScriptedCloudServices::SetSignInAnswer(bool ok, std::string error) {
    state_->signInOk = ok;
    state_->signInError = std::move(error);
}
// Changes the flag alone: playerId() stays empty until a scripted sign-in succeeds.
void ScriptedCloudServices::SetSignedIn(bool signedIn) {
    state_->signedIn = signedIn;
}
void ScriptedCloudServices::SetFetchAnswer(RemoteConfigValues values) {
    state_->answer = std::move(values);
}
const std::vector<std::string>& ScriptedCloudServices::calls() const {
    return state_->calls;
}

}  // namespace engine::sdk
