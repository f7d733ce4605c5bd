#pragma once
// Messages for the user. The engine and the input model only report them; the window shows a
// message box titled "Orbex" (stop icon for Error, exclamation for Warning, none for Plain) and the
// command line prints them.

#include <string>
#include <utility>
#include <vector>

namespace orbex {

enum class MessageLevel { Error, Warning, Plain };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Show(MessageLevel level, const std::string& text) = 0;
};

// Keeps every message in the order shown; used by the command line and by tests.
class MessageLog final : public MessageSink {
public:
    struct Entry {
        MessageLevel level;
        std::string text;
        bool operator==(const Entry&) const = default;
    };
    void Show(MessageLevel level, const std::string& text) override { entries.push_back({level, text}); }
    std::vector<Entry> entries;
};

inline constexpr const char* kMaxDeflectionWarning =
    "Maximum deflection violates Calculation assumptions,  See GENERAL ASSUMPTIONS under Help";

}  // namespace orbex
