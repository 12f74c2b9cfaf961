#pragma once

#include "activities/common/dustbin.h"
#include "activities/music/repair/repair.h"
#include "engine/scroll_view.h"

/// The steps done with the instrument's parts: the broken ones go in the bin, new ones take their places, and a colour
/// is chosen.
namespace game {

/// The hand's round, from just below the first piece still in place to the arrow.
struct HandPath {
    Vec2 toArrow{0, -50}; ///< where it points, from the arrow
    double below = 30;    ///< how far below the piece it starts each round after the first
};
/// Right onto the arrow, setting off a little lower each round after the first.
inline constexpr HandPath kOntoTheArrow{.toArrow = {0, 0}, .below = 50};

/// The broken pieces are carried, one at a time, to the arrow over the bin, which the hand points out.
class BinPieces : public RepairStep {
public:
    struct Piece {
        Sprite* sprite;
        Vec2 inBin; ///< where it comes to rest, from the bin's bottom left corner
        double lift = 55;
        /// The picture that it shows while it is carried, if another.
        const char* carried = nullptr;
        int carriedZ = 10;
    };

    BinPieces(Repair& repair, std::vector<Piece> pieces, bool clearsTray, const HandPath& hand = {});

    void begin() override;
    void press(Vec2 finger) override;
    void drag(Vec2 finger) override;
    void release() override;

private:
    void Show_HandIndication();

    std::vector<Piece> pieces_;
    std::vector<Vec2> homes_;
    std::vector<std::string> pictures_;
    bool clearsTray_;
    HandPath handPath_;
    Dustbin bin_;
    std::optional<std::size_t> carried_;
    bool inFlight_ = false;
};

/// New parts wait on the tray and are carried into their slots on the instrument; any part fits any free slot.
class FitParts : public RepairStep {
public:
    /// How the free slots show themselves while a part is carried.
    struct Cue {
        /// None for rings; otherwise the slots show as a throbbing shadow of this opacity, between two greys.
        std::optional<int> shadow;
        Color dark;
        Color light;
    };

    struct Setup {
        std::vector<Sprite*> parts;
        std::vector<Sprite*> slots; ///< filled when shown at full opacity
        double lift;
        Seconds hintEvery;
        Cue cue;
        /// How long each part waits after the one before it to bounce in the idle hint.
        Seconds hintStagger = 0.1;
        /// Whether the idle hint goes on bouncing the parts while one is carried.
        bool hintsWhileCarried = false;
        /// Of the parts under the finger, whether the one on top is picked rather than the first.
        bool picksTheTopmost = false;
        /// If set, it is not the carried part that has to meet a slot but the repair's hit proxy, this far from the
        /// finger and at the size the last tool left it.
        std::optional<Vec2> probe = std::nullopt;
        /// Whether the parts grow in at the start; some are on the tray already.
        bool growIn = true;
        /// Whether a part goes in where it meets the slot's own picture, rather than the slot's ring.
        bool meetsSlotPicture = false;
        /// Where a carried part is drawn among the instrument's pictures.
        std::optional<int> carriedZ = std::nullopt;
        /// What a part that misses does as it goes back: whether it is heard, and whether its slots keep showing.
        bool soundsOnMiss = false;
        bool keepsCueOnMiss = false;
        /// Whether the free slots go on showing once a part is in one of them.
        bool keepsCueOnFill = false;
        /// Called with the slot that was filled last.
        std::function<void(std::size_t slot)> onFilled = [](std::size_t /*slot*/) {};
        /// How long after the start a carried part begins to follow the finger. Until then a part can be picked up,
        /// and its slots show, but it stays where it is.
        Seconds followsAfter = 0;

        /// For parts that have grown in already.
        Setup waitingOnTheTray() && {
            growIn = false;
            return std::move(*this);
        }
    };

    FitParts(Repair& repair, Setup setup);

    void begin() override;
    void press(Vec2 finger) override;
    void drag(Vec2 finger) override;
    void release() override;

private:
    bool isFilled(const Sprite* slot) const;
    void cueFreeSlots();
    void uncue();
    void fill(std::size_t slot);
    void bounceParts();
    void hintAgain();

    Setup setup_;
    std::vector<Vec2> homes_;
    std::string hint_;
    std::optional<std::size_t> carried_;
    bool following_ = true;
};

/// A column of colours beside the instrument. Each choice shows on it at once; the done button comes with the first.
class ChooseColour : public RepairStep {
public:
    struct Setup {
        const char* thumbnails; ///< numbered 1 to 10, from the top
        Sprite* coloured;       ///< shows the choice
        const char* colours;    ///< numbered as the thumbnails
        int& choice;
        /// Counted choices so far, of which every third earns praise.
        int count;
        /// Whether a choice made in the 0.3 s after a counted one is ignored rather than only shown.
        bool ignoresQuickChoices;
        /// How long the list waits before it comes on.
        Seconds arrivesAfter;
    };

    ChooseColour(Repair& repair, const Setup& setup);

    void begin() override;

private:
    void ScrollButtonTouch(int colour);

    Setup setup_;
    ScrollView* list_;
};

} // namespace game
