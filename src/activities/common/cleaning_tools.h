#pragma once

#include "activities/common/cleaning_tool.h"
#include "activities/common/rubbing.h"

/// The tools that the bedroom and the classroom have in common.
namespace game {

/// Dries a puddle, and goes on steaming while it is held still.
class SteamMop : public CleaningTool {
public:
    SteamMop(const Room& room, Job job);

private:
    Action workingLoop() const override;
};

/// Sweeps a dusty floor, raising puffs of dirt.
class Broom : public CleaningTool {
public:
    Broom(const Room& room, Job job);

private:
    Action workingLoop() const override;
    void onMoved(std::optional<std::size_t> spot) override;
    void onSound() override { puffs_->restart(); }
    void onReleased() override { puffs_->stop(); }

    ParticleSystem* puffs_;
};

/// Flicks dust off the furniture, and leans over to reach its second spot.
class Duster : public CleaningTool {
public:
    Duster(const Room& room, Job job);

private:
    Action workingLoop() const override;
    void onMoved(std::optional<std::size_t> spot) override;
    void onReleased() override { sprite_->setRotation(0); }
    void onSpotDone() override { sprite_->setPicture(kind_.picture); }
};

class VacuumCleaner : public CleaningTool {
public:
    VacuumCleaner(const Room& room, Job job);

private:
    Action workingLoop() const override;
};

/// Wipes stains, and gets grubbier as it does.
class Cloth : public CleaningTool {
public:
    Cloth(const Room& room, Job job);

protected:
    void work(std::size_t spot) override;

private:
    ClothWear wear_{80};
};

} // namespace game
