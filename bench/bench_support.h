#pragma once

#include <string>

#include "engine/messages.h"

namespace orbex {

// The benchmarks time the computation, not the messages; a rejected plate is caught before timing.
class DropMessages final : public MessageSink {
public:
    void Show(MessageLevel, const std::string&) override {}
};

}  // namespace orbex
