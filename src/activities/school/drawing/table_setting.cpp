/*
 * Runs the drag and drop of four sketch books, and then four colour boxes, onto the table.
 * TableSetting offers a press to both sets and leaves the drop to the one that holds an item; one
 * hit proxy, shared by the two, decides where the item lands. A place's opacity is its state: 255
 * means filled, and other values mean free. addItems has to come before the other calls, since the
 * sprites, the ghosts and the proxy exist only after it. The last book makes the boxes available,
 * and the last box calls onDone_.
 */
#include "activities/school/drawing/table_setting.h"

#include <algorithm>

namespace game {
namespace {

constexpr TableItems::Layout kBooks{
    .item = "DrawingMain_Sketch_Book_Floor.png",
    .homes = {{{350, 203}, {350, 219}, {350, 235}, {350, 250}}},
    .place = "DrawingMain_SketchBook_Use_%d.png",
    .places = {{{382, 392}, {151, 393}, {852, 400}, {635, 394}}},
};
constexpr TableItems::Layout kBoxes{
    .item = "DrawingMain_Color_Box_Panel.png",
    .homes = {{{528, 216}, {591, 216}, {649, 216}, {714, 216}}},
    .place = "DrawingMain_Color_Box_Use.png",
    .places = {{{278, 409}, {31, 407}, {978, 409}, {742, 408}}},
};

constexpr Vec2 kBelowTheFloor{0, -800};
constexpr Vec2 kAboveTheFinger{0, 50};
constexpr double kLowestFinger = 150;
// The boxes come in at this opacity; release calls makeAvailable on them once the last book is
// down.
constexpr int kInert = 150;
constexpr int kFaint = 100;

Sprite* addGhost(Node& room, const TableItems::Layout& layout) {
    return room.addSprite(layout.item, layout.homes.back(), {.visible = false});
}

/// The ghost goes from the pile to the table in a hop, fading in, and starts again.
void haunt(Sprite* ghost, std::pair<Vec2, Vec2> move) {
    ghost->show();
    // An earlier loop may still be running, as when a quick drop has called CallHint before the
    // first scheduled hint does. Two loops would fight over the ghost's position.
    ghost->stopActions();
    ghost->setPosition(move.first);
    // Each round first puts the opacity back to 100, because the fade has left it at 200.
    ghost->run(forever(call([ghost] { ghost->setOpacity(kFaint); }),
                       together(moveTo(2, move.second), hop(2, 80), fadeTo(2, 200)), placeAt(move.first)));
}

} // namespace

void TableItems::addPlaces() {
    int number = 0;
    for (const Vec2 place : layout_.places) {
        // Picture numbers start at 1. Opacity 0 hides the place and also makes it count as free in
        // isFilled.
        places_.push_back(room_.addSprite(numbered(layout_.place, ++number), place, {.opacity = 0}));
    }
}

void TableItems::addItems(int opacity) {
    for (const Vec2 home : layout_.homes) {
        items_.push_back(room_.addSprite(layout_.item, home + kBelowTheFloor, {.opacity = opacity}));
    }
}

// The items leave one after another: item 0 waits 0.1 s and item 3 waits 0.4 s. The last one lands
// at 0.8 s without sound and at 0.9 s with it, so both sets are in before the hint that view_Start
// sets for 1 s.
void TableItems::slideIn(bool withSound) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Seconds delay = static_cast<double>(i + 1) * 0.1;
        Action move = easeBackOut(moveTo(withSound ? 0.5 : 0.4, layout_.homes.at(i)));
        items_[i]->run(withSound ? sequence(wait(delay), sound("Tool Entry & Exit 1.mp3"), std::move(move))
                                 : sequence(wait(delay), std::move(move)));
    }
}

bool TableItems::pick(std::size_t number, Vec2 finger) {
    Sprite* item = items_.at(number);
    if (!canPick(item, finger)) {
        return false;
    }
    audio().play("common put.mp3");
    held_ = item;
    // A pulsing place has opacity 100, so it still counts as free when the item is dropped.
    for (Sprite* place : places_) {
        if (!isFilled(place)) {
            place->setOpacity(kFaint);
            place->run(forever(tintTo(0.3, Color::grey(100)), tintTo(0.3, Color::grey(200))));
        }
    }
    return true;
}

void TableItems::drag(Vec2 to, Sprite* proxy) {
    if (held_) {
        held_->setPosition(to + kAboveTheFinger);
        proxy->setPosition(to + kAboveTheFinger);
    }
}

