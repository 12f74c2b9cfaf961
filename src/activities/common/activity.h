#pragma once

#include "activities/common/kept_sound.h"
#include "screens/screen_layer.h"
#include "screens/setting_panel.h"

namespace game {

/// What every activity has: the settings overlay, the rewards for a step well done, and the end of the level.
/// The steps of a long level are classes of their own, which get the activity to build on and to celebrate with.
class Activity : public ScreenLayer {
public:
    SettingPanel* settings() const { return settings_; }

    /// Adds the two bursts below. The set-up calls this once, at their place in the drawing order.
    void addBursts(int z = 30);
    /// A silent burst of stars.
    void burstAt(Vec2 place) { burst_->restartAt(place); }
    /// The burst with its chime.
    void successAt(Vec2 place);
    /// The burst, the chime and a word of praise.
    void praiseAt(Vec2 place);
    /// A word of praise, which cuts the previous one short.
    void Random_Vocal();
    /// Confetti over the whole window.
    void finale() { finale_->restart(); }

    /// Ends the level under the level-end screen. Only the first call counts.
    void ViewComplete(bool wellDone = true);
    /// Confetti now, and the level's end `delay` later.
    void endAfterFinale(Seconds delay, bool wellDone = true);
    bool hasEnded() const { return ended_; }

    bool acceptsTouches() const override { return !ended_ && !state.IsWellDone; }

protected:
    explicit Activity(int settingsZ);

private:
    SettingPanel* settings_ = add<SettingPanel>();
    ParticleSystem* burst_ = nullptr;
    ParticleSystem* finale_ = nullptr;
    KeptSound praise_;
    bool ended_ = false;
};

/// Keeps a dragging finger above the bottom of the window, where a banner may lie.
inline Vec2 raisedTo(double floor, Vec2 finger) {
    return {finger.x, std::max(finger.y, floor)};
}

/// The unseen square that stands for the working end of a tool in hit tests. It starts parked.
inline Sprite* addHitProxy(Node& parent, double scale = 1) {
    return parent.addSprite("Dummy.png", ParkedPosition, {.scale = scale, .visible = false});
}

} // namespace game
