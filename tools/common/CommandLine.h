#pragma once

// Reading a tool's command line: flags, and options that take the next
// argument as their value. An unknown option, or one with its value missing
// or refused, makes the whole command line wrong.

#include <charconv>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace tools {

// A whole decimal number, nothing before or after it.
template <typename Number>
bool ParseNumber(std::string_view text, Number& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

// The value named `text` in `names`.
template <typename Value, std::size_t N>
std::optional<Value> Named(std::string_view text, const std::pair<std::string_view, Value> (&names)[N])
{
    for (const auto& [name, value] : names) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

class CommandLine {
public:
    CommandLine& Flag(std::string_view name, std::function<void()> set)
    {
        flags_.emplace(name, std::move(set));
        return *this;
    }
    // `read` takes the option's value and tells whether it is a good one.
    CommandLine& Option(std::string_view name, std::function<bool(std::string_view)> read)
    {
        options_.emplace(name, std::move(read));
        return *this;
    }

    bool Parse(int argc, char** argv) const
    {
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[i];
            if (const auto flag = flags_.find(arg); flag != flags_.end()) {
                flag->second();
            } else if (const auto option = options_.find(arg); option != options_.end() && i + 1 < argc) {
                if (!option->second(argv[++i])) {
                    return false;
                }
            } else {
                return false;
            }
        }
        return true;
    }

private:
    std::map<std::string_view, std::function<void()>> flags_;
    std::map<std::string_view, std::function<bool(std::string_view)>> options_;
};

}  // namespace tools
