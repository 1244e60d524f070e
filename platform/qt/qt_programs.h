#pragma once

#include "platform/services.h"

namespace platform::qt {

// Starts programs as processes of their own, never through a shell.
class QtPrograms : public Programs {
public:
    bool isOrdinaryFile(const std::string& path) override;
    bool start(const std::string& path) override;
};

} // namespace platform::qt
