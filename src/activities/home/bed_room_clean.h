#pragma once

#include "activities/common/litter.h"
#include "activities/home/bedroom/bedroom_tools.h"
#include "activities/home/bedroom/fan_repair.h"
#include "activities/home/bedroom/lamp_repair.h"

namespace game {

/// Level 2: the litter goes into the bin, the lamp is mended, three tools clean, the fan is mended, four more tools
/// clean. It has no clock and cannot be failed.
class BedRoomClean : public Activity {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<BedRoomClean>(); }
    BedRoomClean();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    /// The dirt that waits for the tools, drawn under the litter.
    struct Mess {
        explicit Mess(Activity& room);
        std::vector<Sprite*> litter;
        std::vector<Sprite*> fluff;
        std::vector<Sprite*> stains;
        std::vector<Sprite*> crumbs;
        std::vector<Sprite*> cobwebs;
        std::vector<Sprite*> drops;
        Sprite* dust = nullptr;
        Sprite* puddle = nullptr;
    };

    bool busy() const { return room_.locked() || litter_.inFlight(); }
    void onRoomTidy();

    Bedroom room_{*this};
    LampRepair lamp_{room_, [this] { tools_.bringIn(); }};
    Mess mess_{*this};
    FanRepair fan_{room_, [this] { tools_.bringIn(); }};
    Dustbin dustbin_;
    BedroomTools tools_;
    Sprite* arrow_;
    Litter litter_;
};

} // namespace game
