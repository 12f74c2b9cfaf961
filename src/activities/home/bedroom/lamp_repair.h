#pragma once

#include "activities/home/bedroom/bedroom.h"

namespace game {

/// The broken lamp: its wall switch goes off, the lamp is tapped and rebuilt from five parts in a close-up, and from
/// then on the switch lights it and puts it out.
class LampRepair {
public:
    enum class Stage { Waiting, SwitchOff, OpenUp, Rebuilding, Off, On };

    /// `onFirstLight` is called when the mended lamp is switched on for the first time.
    LampRepair(Bedroom& room, std::function<void()> onFirstLight);

    /// The room is tidy: the switch is marked.
    void begin();
    Stage stage() const { return stage_; }

    void press(Vec2 finger);
    void drag(Vec2 finger);
    void release();

private:
    struct Part {
        Sprite* outline;
        Sprite* fitted;
        Sprite* loose;
    };
    enum class Hand { Empty, Holding, Busy };

    void pressSwitch();
    void pressLamp();
    void Create_Lamp_Popup();
    void pickPart(Vec2 finger);
    void fit(std::size_t part);
    void settle(std::size_t part);
    void closePopup();
    Vec2 inPopup(Vec2 finger) const { return finger - popup_->position(); }

    Bedroom& room_;
    std::function<void()> onFirstLight_;
    Sprite* lamp_;
    Sprite* switch_;
    Stage stage_ = Stage::Waiting;
    bool everLit_ = false;

    Node* popup_ = nullptr;
    Sprite* dimmer_ = nullptr;
    std::vector<Part> parts_;
    std::optional<std::size_t> carried_;
    Hand hand_ = Hand::Empty;
    Vec2 home_;
    std::size_t fittedCount_ = 0;
};

} // namespace game
