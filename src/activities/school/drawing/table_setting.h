#pragma once

#include "activities/common/activity.h"

namespace game {

/// One kind of thing that goes from the pile on the floor to the table, one in front of each child: the sketch
/// books, or the colour boxes. Whichever is dragged, it fills the first free place that it is dropped on.
class TableItems {
public:
    struct Layout {
        const char* item;
        std::array<Vec2, kChildCount> homes;
        const char* place; ///< a name pattern, which may have a "%d"
        std::array<Vec2, kChildCount> places;
    };

    TableItems(Activity& room, const Layout& layout) : room_(room), layout_(layout) {}
    /// The places come first, under everything, and then the items.
    void addPlaces();
    void addItems(int opacity);

    void slideIn(bool withSound);
    bool pick(std::size_t number, Vec2 finger);
    void drag(Vec2 to, Sprite* proxy);
    /// Returns whether the held item found a place.
    bool drop(const Sprite* proxy);
    bool isHolding() const { return held_ != nullptr; }
    bool allPlaced() const;
    void makeAvailable() const;

    /// The drag that the hint acts out, or none.
    std::optional<std::pair<Vec2, Vec2>> nextMove(bool fromTheTop) const;

    std::span<Sprite* const> places() const { return places_; }
    std::span<Sprite* const> items() const { return items_; }

private:
    static bool isFilled(const Sprite* place) { return place->opacity() == 255; }
    void stopPulsing() const;

    Activity& room_;
    const Layout& layout_;
    std::vector<Sprite*> places_;
    std::vector<Sprite*> items_;
    Sprite* held_ = nullptr;
};

/// The table phase: four sketch books onto the table, then four colour boxes. A ghost shows the next drag.
class TableSetting {
public:
    TableSetting(Activity& room, std::function<void()> onDone);
    void addItems();

    void view_Start();
    void press(Vec2 finger);
    void drag(Vec2 finger);
    void release();

    std::span<Sprite* const> bookPlaces() const { return books_.places(); }

private:
    void CallHint();

    Activity& room_;
    std::function<void()> onDone_;
    TableItems books_;
    TableItems boxes_;
    Sprite* bookGhost_ = nullptr;
    Sprite* boxGhost_ = nullptr;
    Sprite* proxy_ = nullptr;
    bool booksDone_ = false;
};

} // namespace game
