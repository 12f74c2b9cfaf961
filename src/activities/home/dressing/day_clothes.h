#pragma once

#include "activities/home/dressing/dressing_room.h"

namespace game {

/// The second half: the uniform is dragged from the wardrobe onto the child. The tie waits for the shirt, the door for
/// everything on the rail, and the shoes behind it for the socks. The shoes end the level.
class DayClothes {
public:
    /// Where a garment is kept and where it goes.
    struct Cut;

    explicit DayClothes(DressingRoom& room);

    void begin();
    void press(Vec2 finger);
    void drag(Vec2 finger);
    void release();

private:
    struct Piece {
        const Cut* cut;
        Sprite* thumb;
        Sprite* worn;
    };

    /// Puts a garment in the wardrobe, unless the child has no `worn` picture of it.
    std::optional<Piece> stock(const Cut& cut, Sprite* worn) const;
    void offer(const Cut& cut);
    void CallIndication();
    void CheckForDressIndication();
    void putOn(const Piece& piece);
    void openDoor();
    void finish();

    DressingRoom& room_;
    std::vector<Piece> pieces_; ///< those not yet worn, in the order in which the hand asks for them
    std::optional<Piece> held_;
    Sprite* door_ = nullptr;
    Sprite* doorRing_ = nullptr;
};

} // namespace game
