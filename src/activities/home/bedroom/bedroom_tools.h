#pragma once

#include "activities/common/cleaning_tools.h"

namespace game {

/// Brushes cobwebs off the ceiling. It stands on its head and turns over when it is picked up.
class CobwebBrush : public CleaningTool {
public:
    CobwebBrush(const Room& room, Job job);

private:
    Action workingLoop() const override;
    void onPicked() override { sprite_->setFlippedY(true); }
    void onReleased() override { sprite_->setFlippedY(false); }
    /// Its swish is cut short as each cobweb comes down.
    void onSpotDone() override { room_.sound.stop(); }
};

/// Mists the stains on the walls with water: each spot of spray grows until it is wet through.
class WaterSpray : public CleaningTool {
public:
    WaterSpray(const Room& room, Job job);

private:
    Action workingLoop() const override;
    bool isDone(const Sprite* drops) const override { return drops->opacity() == kAvailable; }
    void work(std::size_t spot) override;
};

/// Wipes the sprayed stains away, each together with its water.
class StainCloth : public Cloth {
public:
    StainCloth(const Room& room, Job job, std::vector<Sprite*> stains);

private:
    void work(std::size_t spot) override;

    std::vector<Sprite*> stains_;
};

/// The seven tools, one after the other. Each comes in when the one before it has gone, except the fourth, which
/// waits for the fan.
class BedroomTools {
public:
    /// What the tools clean, in the order in which they clean it.
    struct Dirt {
        Sprite* puddle;
        Sprite* dust;
        std::vector<Sprite*> fluff;
        std::vector<Sprite*> crumbs;
        std::vector<Sprite*> cobwebs;
        std::vector<Sprite*> drops;
        std::vector<Sprite*> stains;
    };

    BedroomTools(const CleaningTool::Room& room, Sprite* hinchko, const Dirt& dirt, std::function<void()> onFanTurn);

    /// The first tool, or the fourth after the fan.
    void bringIn();

    void press(Vec2 finger) { current().press(finger); }
    void drag(Vec2 finger) { current().drag(finger); }
    void release() { current().release(); }

private:
    CleaningTool& current() const { return *tools_.at(current_); }
    void next(std::size_t tool);
    void finished(std::size_t tool);

    Activity& activity_;
    Sprite* hinchko_;
    std::function<void()> onFanTurn_;
    std::vector<std::unique_ptr<CleaningTool>> tools_;
    std::size_t current_ = 0;
    bool started_ = false;
};

} // namespace game
