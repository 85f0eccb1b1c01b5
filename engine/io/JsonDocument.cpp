/*
 * Parses JSON text into a tree and reads typed values out of it, turning failures into JsonError
 * results. Parse checks the nesting depth and then builds the tree the document owns; root()
 * starts a walk in which operator[] hands out light values holding a node pointer and its path. A
 * failed step gives a missing value instead of stopping the walk, so the problem surfaces in the
 * final conversion, with the full path. The free getters join one lookup and one conversion, with
 * or without a default. Values point into the tree, so the document must outlive them.
 */
#include "engine/io/JsonDocument.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Json = nlohmann::json;

// The root's path is empty, so its members get no leading dot: "" and "a" give "a", then "a" and
// "b" give "a.b". Dots inside a key are not escaped, as the path serves messages and not lookups.
std::string ChildPath(const std::string& parent, std::string_view key) {
    return parent.empty() ? std::string(key) : fmt::format("{}.{}", parent, key);
}

// Deepest nesting in the text, ignoring brackets inside strings; stops counting past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash hides exactly one following character, so an escaped quote leaves the
            // string open, while the quote after an escaped backslash closes it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // With a limit of 256 the 257th open level returns 257 at once, which Parse refuses; a
            // depth of exactly 256 passes.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}

// The library's message without its "[json.exception.parse_error.101] " prefix.
std::string Clean(const char* what) {
    std::string_view s(what);
    if (s.starts_with("[json.exception.")) {
        const size_t end = s.find("] ");
        if (end != std::string_view::npos) s.remove_prefix(end + 2);
    }
    return std::string(s);
}

}  // namespace

JsonValue::Kind JsonValue::kind() const {
    if (!node_) return Kind::Missing;
    switch (node_->type()) {
        case Json::value_t::null:
            return Kind::Null;
        case Json::value_t::boolean:
            return Kind::Bool;
        // The parser stores non-negative whole numbers as unsigned and negative ones as signed;
        // both count as Integer. A literal with a point or exponent, such as 3.0, is a float and
        // so a Number, although AsInt64 still accepts it.
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return Kind::Integer;
        case Json::value_t::number_float:
            return Kind::Number;
        case Json::value_t::string:
            return Kind::String;
        case Json::value_t::array:
            return Kind::Array;
        case Json::value_t::object:
            return Kind::Object;
        default:
            return Kind::Null;  // binary values and discarded results never come from Parse
    }
}

const char* JsonValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::Missing:
            return "nothing";
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "a boolean";
        case Kind::Integer:
            return "an integer";
        case Kind::Number:
            return "a number";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "an array";
        case Kind::Object:
            return "an object";
    }
    return "?";
}

JsonError JsonValue::WrongKind(const char* expected) const {
    if (!node_) return Error(fmt::format("missing; expected {}", expected));
    return Error(fmt::format("expected {}, found {}", expected, KindName(kind())));
}

// The extended path is kept even when the lookup fails, so chained lookups need no check between
// steps: if the root has no member "a", then root()["a"]["b"] is missing at "a.b".
JsonValue JsonValue::operator[](std::string_view key) const {
    std::string path = ChildPath(path_, key);
    if (!node_ || !node_->is_object()) return JsonValue(nullptr, std::move(path));
    auto it = node_->find(key);
    return JsonValue(it == node_->end() ? nullptr : &*it, std::move(path));
}

JsonValue JsonValue::operator[](size_t index) const {
    std::string path = fmt::format("{}[{}]", path_, index);
    // The index must be tested here because the library's const operator[] does no bounds check on
    // arrays.
    if (!node_ || !node_->is_array() || index >= node_->size()) return JsonValue(nullptr, std::move(path));
    return JsonValue(&(*node_)[index], std::move(path));
}

size_t JsonValue::size() const {
    // The library gives size 1 for a string, number or boolean, so without this test a loop over
    // size() would run once on a scalar.
    if (!node_ || !(node_->is_array() || node_->is_object())) return 0;
    return node_->size();
}

std::vector<std::string> JsonValue::keys() const {
    std::vector<std::string> out;
    if (!node_ || !node_->is_object()) return out;
    out.reserve(node_->size());
    for (auto it = node_->begin(); it != node_->end(); ++it)
        out.push_back(it.key());
    return out;
}

JsonResult<bool> JsonValue::AsBool() const {
    if (kind() != Kind::Bool) return WrongKind("a boolean");
    return node_->get<bool>();
}

