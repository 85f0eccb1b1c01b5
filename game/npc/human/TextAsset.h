#pragma once
// A plain text file of the content ("*.txt"), loaded on first reference: {"asset": "texts/Names.txt"}.

#include <memory>
#include <string>

#include "engine/core/ScriptableObject.h"

class TextAsset final : public engine::Asset {
    ENGINE_CLASS(TextAsset, engine::Asset)

  public:
    static std::unique_ptr<TextAsset> Create(std::string text);

    const std::string& text() const { return _text; }

  private:
    std::string _text;
};
