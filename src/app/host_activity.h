#pragma once

#include <string_view>

namespace game {

/// What the game asks of the program that hosts it.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    virtual bool NetworkisConnected() = 0;
    virtual void QuitGame(int code) = 0;
    virtual void ShareGameLink(std::string_view address) = 0;
};

} // namespace game
