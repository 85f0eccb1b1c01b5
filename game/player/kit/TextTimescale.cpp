#include "game/player/kit/TextTimescale.h"

#include <fmt/format.h>

#include "engine/core/Time.h"

namespace Vellorin::Skelvane::Interface {

ENGINE_REGISTER(TextTimescale, "Vellorin.Skelvane.Interface.TextTimescale") {}

void TextTimescale::Tick() {
    // The shortest form that reads back the same value: "1", "0.5", "0.25".
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "Timescale : {}", engine::Time::timeScale());
    SetText(std::string_view(text.data(), text.size()));
}

}  // namespace Vellorin::Skelvane::Interface
