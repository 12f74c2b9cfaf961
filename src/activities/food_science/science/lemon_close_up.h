#pragma once

#include "activities/common/activity.h"
#include "activities/common/hints.h"

namespace game {

/// The lemon seen close up over the bench, with one of its three tools at a time: the knife, which cuts a slit along
/// eight marks, the copper coin and the zinc nail. Each tool is dragged onto the ring that it shows when picked up.
class LemonCloseUp {
public:
    static constexpr int kTools = 3;
    static constexpr int kCutMarks = 8;

    struct Hooks {
        /// The close-up has begun to close after tool `tool`.
        std::function<void(int tool)> closed;
        /// Half a second later.
        std::function<void(int tool)> settled;
    };

    LemonCloseUp(Activity& lab, Node* busyLock, Sprite* ring, Hooks hooks);

    /// Builds the marks of the cut and the knife's hand, which stand above everything else.
    void addCutMarks();

    void open();
    bool isOpen() const { return open_; }
    void press(Vec2 finger);
    void move(Vec2 finger);
    void release();
    /// The next lemon: whole again, with the knife first.
    void reset();

private:
    /// The tool whose turn it is; none once the nail is in.
    Sprite* currentTool() const;
    /// The next mark to cut; none once the slit is whole.
    Sprite* nextMark() const;

    void SubPopup_ToolEffect() const;
    void LemonPopupHideShow() const;
    void CallRoundIndication(int tool) const;
    void useTool();
    void advanceCut();
    void close(int tool, const std::string& picture, bool flagAtOnce);

    Activity& lab_;
    Node* busyLock_;
    Sprite* ring_;
    Hooks hooks_;
    Layer* layer_;
    Sprite* board_;
    Sprite* lemon_;
    std::array<Sprite*, kTools> tools_{};
    std::array<Sprite*, kCutMarks> marks_{};
    Sprite* knife_ = nullptr; ///< the unseen point that follows the slit
    Node* knifeClock_ = nullptr;
    std::optional<HintHand> hand_;
    KeptSound knifeSound_;

    int tool_ = 1; ///< up to `kTools` + 1 once the nail is in
    int mark_ = 1; ///< up to `kCutMarks` + 1 once the slit is whole
    bool open_ = false;
    bool holdingTool_ = false;
    bool cutArmed_ = false;
    bool cutting_ = false;
};

} // namespace game
