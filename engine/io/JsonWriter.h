#pragma once
// Builds JSON text in one pass, without a tree: analytics lines, cache files, reports.
// Strings are escaped and any invalid UTF-8 is replaced by U+FFFD, so the output always parses.
//
//   JsonWriter w;
//   w.BeginObject().Member("event", name).Key("params").BeginArray() ... .EndArray().EndObject();
//   file << w.str() << '\n';

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonWriter {
  public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);

    JsonWriter& String(std::string_view value);
    JsonWriter& Int(int64_t value);
    JsonWriter& Double(double value);  // written with a decimal point; NaN and infinities become null
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    JsonWriter& Member(std::string_view key, std::string_view value) { return Key(key).String(value); }
    JsonWriter& Member(std::string_view key, const char* value) { return Key(key).String(value); }
    JsonWriter& Member(std::string_view key, int64_t value) { return Key(key).Int(value); }
    JsonWriter& Member(std::string_view key, int value) { return Key(key).Int(value); }
    JsonWriter& Member(std::string_view key, double value) { return Key(key).Double(value); }
    JsonWriter& Member(std::string_view key, bool value) { return Key(key).Bool(value); }

    const std::string& str() const { return out_; }
    void Clear();

    // Appends `text` as a quoted JSON string.
    static void AppendQuoted(std::string& out, std::string_view text);

  private:
    void BeforeValue();

    std::string out_;
    std::vector<bool> hasItems_;  // one entry per open object or array
    bool afterKey_ = false;
};

}  // namespace engine
