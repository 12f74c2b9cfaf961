#pragma once

#include <chrono>
#include <string_view>

namespace engine {

/// What the engine asks of the machine that it runs on.
class Platform {
public:
    virtual ~Platform() = default;

    virtual std::chrono::system_clock::time_point now() const { return std::chrono::system_clock::now(); }
    virtual void openUrl(std::string_view url) = 0;
    virtual void showMessageBox(std::string_view message, std::string_view title) = 0;
    virtual void log(std::string_view line) = 0;
};

} // namespace engine
