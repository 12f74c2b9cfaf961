/*
 * Defines each tool as a set of pictures, a sound and a way of rubbing handed to CleaningTool,
 * plus the hooks where it differs. A tool with no sound interval hums in a loop while held; the
 * others repeat their sound while touching a spot.
 */
#include "activities/common/cleaning_tools.h"

namespace game {

SteamMop::SteamMop(const Room& room, Job job)
    : CleaningTool(room, {"bedroom_sidetool1.png", "steam machine.mp3", std::nullopt, true}, std::move(job)) {}

Action SteamMop::workingLoop() const {
    return forever(showPicture("bedroom_sidetool1_1.png"), wait(0.2), showPicture(kind_.picture), wait(0.2));
}

Broom::Broom(const Room& room, Job job)
    : CleaningTool(room, {"bedroom_sidetool2.png", "HV_towel.mp3", 0.8, true}, std::move(job)),
      puffs_(sprite_->addParticles("FloodDirtParticle.plist", {25, -30})) {
    puffs_->stop();
}

Action Broom::workingLoop() const {
    return sway("bedroom_sidetool2_1.png", "bedroom_sidetool2_2.png");
}

void Broom::onMoved(std::optional<std::size_t> spot) {
    if (!spot) {
        // Cuts the sweep short as soon as the broom leaves the dirt, not only on release.
        room_.sound.stop();
    }
}

Duster::Duster(const Room& room, Job job)
    : CleaningTool(room, {"bedroom_sidetool3.png", "HV_towel.mp3", 0.8, false}, std::move(job)) {}

Action Duster::workingLoop() const {
    return sway("bedroom_sidetool3_1.png", "bedroom_sidetool3_2.png");
}

void Duster::onMoved(std::optional<std::size_t> spot) {
    constexpr std::size_t kHighSpot = 1;
    sprite_->setRotation(spot == kHighSpot ? 45 : 0);
    if (spot == kHighSpot) {
        // The shift does not add up over moves, since drag first sets the proxy afresh from the
        // finger. The spot has been chosen by then.
        room_.proxy->setPosition(room_.proxy->position() + Vec2{-45, 0}); // the tip of the leaning duster
    }
}

VacuumCleaner::VacuumCleaner(const Room& room, Job job)
    : CleaningTool(room, {"bedroom_sidetool4.png", "steam machine.mp3", std::nullopt, false}, std::move(job)) {}

Action VacuumCleaner::workingLoop() const {
    return sway("bedroom_sidetool4_1.png", "bedroom_sidetool4_2.png");
}

Cloth::Cloth(const Room& room, Job job)
    : CleaningTool(room, {"bedroom_sidetool7.png", "HV_towel.mp3", 0.79, false}, std::move(job)) {}

void Cloth::work(std::size_t spot) {
    CleaningTool::work(spot);
    // Counts every rub, whichever spot it falls on, so wear builds up over the whole job.
    wear_.countRub(sprite_);
}

} // namespace game
