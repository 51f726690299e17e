// The one failure of the baker: a message for whoever runs the build, naming what is missing.
#pragma once

#include <stdexcept>
#include <string>

namespace tally::bake {

class BakeError : public std::runtime_error {
public:
    explicit BakeError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace tally::bake
