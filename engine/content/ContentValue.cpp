/*
 * Turns JSON text into a ContentValue tree. ParseContent hands the text to nlohmann's SAX parser,
 * whose events drive Builder: scalars go straight to Put, while a container waits on a stack from
 * Open to Close and is then put into its parent. A value with no open container around it becomes
 * the caller's root. A failed parse leaves the root null and gives back a message.
 */
#include "engine/content/ContentValue.h"

#include <nlohmann/json.hpp>

namespace engine {

ContentValue ContentValue::MakeBool(bool b) {
    ContentValue v;
    v.kind_ = Kind::Bool;
    v.bool_ = b;
    return v;
}
// The value is held as a double either way, so integers beyond 2^53 can be rounded. The flag
// records how the number was written: 3 counts as an integer, 3.0 does not.
ContentValue ContentValue::MakeNumber(double d, bool isInteger) {
    ContentValue v;
    v.kind_ = Kind::Number;
    v.number_ = d;
    v.integer_ = isInteger;
    return v;
}
ContentValue ContentValue::MakeString(std::string s) {
    ContentValue v;
    v.kind_ = Kind::String;
    v.string_ = std::move(s);
    return v;
}
ContentValue ContentValue::MakeArray() {
    ContentValue v;
    v.kind_ = Kind::Array;
    return v;
}
ContentValue ContentValue::MakeObject() {
    ContentValue v;
    v.kind_ = Kind::Object;
    return v;
}

// The pointer aims into members_, so a later Set that adds a key can leave it dangling.
const ContentValue* ContentValue::Find(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    for (const auto& [k, v] : members_)
        if (k == key) return &v;
    return nullptr;
}

// A repeated key takes the new value but keeps its first position: {"a":1,"b":2,"a":3} ends as
// a=3, b=2.
void ContentValue::Set(std::string key, ContentValue v) {
    for (auto& [k, old] : members_)
        if (k == key) {
            old = std::move(v);
            return;
        }
    members_.emplace_back(std::move(key), std::move(v));
}

const char* ContentValue::KindName(Kind k) {
    switch (k) {
        case Kind::Null: return "null";
        case Kind::Bool: return "a boolean";
        case Kind::Number: return "a number";
        case Kind::String: return "a string";
        case Kind::Array: return "a list";
        case Kind::Object: return "an object";
    }
    return "?";
}

namespace {

// Builds the tree straight from the parser's events, so object keys keep their file order.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(ContentValue& root) : root_(root) {}
    std::string error;

    bool null() override { return Put(ContentValue()); }
    bool boolean(bool b) override { return Put(ContentValue::MakeBool(b)); }
    bool number_integer(number_integer_t i) override { return Put(ContentValue::MakeNumber(double(i), true)); }
    bool number_unsigned(number_unsigned_t u) override { return Put(ContentValue::MakeNumber(double(u), true)); }
    bool number_float(number_float_t d, const string_t&) override { return Put(ContentValue::MakeNumber(d, false)); }
    bool string(string_t& s) override { return Put(ContentValue::MakeString(s)); }
    bool binary(binary_t&) override { return Put(ContentValue()); }
    bool start_object(std::size_t) override { return Open(ContentValue::MakeObject()); }
    bool key(string_t& k) override {
        keys_.back() = k;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(ContentValue::MakeArray()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        error = ex.what();
        (void)position;
        return false;
    }

private:
    bool Put(ContentValue v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return true;
        }
        ContentValue& top = stack_.back();
        if (top.isArray())
            top.Append(std::move(v));
        else
            top.Set(keys_.back(), std::move(v));
        return true;
    }
    // Each open container gets a key slot, arrays too, so keys_ and stack_ stay the same depth.
    bool Open(ContentValue v) {
        stack_.push_back(std::move(v));
        keys_.emplace_back();
        return true;
    }
    // The key slot must go before Put, so that keys_.back() is the parent's again. For
    // {"a":{"b":1}} the keys are "a","b" while the inner object is open; popping "b" leaves "a",
    // under which it is stored.
    bool Close() {
        ContentValue v = std::move(stack_.back());
        stack_.pop_back();
        keys_.pop_back();
        return Put(std::move(v));
    }

    ContentValue& root_;
    std::vector<ContentValue> stack_;
    std::vector<std::string> keys_;
};

}  // namespace

bool ParseContent(std::string_view text, ContentValue& out, std::string& error) {
    out = ContentValue();
    Builder builder(out);
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok) {
        error = builder.error.empty() ? "not valid JSON" : builder.error;
        // nlohmann's messages start with "[json.exception.parse_error.101] "; keep the readable part.
        auto pos = error.find("] ");
        if (error.rfind("[json.exception", 0) == 0 && pos != std::string::npos) error = error.substr(pos + 2);
        // Text such as "{} x" fills the root before the parser meets the stray x, so it has to be
        // cleared again here.
        out = ContentValue();
    }
    return ok;
}

}  // namespace engine
