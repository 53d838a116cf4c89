/*
 * Reads settings text in one pass, carrying the current group from line to line. A line it can't
 * read is noted as a fault and reading goes on; a repeated key is kept each time, leaving the
 * choice to the caller.
 */
#include "core/IniText.h"

namespace prismela {

namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

IniText parseIni(std::string_view text)
{
    IniText read;
    std::string group = "General";
    int number = 0;
    while (!text.empty() || number == 0) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // A last line without a line feed leaves nothing, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        // "[]" is too short to name a group and ends up among the faults.
        if (line.front() == '[' && line.back() == ']' && line.size() > 2) {
            group = std::string(trimmed(line.substr(1, line.size() - 2)));
            continue;
        }
        // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c".
        const std::size_t equals = line.find('=');
        const std::string_view key = equals == std::string_view::npos ? std::string_view() : trimmed(line.substr(0, equals));
        if (key.empty()) {
            read.faults.push_back({number, std::string(line)});
            continue;
        }
        read.entries.push_back({group, std::string(key), std::string(trimmed(line.substr(equals + 1))), number});
    }
    return read;
}

}  // namespace prismela