JsonResult<int64_t> JsonValue::AsInt64() const {
    switch (kind()) {
        case Kind::Integer:
            if (node_->is_number_unsigned()) {
                const uint64_t u = node_->get<uint64_t>();
                // A larger unsigned value would turn negative in the conversion:
                // 9223372036854775807 passes, 9223372036854775808 is refused.
                if (u > uint64_t(std::numeric_limits<int64_t>::max()))
                    return Error(fmt::format("{} is too large for a 64-bit integer", u));
                return int64_t(u);
            }
            return node_->get<int64_t>();
        case Kind::Number: {
            // A float counts as an integer when nothing is lost: 3.0 and 1e3 read as 3 and 1000,
            // while 3.5 is an error. The range test has to come before the cast, since casting an
            // out-of-range double is undefined. -2^63 is exactly a double, so the lower bound is
            // inclusive.
            const double d = node_->get<double>();
            // 2^63 is the first double beyond the int64 range.
            if (std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
                return Error(fmt::format("expected an integer, found {}", d));
            return int64_t(d);
        }
        default:
            return WrongKind("an integer");
    }
}

// Narrows the answer of AsInt64, so 3.0 is accepted here too. On failure the result holds 0 beside
// the error.
JsonResult<int> JsonValue::AsInt() const {
    auto v = AsInt64();
    if (!v) return v.error();
    if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return Error(fmt::format("{} is outside the int range", *v));
    return int(*v);
}

// Integers are accepted as well; beyond 2^53 in magnitude they may be rounded to a nearby double.
JsonResult<double> JsonValue::AsDouble() const {
    if (kind() != Kind::Integer && kind() != Kind::Number) return WrongKind("a number");
    return node_->get<double>();
}

JsonResult<float> JsonValue::AsFloat() const {
    auto v = AsDouble();
    if (!v) return v.error();
    // 1e39 is an error, while a value inside the range, such as 0.1, is rounded to a float without
    // notice.
    if (std::abs(*v) > double(std::numeric_limits<float>::max()))
        return Error(fmt::format("{} is outside the float range", *v));
    return float(*v);
}

JsonResult<std::string> JsonValue::AsString() const {
    if (kind() != Kind::String) return WrongKind("a string");
    return node_->get<std::string>();
}

// These are defined here because destroying the unique_ptr needs the complete json type, which the
// header only forward-declares. A default document has no tree, so its root() is missing; a failed
// Parse returns such a document beside the error.
JsonDocument::JsonDocument() = default;
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

JsonResult<JsonDocument> JsonDocument::Parse(std::string_view text) {
    if (NestingDepth(text, kMaxDepth) > kMaxDepth)
        return JsonError{"", fmt::format("nested deeper than {} levels", kMaxDepth)};
    JsonDocument doc;
    try {
        doc.root_ = std::make_unique<Json>(Json::parse(text.begin(), text.end()));
    } catch (const Json::exception& e) {
        return JsonError{"", Clean(e.what())};
    }
    return doc;
}

JsonValue JsonDocument::root() const {
    return JsonValue(root_.get(), "");
}

namespace {

// Shared body of the getters without a default; `read` points to one of the As... members. An
// absent key needs no test of its own, because converting the missing value reports it. An
// explicit null is an error too.
template <class T, class Read>
JsonResult<T> Required(const JsonValue& object, std::string_view key, Read read) {
    if (!object.isObject())
        return {
            object.Error(fmt::format("expected an object, found {}", JsonValue::KindName(object.kind())))};
    return (object[key].*read)();
}

template <class T, class Read>
JsonResult<T> Optional(const JsonValue& object, std::string_view key, T fallback, Read read) {
    if (!object.isObject())
        return {object.Error(fmt::format("expected an object, found {}", JsonValue::KindName(object.kind()))),
                std::move(fallback)};
    JsonValue v = object[key];
    if (v.isMissing() || v.isNull()) return fallback;
    JsonResult<T> r = (v.*read)();
    // The failed conversion carries an empty T, not the caller's default, so the result is
    // rebuilt. With a default of 5, the string "x" read as an int gives an error and 5, while null
    // gives 5 and no error.
    if (!r) return {r.error(), std::move(fallback)};
    return r;
}

}  // namespace

JsonResult<bool> GetBool(const JsonValue& o, std::string_view k) {
    return Required<bool>(o, k, &JsonValue::AsBool);
}
JsonResult<int> GetInt(const JsonValue& o, std::string_view k) {
    return Required<int>(o, k, &JsonValue::AsInt);
}
JsonResult<int64_t> GetInt64(const JsonValue& o, std::string_view k) {
    return Required<int64_t>(o, k, &JsonValue::AsInt64);
}
JsonResult<double> GetDouble(const JsonValue& o, std::string_view k) {
    return Required<double>(o, k, &JsonValue::AsDouble);
}
JsonResult<float> GetFloat(const JsonValue& o, std::string_view k) {
    return Required<float>(o, k, &JsonValue::AsFloat);
}
JsonResult<std::string> GetString(const JsonValue& o, std::string_view k) {
    return Required<std::string>(o, k, &JsonValue::AsString);
}

// The third argument selects the tolerant overloads; it is also the value returned beside an
// error.
JsonResult<bool> GetBool(const JsonValue& o, std::string_view k, bool d) {
    return Optional<bool>(o, k, d, &JsonValue::AsBool);
}
JsonResult<int> GetInt(const JsonValue& o, std::string_view k, int d) {
    return Optional<int>(o, k, d, &JsonValue::AsInt);
}
JsonResult<int64_t> GetInt64(const JsonValue& o, std::string_view k, int64_t d) {
    return Optional<int64_t>(o, k, d, &JsonValue::AsInt64);
}
JsonResult<double> GetDouble(const JsonValue& o, std::string_view k, double d) {
    return Optional<double>(o, k, d, &JsonValue::AsDouble);
}
JsonResult<float> GetFloat(const JsonValue& o, std::string_view k, float d) {
    return Optional<float>(o, k, d, &JsonValue::AsFloat);
}
JsonResult<std::string> GetString(const JsonValue& o, std::string_view k, std::string d) {
    return Optional<std::string>(o, k, std::move(d), &JsonValue::AsString);
}

}  // namespace engine