bool TableItems::drop(const Sprite* proxy) {
    // Cleared first, so that both ways out leave nothing held.
    Sprite* item = std::exchange(held_, nullptr);
    const auto free =
        std::ranges::find_if(places_, [proxy](const Sprite* place) { return !isFilled(place) && place->meets(proxy); });
    // This has to come before the place is filled: it skips filled places, so one already at 255
    // would keep its tint loop.
    stopPulsing();
    if (free == places_.end()) {
        audio().play("Tool Entry & Exit 1.mp3");
        // items_ and homes share their order, so the item's index gives its home: the third book,
        // number 2, goes back to (350, 235).
        const auto number = std::ranges::find(items_, item) - items_.begin();
        item->setPosition(layout_.homes.at(number));
        return false;
    }
    park(item);
    // nextMove looks for a visible item, so hiding this one keeps the hint from offering it again.
    item->hide();
    (*free)->setTint(kWhite);
    (*free)->setOpacity(255);
    room_.successAt((*free)->position());
    return true;
}

void TableItems::stopPulsing() const {
    for (Sprite* place : places_) {
        if (!isFilled(place)) {
            place->stopActions();
            place->setTint(kWhite);
            place->setOpacity(0);
        }
    }
}

bool TableItems::allPlaced() const {
    return std::ranges::all_of(places_, isFilled);
}

void TableItems::makeAvailable() const {
    for (Sprite* item : items_) {
        // The qualifier is needed: inside the class the bare name finds this method, which takes
        // no argument.
        game::makeAvailable(item);
    }
}

std::optional<std::pair<Vec2, Vec2>> TableItems::nextMove(bool fromTheTop) const {
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < places_.size(); ++i) {
        if (!isFilled(places_[i])) {
            free.push_back(i);
        }
    }
    if (free.empty()) {
        return std::nullopt;
    }
    if (fromTheTop) {
        // The top book of the pile goes to the last free place.
        return std::pair{layout_.homes.at(free.back()), places_[free.back()]->position()};
    }
    // Items and places are matched separately here. If box 0 went to place 1, the move runs from
    // box 1 at (591, 216) to place 0 at (278, 409).
    const auto item = std::ranges::find_if(items_, &Sprite::visible);
    if (item == items_.end()) {
        return std::nullopt;
    }
    return std::pair{layout_.homes.at(item - items_.begin()), places_[free.front()]->position()};
}

// Each set keeps a reference to its Layout, which must therefore outlive it; the constants above
// do.
TableSetting::TableSetting(Activity& room, std::function<void()> onDone)
    : room_(room), onDone_(std::move(onDone)), books_(room, kBooks), boxes_(room, kBoxes) {}

void TableSetting::addItems() {
    books_.addPlaces();
    boxes_.addPlaces();
    books_.addItems(255);
    boxes_.addItems(kInert);
    bookGhost_ = addGhost(room_, kBooks);
    boxGhost_ = addGhost(room_, kBoxes);
    proxy_ = addHitProxy(room_, 2);
    proxy_->setZ(-1);
}

void TableSetting::view_Start() {
    books_.slideIn(false);
    boxes_.slideIn(true);
    room_.scheduleOnce("hint", 1, [this] { CallHint(); });
}

// Once all the boxes are placed nextMove returns nothing, so the call that release makes after
// onDone_ starts no ghost.
void TableSetting::CallHint() {
    if (!booksDone_) {
        if (const auto move = books_.nextMove(true)) {
            haunt(bookGhost_, *move);
        }
    } else if (const auto move = boxes_.nextMove(false)) {
        haunt(boxGhost_, *move);
    }
}

void TableSetting::press(Vec2 finger) {
    // Runs through 3, 2, 1, 0, testing before it decrements, so the unsigned index stays in range.
    // Later items are tried first, and the first hit returns, so one press picks at most one item.
    for (std::size_t number = kChildCount; number-- > 0;) {
        for (auto [items, ghost] : {std::pair{&books_, bookGhost_}, std::pair{&boxes_, boxGhost_}}) {
            if (items->pick(number, finger)) {
                ghost->hide();
                ghost->stopActions();
                return;
            }
        }
    }
}

void TableSetting::drag(Vec2 finger) {
    // Both sets are told, but the one that holds nothing ignores it, so the shared proxy follows
    // the held item.
    const Vec2 raised = raisedTo(kLowestFinger, finger);
    books_.drag(raised, proxy_);
    boxes_.drag(raised, proxy_);
}

void TableSetting::release() {
    if (books_.isHolding()) {
        if (books_.drop(proxy_) && books_.allPlaced()) {
            room_.Random_Vocal();
            // Set before CallHint below, which reads it to turn from the books to the boxes.
            booksDone_ = true;
            boxes_.makeAvailable();
        }
        CallHint();
    } else if (boxes_.isHolding()) {
        if (boxes_.drop(proxy_) && boxes_.allPlaced()) {
            room_.Random_Vocal();
            // This object must survive the callback, because CallHint still runs after it.
            onDone_();
        }
        CallHint();
    }
}

} // namespace game
