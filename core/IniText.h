#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace prismela {

// One "key=value" line of a settings file, with the group it sits in and
// its line number, so that a warning can point the administrator at it.
struct IniEntry {
    std::string group;  // "General" for the keys above the first group
    std::string key;
    std::string value;
    int line = 0;
};

// A line that is neither a group, nor a key and its value, nor a comment.
struct IniFault {
    int line = 0;
    std::string text;
};

struct IniText {
    std::vector<IniEntry> entries;  // in the file's order
    std::vector<IniFault> faults;
};

// Reads the text of an INI file: "[Group]" lines, "key = value" lines (the
// spaces around both trimmed), comments from '#' or ';' at the start of a
// line, blank lines. Values are taken as written: no quotes, no escapes.
// Lines may end in LF or CR LF.
IniText parseIni(std::string_view text);

}  // namespace prismela
