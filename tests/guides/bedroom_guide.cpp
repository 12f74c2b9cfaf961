#include "activities/home/bed_room_clean.h"
#include "support/player.h"

namespace game {
namespace {

/// Where a carried piece of litter is over the bin's arrow; pieces ride 80 above the finger.
constexpr Vec2 kOverTheBin{212, 190};
/// A lamp part rides this far above the finger.
constexpr Vec2 kPartLift{0, 115};
/// The popup cloth wipes this far above the finger.
constexpr Vec2 kClothReach{0, 80};
constexpr std::array<Vec2, 3> kWireHandles{{{561, 595}, {550, 552}, {654, 549}}};
constexpr std::array<Vec2, 3> kSockets{{{475, 560}, {473, 479}, {554, 480}}};
constexpr Vec2 kLampSwitch{525, 490};
constexpr Vec2 kFanSwitch{592, 530};

/// What each tool cleans, and how far its working end is from the finger.
struct ToolJob {
    const char* dirt;
    Vec2 reach;
    int doneAt; ///< the opacity of a cleaned spot
};

constexpr std::array<ToolJob, 7> kToolJobs{{
    {"bedroom_waterdust.png", {0, -120}, 0},
    {"bedroom_floordust.png", {0, -120}, 0},
    {"bedroom_dust4_?.png", {0, -120}, 0},
    {"bedroom_dust5_?.png", {-115, -60}, 0},
    {"bedroom_dust7_?.png", {0, 140}, 0},
    {"bedroom_Water_Drop_?.png", {-35, 40}, 255},
    {"bedroom_Water_Drop_?.png", {-35, 40}, 0},
}};

bool isOnTheStage(const Node* node) {
    return node->parent() == &Player::stage();
}

Sprite* at(std::string_view picture, Vec2 place) {
    for (Sprite* sprite : Player::findAll(picture)) {
        if (sprite->position() == place) {
            return sprite;
        }
    }
    return nullptr;
}

bool binLitter(Player& player) {
    for (Sprite* piece : Player::allSeen("bedroom_dust1_?.png")) {
        if (isOnTheStage(piece) && !piece->busy()) {
            player.drag(piece, kOverTheBin);
            player.wait(0.8);
            return true;
        }
    }
    return false;
}

bool rebuildLamp(Player& player) {
    for (Sprite* part : Player::allSeen("popup_lamp_thumb_?.png")) {
        if (part->parent()->busy() || part->busy()) {
            return true; // the popup is still arriving, or the part is on its way home
        }
        const std::string outline = "popup_lamp_sh_" + part->picture().substr(part->picture().rfind('_') + 1);
        player.drag(part, Player::centreOf(Player::find(outline)) - kPartLift);
        player.wait(0.8);
        return true;
    }
    return false;
}

bool mendFan(Player& player) {
    Sprite* dust = Player::seen("popup_fan_Fan_2.png");
    if (dust && dust->busy()) {
        return true; // it is still fading in
    }
    // The cloth takes a grubbier picture every so many rubs, and a toddler may have let go of it halfway.
    if (Sprite* cloth = dust ? Player::offered("bedroom_sidetool7*.png") : nullptr) {
        player.rub(cloth, Player::centreOf(dust) - kClothReach, [dust] { return dust->opacity() == 0; });
        return true;
    }
    if (Player::seen("popup_fan_Fan_1.png")) {
        for (std::size_t k = 0; k < kSockets.size(); ++k) {
            if (Player::offered(numbered("popup_fan_Wire_%d_1.png", static_cast<int>(k) + 1))) {
                player.drag(kWireHandles.at(k), kSockets.at(k));
                return true;
            }
        }
    }
    return false;
}

bool clean(Player& player) {
    for (std::size_t n = 0; n < kToolJobs.size(); ++n) {
        Sprite* tool = nullptr;
        for (Sprite* each : Player::allSeen("bedroom_sidetool" + std::to_string(n + 1) + "*.png")) {
            if (isOnTheStage(each) && isAvailable(each)) {
                tool = each;
            }
        }
        if (!tool) {
            continue;
        }
        const ToolJob& job = kToolJobs.at(n);
        for (Sprite* dirt : Player::findAll(job.dirt)) {
            if (dirt->opacity() != job.doneAt && !isParked(dirt)) {
                player.rub(tool, dirt->position() - job.reach,
                           [dirt, &job] { return dirt->opacity() == job.doneAt || isParked(dirt); });
                return true;
            }
        }
    }
    return false;
}

void flipSwitches(Player& player) {
    const Sprite* lamp = Player::find("bedroom_Lamp_*.png");
    const Sprite* lampSwitch = at("bedroom_lampSwitch_*.png", kLampSwitch);
    const bool firstToolWaits = std::ranges::any_of(Player::findAll("bedroom_sidetool1*.png"), [](const Sprite* tool) {
        return isAvailable(tool) && tool->x() < 0;
    });
    if (lamp->picture() == "bedroom_Lamp_Damege.png") {
        player.tap(lampSwitch->picture() == "bedroom_lampSwitch_On.png" ? lampSwitch : lamp);
    } else if (lamp->picture() == "bedroom_Lamp_Off.png" && firstToolWaits) {
        player.tap(lampSwitch);
    } else if (const Sprite* fanSwitch = at("bedroom_lampSwitch_*.png", kFanSwitch); isAvailable(fanSwitch)) {
        player.tap(fanSwitch);
    } else if (const Sprite* fan = Player::offered("bedroom_fan_ani*.png")) {
        player.tap(fan);
    } else {
        return;
    }
    player.wait(1);
}

void nextStep(Player& player) {
    if (binLitter(player) || rebuildLamp(player) || mendFan(player) || clean(player)) {
        return;
    }
    if (Player::allSeen("bedroom_dust1_?.png").empty() || !Player::seen("bedroom_dustbin.png")) {
        flipSwitches(player);
    }
}

const Guide kGuide{typeid(BedRoomClean), nextStep};

} // namespace
} // namespace game
