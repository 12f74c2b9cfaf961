#pragma once

#include "activities/common/activity.h"
#include "activities/common/hints.h"
#include "activities/home/school_bag/checklist.h"
#include "activities/home/school_bag/countdown.h"

namespace game {

/// Level 3: fourteen things lie about the child's room, and the five on the checklist go into the school bag before
/// the minute on the clock runs out. Running out of time ends the level too, as a failure.
class BagPacking : public Activity {
public:
    static constexpr int kObjects = 14;

    static std::unique_ptr<Scene> createScene() { return sceneOf<BagPacking>(); }
    BagPacking();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    using Objects = std::array<Sprite*, kObjects>;
    using Bag = std::array<Sprite*, 3>;
    using Slots = std::array<Sprite*, Checklist::kRows>;

    Objects createUseItem();
    Bag createBag();
    Slots createSlots();
    void ViewStart();
    void check_Timer();
    void CallIndication();

    bool openBag(Vec2 finger);
    void pick(int object);
    void showCross(const Sprite* object);
    void pack(int object);
    void land(int object, std::size_t slot);
    void closeBag();
    void putBack(int object);
    /// Some things look different in the hand: closed, capped or zipped up.
    void holdUp(int object, bool held);

    std::vector<int> order_ = shuffledNumbers(kObjects);
    Sprite* background_ = addSprite("BagPack_BG.png", kCentre);
    Objects objects_ = createUseItem();
    Bag bag_ = createBag();       ///< the bag's back with its open mouth, the flap that closes it, and its front
    Slots slots_ = createSlots(); ///< what peeks out of the open bag, one for each thing packed
    Checklist checklist_{*this, order_};
    Countdown countdown_{*this};
    Sprite* ring_;
    HintHand hand_;
    Sprite* arrow_;
    std::optional<int> carried_;
    std::size_t dropped_ = 0;
    std::size_t packed_ = 0;
};

} // namespace game
