#pragma once

#include <stdexcept>
#include <string>

// The one error the control layer raises: a grid move outside the grid, a file that cannot be
// opened, a text that is not a number. Handlers let it escape; the application's guard shows it.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& message) : std::runtime_error(message) {}
};
