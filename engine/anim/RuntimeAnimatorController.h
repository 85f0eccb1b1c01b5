#pragma once
// An animator controller file ("*.controller.json", format in AnimationJson.h) as a content asset, which
// Animator components refer to as {"asset": path}. State clips given by path are found through the
// content database, so clips shared by several controllers are loaded once. A state's behaviours may be
// given by type name or as an object with "type" and the behaviour's fields:
//   "behaviours": ["BoltBehaviour", {"type": "PlaySoundBehaviour", "clip": {"asset": "audio/bolt.wav"}}]
// Every problem is reported with the file, the JSON path and what is wrong, and the asset then fails to
// load (the content referring to it reports that).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

class RuntimeAnimatorController : public Asset {
    ENGINE_CLASS(RuntimeAnimatorController, Asset)

  public:
    ~RuntimeAnimatorController() override;

    // Wraps a controller built in code (tests, tools): behaviours get their default field values, and an
    // unknown behaviour type is logged and left out.
    static std::unique_ptr<RuntimeAnimatorController> Create(
        std::shared_ptr<const AnimatorController> controller);
    // Reads a controller file's text; on failure returns null and sets `error` to every problem found.
    static std::unique_ptr<RuntimeAnimatorController> Load(std::string_view text, const std::string& file,
                                                           std::string& error);

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // The behaviour as the content configured it (null when its type was unknown); each animator copies it.
    const StateMachineBehaviour* BehaviourPrototype(int layer, int state, int index) const;

  private:
    RuntimeAnimatorController() = default;
    using Prototypes = std::vector<std::unique_ptr<StateMachineBehaviour>>;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<std::vector<Prototypes>> prototypes_;  // [layer][state][behaviour]
};

}  // namespace engine
