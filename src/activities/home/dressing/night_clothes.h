#pragma once

#include "activities/home/dressing/dressing_room.h"

namespace game {

/// The first half: pyjamas or nightdress, and slippers, are dragged off the child into the basket, in any order.
class NightClothes {
public:
    /// How a garment looks and behaves.
    struct Cut;

    NightClothes(DressingRoom& room, std::function<void()> onDone);

    void begin();
    void press(Vec2 finger);
    void drag(Vec2 finger);
    void release();

private:
    struct Garment {
        const Cut* cut;
        Sprite* sprite;
    };

    void wear(const Cut& cut);
    void CallIndication();
    void tossIntoBasket(const Garment& garment);
    void land(Sprite* garment);
    void DustbinOutside();

    DressingRoom& room_;
    std::function<void()> onDone_;
    std::vector<Garment> garments_; ///< those that have not landed in the basket yet, slippers last
    std::optional<Garment> held_;
    std::array<Sprite*, 2> basket_{}; ///< its back and its front
    Sprite* arrow_;
};

} // namespace game
