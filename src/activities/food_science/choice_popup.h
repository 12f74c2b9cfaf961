#pragma once

#include "activities/common/video_badges.h"

namespace game {

/// A board of choices over a dimmed scene. The first is free; the others wear video badges until a video is watched.
/// It has no close button: only a choice closes it. Choices are numbered from 1, like their pictures.
class ChoicePopup {
public:
    struct Layout {
        int z;
        const char* board;
        Vec2 boardPosition;
        const char* choices; ///< a name pattern with a "%d"
        std::span<const Vec2> places;
        Vec2 badgeOffset{};
    };
    using OnClosing = std::function<void(int choice)>;

    ChoicePopup(const ChoicePopup&) = delete;
    ChoicePopup& operator=(const ChoicePopup&) = delete;
    virtual ~ChoicePopup() = default;

    void open();
    /// While it is, the activity hands every touch to `press`.
    bool isOpen() const { return open_; }
    /// A badge offers a video. A free choice is returned at once, and bounces for half a second; then the popup
    /// begins to close and calls `onClosing`.
    std::optional<int> press(Vec2 finger, const OnClosing& onClosing = {});
    void unlockAll() { badges_.unlockAll(); }

protected:
    /// A tap on a badge keeps `busyLock` busy for a second.
    ChoicePopup(Activity& activity, Node* busyLock, const Layout& layout, const Look& closedItem);

    Layer* layer_;
    std::array<Sprite*, 2> backing_; ///< the dimmer and the board
    std::vector<Sprite*> items_;     ///< the choices, then their badges
    bool open_ = false;

private:
    virtual void enter() = 0;
    /// Takes note of a choice, and returns the first half of its bounce.
    virtual Action accept() = 0;
    virtual void leave() = 0;

    VideoBadges badges_;
};

/// The science room's popup fades in and out as one. It listens until it closes, so a child can change their mind.
class FadingChoices final : public ChoicePopup {
public:
    FadingChoices(Activity& activity, Node* busyLock, const Layout& layout)
        : ChoicePopup(activity, busyLock, layout, {.opacity = 0}) {}

private:
    void enter() override { fadeAllTo(255); }
    Action accept() override { return scaleTo(0.3, 0.9); }
    void leave() override;
    void fadeAllTo(int opacity);
};

/// The kitchen's popup pops its choices in one by one. The first choice is final.
class PoppingChoices final : public ChoicePopup {
public:
    PoppingChoices(Activity& activity, Node* busyLock, const Layout& layout)
        : ChoicePopup(activity, busyLock, layout, {.scale = 0}) {}

private:
    void enter() override;
    Action accept() override;
    void leave() override;
};

} // namespace game
