#pragma once

#include "activities/common/activity.h"
#include "activities/common/hints.h"
#include "activities/common/sprite_sets.h"
#include "engine/render_texture.h"

namespace game {

class Repair;

/// One step of a repair. It gets the touches from its `begin` until it calls `finish`, which starts the next one.
class RepairStep {
public:
    explicit RepairStep(Repair& repair) : repair_(repair) {}
    RepairStep(const RepairStep&) = delete;
    RepairStep& operator=(const RepairStep&) = delete;
    virtual ~RepairStep() = default;

    virtual void begin() {}
    virtual void press(Vec2 /*finger*/) {}
    virtual void drag(Vec2 /*finger*/) {}
    virtual void release() {}

protected:
    void finish();

    Repair& repair_;
};

/// A close-up of one broken instrument over the music room: the board that holds it, the tray of tools beside it,
/// the hints, and the done button that hands it back mended. Each repair lays out its instrument and lines up its
/// steps; the last step shows the done button.
class Repair : public Activity {
public:
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void showDoneButton() { done_->show(); }
    Sprite* background() const { return background_; }
    Sprite* proxy() const { return proxy_; }
    HintRings& rings() { return rings_; }
    HintHand& hand() { return hand_; }
    Sprite* arrow() const { return arrow_; }
    RenderTexture* canvas() const { return canvas_; }
    ParticleSystem* hammerBurst() const { return hammerBurst_; }
    KeptSound& toolSound() { return toolSound_; }
    int binZ() const { return binZ_; }

    /// The tray's tools, in their order of use. Each grows in after a fifth of a second more than the one before.
    Sprite* addTool(const char* picture, Vec2 home, bool growsIn = true);
    const std::vector<Sprite*>& tools() const { return tools_; }
    /// The tool's turn: it is put home and throbs until it is picked up.
    static void offer(Sprite* tool, Vec2 home);
    /// Greyed out at home: it has done its work.
    static void retire(Sprite* tool, Vec2 home);
    /// Shrinks the tools away, one after the other.
    void clearTray() const;
    /// Shrinks the tools away all together, after `delay`.
    void clearTray(Seconds delay) const;

    /// Starts the next step; after the last one nothing is left to do but to tap the done button.
    void nextStep();

protected:
    /// `repaired` is the instrument's number in `IsMusicToolsRepaired`.
    Repair(int repaired, int binZ = 8, int arrowZ = 10);

    /// Adds the common hints and effects over the instrument's pictures. The repair calls this once it has laid out.
    void addEffects(bool hammer);

    template <class Step, class... Args>
    Step* addStep(Args&&... args) {
        auto step = std::make_unique<Step>(*this, std::forward<Args>(args)...);
        Step* added = step.get();
        steps_.push_back(std::move(step));
        return added;
    }
    /// Starts the first step. The repair calls this once it has lined up its steps.
    void start();

private:
    void tapDone();
    RepairStep* current() const { return next_ == 0 || next_ > steps_.size() ? nullptr : steps_[next_ - 1].get(); }

    int repaired_;
    int binZ_;
    int arrowZ_;
    bool handedBack_ = false;
    Sprite* background_ = addSprite("MV_PA_BG.png", kCentre);
    Sprite* done_;
    Sprite* proxy_ = nullptr;
    HintRings rings_;
    HintHand hand_;
    Sprite* arrow_ = nullptr;
    RenderTexture* canvas_ = nullptr;
    ParticleSystem* hammerBurst_ = nullptr;
    KeptSound toolSound_;
    std::vector<Sprite*> tools_;
    std::vector<std::unique_ptr<RepairStep>> steps_;
    std::size_t next_ = 0;
};

} // namespace game
