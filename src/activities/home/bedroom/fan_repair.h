#pragma once

#include "activities/common/rubbing.h"
#include "activities/home/bedroom/bedroom.h"

namespace game {

/// The ceiling fan, between the third and the fourth tool: its switch goes off, the fan is tapped, and in a close-up
/// it is wiped clean and its three loose wires are plugged back in. Switched on again, it spins.
class FanRepair {
public:
    /// `onSpinning` is called when the mended fan is switched on.
    FanRepair(Bedroom& room, std::function<void()> onSpinning);

    /// The third tool is done: the switch is marked.
    void begin();

    void press(Vec2 finger);
    void drag(Vec2 finger);
    void release();

private:
    struct Popup {
        Node* layer;
        std::array<Sprite*, 3> wires;
        std::array<Sprite*, 3> handles;
        std::array<Sprite*, 3> sockets;
        Sprite* dust;
        Sprite* cloth;
        ParticleSystem* sparks;
    };

    void pressSwitch();
    void pressFan();
    void Create_Fan_Popup();
    void CallHandInciation();
    void wipe();
    void pickWire(Vec2 finger);
    void connect(std::size_t wire);

    Bedroom& room_;
    std::function<void()> onSpinning_;
    Sprite* fan_;
    Sprite* fanDust_;
    Sprite* fanWire_;
    Sprite* switch_;
    bool switchedOff_ = false;

    std::optional<Popup> popup_;
    bool wiped_ = false;
    bool clothHeld_ = false;
    std::optional<std::size_t> heldWire_;
    int handMoves_ = 0;
    ClothWear wear_{20};
    KeptSound sparkSound_; ///< so that the crackle cannot outlive the room
};

} // namespace game
