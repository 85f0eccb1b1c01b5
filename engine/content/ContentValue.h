#pragma once
// A parsed content file: a small JSON tree that keeps object keys in file order.
// Parsing happens in one place (ContentValue.cpp); everything else walks this tree, so the JSON library
// stays out of the many files that register fields.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ContentValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    ContentValue() = default;
    static ContentValue MakeBool(bool b);
    static ContentValue MakeNumber(double d, bool isInteger);
    static ContentValue MakeString(std::string s);
    static ContentValue MakeArray();
    static ContentValue MakeObject();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isInteger() const { return kind_ == Kind::Number && integer_; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    bool asBool() const { return bool_; }
    double asNumber() const { return number_; }
    const std::string& asString() const { return string_; }
    const std::vector<ContentValue>& items() const { return items_; }
    const std::vector<std::pair<std::string, ContentValue>>& members() const { return members_; }

    // Object member lookup; nullptr when absent or when this is not an object.
    const ContentValue* Find(std::string_view key) const;
    size_t size() const { return kind_ == Kind::Array ? items_.size() : members_.size(); }

    void Append(ContentValue v) { items_.push_back(std::move(v)); }
    void Set(std::string key, ContentValue v);

    // "a number", "a string", ... for error messages.
    static const char* KindName(Kind k);
    const char* kindName() const { return KindName(kind_); }

private:
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    bool integer_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<ContentValue> items_;
    std::vector<std::pair<std::string, ContentValue>> members_;
};

// Parses JSON text; on failure returns false and sets `error` to a message with the line and column.
bool ParseContent(std::string_view text, ContentValue& out, std::string& error);

}  // namespace engine
