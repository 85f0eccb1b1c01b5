#pragma once
// One list of lines that test components write to, and the lines joined by blanks for comparing with a
// table's expected text. Test files clear it from their reset hook.

#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

inline std::string Joined() {
    std::string s;
    for (const auto& l : Log())
        s += (s.empty() ? "" : " ") + l;
    return s;
}

}  // namespace testsupport
