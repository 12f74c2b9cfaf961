#pragma once

#include "activities/home/bathroom/basin.h"

namespace game {

/// The child's face, close up, with all that can be in its mouth or on its skin.
struct CloseUpFace {
    explicit CloseUpFace(Node& room);

    /// Opens the mouth with one of the child's own pictures.
    void showMouth(const char* pattern) const;

    Sprite* mouth;
    Sprite* plaque;
    Sprite* tongueDirt;
    Sprite* foam;
    Sprite* spit;
    std::vector<Sprite*> drops;
};

/// What the steps of the morning routine work on.
struct Bathroom {
    Bathroom(Activity& owner, std::function<void()> onStepDone);

    Activity& activity;
    std::function<void()> stepDone;
    Sprite* background = activity.addSprite("BrushView_BG.png", kCentre);
    CloseUpFace face{activity};
    Basin basin{activity};
    Sprite* proxy = addHitProxy(activity);
    Sprite* sinkBrush; ///< the toothbrush once it has left its stand
    Sprite* paste;
    Sprite* brushFoam;
    Sprite* towelInHand;
    Sprite* ring = nullptr; ///< added by the level once everything else is in place
    ParticleSystem* bubbles;
    KeptSound sound;
};

/// One step of the routine. It gets the touches from its beginning until it calls the room's `stepDone`.
class BathroomStep {
public:
    explicit BathroomStep(Bathroom& room) : room_(room) {}
    virtual ~BathroomStep() = default;

    virtual void begin() = 0;
    virtual void press(Vec2 finger) = 0;
    virtual void drag(Vec2 finger) = 0;
    virtual void release() = 0;

protected:
    Bathroom& room_;
};

/// A step that is done with one of the six things around the basin. The thing stretches to be picked up, and snaps
/// back to its place if it is let go too soon.
class ShelfTool : public BathroomStep {
public:
    /// Pops up in its place at the start of the level.
    void arrive(Seconds delay);
    Sprite* sprite() const { return tool_; }

    void begin() final { ToolEffect(); }
    void press(Vec2 finger) final;
    void drag(Vec2 finger) final;
    void release() final;

protected:
    ShelfTool(Bathroom& room, const char* picture, Vec2 home, int z = 12);

    /// A stand, which appears together with the tool.
    void addStand(const char* back, Vec2 backPosition, const char* front, Vec2 frontPosition);
    /// The tool has done its work and leaves the hand.
    void letGo();
    /// Back in its place, looking as it did.
    void putBack();

    virtual void onPicked(Vec2 finger) = 0;
    /// The tool has just been put under the finger.
    virtual void onCarried(Vec2 finger) = 0;
    virtual void onDropped() {}

    Sprite* tool_;
    Vec2 home_;

private:
    void ToolEffect();

    const char* picture_;
    int z_;
    std::vector<Sprite*> stand_;
    bool held_ = false;
};

} // namespace game
