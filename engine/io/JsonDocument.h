#pragma once
// Reading JSON that comes from outside the game. JsonDocument::Parse never throws; JsonValue walks the
// tree remembering its path, and the typed getters report a wrong type or a missing key as an error that
// names the path, returning the default in its place.
//
//   auto doc = JsonDocument::Parse(reply.text());
//   if (!doc) { Debug::LogError("links file: {}", doc.error().ToString()); return; }
//   JsonValue bundles = doc->root()["Bundles"];
//   for (size_t i = 0; i < bundles.size(); ++i) {
//       auto link = GetString(bundles[i], "AppLink", "");
//       ...
//
// nlohmann-json stays in JsonDocument.cpp; raw() hands the node to the few files that include it.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonResult.h"

namespace engine {

class JsonValue {
  public:
    enum class Kind { Missing, Null, Bool, Integer, Number, String, Array, Object };

    JsonValue() = default;
    JsonValue(const nlohmann::json* node, std::string path) : node_(node), path_(std::move(path)) {}

    Kind kind() const;
    // "a string", "an object", "nothing" (missing) ... for messages.
    static const char* KindName(Kind kind);
    const std::string& path() const { return path_; }

    bool isMissing() const { return node_ == nullptr; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isString() const { return kind() == Kind::String; }

    // A member or item; missing (with the path it would have) when absent or when this is not an
    // object or array.
    JsonValue operator[](std::string_view key) const;
    JsonValue operator[](size_t index) const;
    // Items of an array or members of an object; 0 otherwise.
    size_t size() const;
    // Member names of an object, sorted; empty otherwise.
    std::vector<std::string> keys() const;

    JsonResult<bool> AsBool() const;
    JsonResult<int> AsInt() const;        // an integral number within the int range
    JsonResult<int64_t> AsInt64() const;  // an integral number within the int64 range
    JsonResult<double> AsDouble() const;  // any number
    JsonResult<float> AsFloat() const;    // a number within the float range
    JsonResult<std::string> AsString() const;

    // The same value as error text: "Bundles[0].ID: expected a string, found a number".
    JsonError Error(std::string message) const { return {path_, std::move(message)}; }

    const nlohmann::json* raw() const { return node_; }

  private:
    JsonError WrongKind(const char* expected) const;

    const nlohmann::json* node_ = nullptr;
    std::string path_;
};

class JsonDocument {
  public:
    JsonDocument();
    ~JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;

    // Deepest nesting of arrays and objects accepted (deeper text is refused before parsing).
    static constexpr int kMaxDepth = 256;

    // The error names the line and column.
    static JsonResult<JsonDocument> Parse(std::string_view text);

    JsonValue root() const;

  private:
    std::unique_ptr<nlohmann::json> root_;
};

// Required members: missing is an error.
JsonResult<bool> GetBool(const JsonValue& object, std::string_view key);
JsonResult<int> GetInt(const JsonValue& object, std::string_view key);
JsonResult<int64_t> GetInt64(const JsonValue& object, std::string_view key);
JsonResult<double> GetDouble(const JsonValue& object, std::string_view key);
JsonResult<float> GetFloat(const JsonValue& object, std::string_view key);
JsonResult<std::string> GetString(const JsonValue& object, std::string_view key);

// Optional members: missing or null gives the default; a wrong type is an error (with the default as the
// value); so is `object` not being an object.
JsonResult<bool> GetBool(const JsonValue& object, std::string_view key, bool defaultValue);
JsonResult<int> GetInt(const JsonValue& object, std::string_view key, int defaultValue);
JsonResult<int64_t> GetInt64(const JsonValue& object, std::string_view key, int64_t defaultValue);
JsonResult<double> GetDouble(const JsonValue& object, std::string_view key, double defaultValue);
JsonResult<float> GetFloat(const JsonValue& object, std::string_view key, float defaultValue);
JsonResult<std::string> GetString(const JsonValue& object, std::string_view key, std::string defaultValue);

}  // namespace engine
