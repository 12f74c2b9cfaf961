#pragma once

#include "activities/common/rubbing.h"
#include "activities/music/repair/repair.h"

/// The steps done with a tool from the tray: wipe, weld, hammer, glue and brush.
namespace game {

/// A tool is picked from the tray, carried over the instrument and, if let go before its work is done, goes home.
class ToolStep : public RepairStep {
public:
    void begin() override { Repair::offer(tool_, home_); }
    void press(Vec2 finger) final;
    void drag(Vec2 finger) final;
    void release() final;

protected:
    struct Grip {
        Vec2 hold;  ///< from the finger to the tool
        Vec2 reach; ///< from the finger to its working end
        double proxyScale = 1;
    };

    ToolStep(Repair& repair, Sprite* tool, const Grip& grip);

    virtual void onPicked() = 0;
    virtual void onMoved(Vec2 finger) = 0;
    /// Back to the tray's picture.
    virtual void onReleased() { tool_->setPicture(picture_); }

    bool held() const { return held_; }
    /// The work is done, or under way without the hand: the tool no longer follows the finger.
    void letGo() { held_ = false; }
    /// Its work is done: it goes home greyed, and the next step begins.
    void retire();

    Sprite* tool_;
    Vec2 home_;
    std::string picture_;
    Grip grip_;
    Vec2 pickedAt_; ///< where the finger picked it up

private:
    bool held_ = false;
};

/// Rubs spots of dirt away with the cloth, which gets grubbier as it goes.
class Wipe : public ToolStep {
public:
    struct Setup {
        std::vector<Sprite*> spots;
        int step;                       ///< opacity per rub
        int rubsPerPicture;             ///< the cloth's next picture after so many
        bool showsSettings = false;     ///< the settings buttons come back with every rub
        std::vector<Vec2> ringsAt = {}; ///< where the rings show, if not on the spots
    };

    Wipe(Repair& repair, Sprite* cloth, Setup setup);

private:
    void onPicked() override;
    void onMoved(Vec2 finger) override;
    void onReleased() override {}
    void rub(std::size_t spot);

    Setup setup_;
    ClothWear wear_;
};

/// Welds a crack shut: the flame melts it away along the finger's path, and clears the seam points beneath it.
class Weld : public ToolStep {
public:
    struct Setup {
        Sprite* crack;
        std::span<const Vec2> seams;
        int needed;                  ///< seam points to clear
        std::span<const Vec2> marks; ///< rings that lead the flame along the crack
        double tremble = 2;          ///< a move no longer than this melts nothing
    };

    Weld(Repair& repair, Sprite* welder, const Setup& setup);

private:
    void onPicked() override;
    void onMoved(Vec2 finger) override;
    void onReleased() override;
    void melt(Vec2 from, Vec2 to) const;
    void reachMarks();
    void clearSeamPoint();
    void sealed();

    Sprite* crack_;
    std::vector<Sprite*> seams_;
    std::vector<Vec2> marks_;
    std::vector<bool> reached_;
    int needed_;
    double tremble_;
    int cleared_ = 0;
    bool baked_ = false;
    Vec2 lastFinger_;
    /// Stamped into the canvas, and never part of the scene.
    std::unique_ptr<Sprite> brush_ = std::make_unique<Sprite>("Sv_Brush.png");
};

/// Beats bent parts straight, three blows each.
class Hammer : public ToolStep {
public:
    struct Target {
        Sprite* part;
        /// Called after each blow, with the blow's number.
        std::function<void(int blow)> onBlow;
        /// How long after the blow it shows.
        Seconds showsAfter = 0.3;
    };

    /// `showsSettings`: the settings buttons come back as the hammer strikes.
    Hammer(Repair& repair, Sprite* hammer, std::vector<Target> targets, bool showsSettings);

private:
    void onPicked() override;
    void onMoved(Vec2 finger) override;
    void hit(std::size_t target);
    void blow(std::size_t target);
    void straightened(std::size_t target);

    std::vector<Target> targets_;
    bool showsSettings_;
    int blows_ = 0;
};

/// Glues wounds shut: the bottle tips over each and lets a drop run in.
class Glue : public ToolStep {
public:
    struct Wound {
        Sprite* wound;
        Sprite* drop;
    };

    /// `onGlued` brings on the tools that follow, which take `nextAfter` to be ready.
    Glue(Repair& repair, Sprite* bottle, std::vector<Wound> wounds, std::function<void()> onGlued, Seconds nextAfter);

private:
    void onPicked() override;
    void onMoved(Vec2 finger) override;
    void pour(std::size_t wound);
    void glued(std::size_t wound);
    static bool isGlued(const Sprite* wound) { return wound->opacity() <= 229; }

    std::vector<Wound> wounds_;
    std::function<void()> onGlued_;
    Seconds nextAfter_;
};

/// Brushes smudges off, one stroke each.
class Brush : public ToolStep {
public:
    Brush(Repair& repair, Sprite* brush, std::vector<Sprite*> smudges);

private:
    void onPicked() override;
    void onMoved(Vec2 finger) override;
    void stroke(std::size_t smudge);

    std::vector<Sprite*> smudges_;
};

} // namespace game
