#pragma once
// The nicknames over the NPCs' heads: the lines of a text asset, one name per line. Lines are split at
// line feeds only and not trimmed, so a file with carriage-return line ends keeps the carriage return at
// the end of its names; a drawn line that is blank yields "Anonymous".

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/npc/human/TextAsset.h"

class NicknamesManager : public engine::Behaviour {
    ENGINE_CLASS(NicknamesManager, engine::Behaviour)

  public:
    static constexpr const char* kAnonymous = "Anonymous";

    // The latest manager created.
    static engine::Ref<NicknamesManager> Instance;

    // Content.
    engine::Ref<TextAsset> _namesAsset;

    // A uniformly drawn line; "Anonymous" for a blank one, and while there are no names at all.
    std::string GetRandomNickname() const;

    const std::vector<std::string>& Names() const { return _namesArray; }

    // The non-empty runs of text between line feeds, untrimmed.
    static std::vector<std::string> SplitNames(const std::string& text);

  protected:
    void Awake() override;

  private:
    std::string _namesText;
    std::vector<std::string> _namesArray;
};
