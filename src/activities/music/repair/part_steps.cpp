/*
 * Carries out the steps that deal with an instrument's parts: binning broken ones, fitting new
 * ones and choosing a colour. In the first two, press picks a part and stores its index in
 * carried_, drag moves it and tests for a hit, and release takes a missed part home. A hit empties
 * carried_ at once, so the rest of the same touch does nothing. Both call finish() when their last
 * part is dealt with, while the colour step stays open and shows the done button instead.
 */
#include "activities/music/repair/part_steps.h"

#include <algorithm>

namespace game {
namespace {

constexpr Vec2 kBinRest{919, 172};
constexpr double kBinWings = 800;
constexpr int kPutDownZ = 1;

// A copy shows what the piece looked like in the hand, so a leg carried as the black stand also
// lies in the bin as one.
std::vector<Dustbin::Piece> inBinCopies(const std::vector<BinPieces::Piece>& pieces) {
    std::vector<Dustbin::Piece> copies;
    copies.reserve(pieces.size());
    for (const BinPieces::Piece& piece : pieces) {
        copies.push_back({piece.carried ? piece.carried : piece.sprite->picture(), piece.inBin});
    }
    return copies;
}

} // namespace

// bin_ is built from pieces_, not from the parameter, which has been moved from by then; pieces_
// must therefore stay declared before bin_.
BinPieces::BinPieces(Repair& repair, std::vector<Piece> pieces, bool clearsTray, const HandPath& hand)
    : RepairStep(repair), pieces_(std::move(pieces)), clearsTray_(clearsTray), handPath_(hand),
      bin_(repair, kBinRest, kBinWings, repair.binZ(), inBinCopies(pieces_)) {
    // Noted before anything moves, so that release can restore both place and picture.
    for (const Piece& piece : pieces_) {
        homes_.push_back(piece.sprite->position());
        pictures_.push_back(piece.sprite->picture());
    }
}

void BinPieces::begin() {
    if (clearsTray_) {
        repair_.clearTray();
    }
    // The pieces become available in the callback, so none can be carried off before the bin has
    // arrived.
    bin_.slideIn([this] {
        Show_HandIndication();
        for (const Piece& piece : pieces_) {
            makeAvailable(piece.sprite);
        }
    });
}

// inFlight_ covers the whole trip, from the pick until the piece is put back or the bin has
// swallowed it. Meanwhile a new press is refused, though carried_ may be empty already.
void BinPieces::press(Vec2 finger) {
    if (inFlight_) {
        return;
    }
    for (std::size_t i = 0; i < pieces_.size() && !carried_; ++i) {
        if (canPick(pieces_[i].sprite, finger)) {
            carried_ = i;
        }
    }
    if (!carried_) {
        return;
    }
    inFlight_ = true;
    audio().play("common put.mp3");
    repair_.arrow()->show();
    repair_.hand().dismiss();
    repair_.settings()->HideSettingPanel();
    if (const char* carried = pieces_[*carried_].carried) {
        pieces_[*carried_].sprite->setPicture(carried);
    }
}

void BinPieces::drag(Vec2 finger) {
    if (!carried_) {
        return;
    }
    Sprite* piece = pieces_[*carried_].sprite;
    piece->setPosition(finger + Vec2{0, pieces_[*carried_].lift});
    piece->setZ(pieces_[*carried_].carriedZ);
    if (!piece->meets(repair_.arrow())) {
        return;
    }
    repair_.arrow()->hide();
    park(piece);
    // Hiding is also how Show_HandIndication knows that the piece is gone.
    piece->hide();
    // carried_ is emptied before the bin starts, so the release that follows returns early and
    // leaves inFlight_ to the callback. After the last piece inFlight_ stays set, which blocks
    // presses while the bin slides out.
    bin_.swallow(*std::exchange(carried_, std::nullopt), [this] {
        if (!bin_.full()) {
            inFlight_ = false;
            return Show_HandIndication();
        }
        bin_.slideOut([this] { finish(); });
    });
}

void BinPieces::release() {
    if (!carried_) {
        return;
    }
    const std::size_t index = *std::exchange(carried_, std::nullopt);
    inFlight_ = false;
    repair_.arrow()->hide();
    audio().play("Tool Entry & Exit 1.mp3");
    pieces_[index].sprite->setPicture(pictures_[index]);
    pieces_[index].sprite->setPosition(homes_[index]);
    pieces_[index].sprite->setZ(kPutDownZ);
    Show_HandIndication();
}

// Points at the first piece still visible, in list order, and sends the hand away when there is
// none.
void BinPieces::Show_HandIndication() {
    const auto first = std::ranges::find_if(pieces_, [](const Piece& piece) { return piece.sprite->visible(); });
    if (first == pieces_.end()) {
        return repair_.hand().dismiss();
    }
    const Vec2 piece = first->sprite->position();
    repair_.hand().glide(piece - Vec2{0, handPath_.below}, repair_.arrow()->position() + handPath_.toArrow);
    // The first round starts 30 below the piece whatever the path says: for a piece at (529, 440)
    // that is (529, 410). With kOntoTheArrow later rounds start 50 below, at 390.
    repair_.hand().sprite()->setPosition(piece - Vec2{0, 30});
}

// New parts.

FitParts::FitParts(Repair& repair, Setup setup)
    : RepairStep(repair), setup_(std::move(setup)), hint_("parts " + std::to_string(setup_.parts.size())) {
    for (const Sprite* part : setup_.parts) {
        homes_.push_back(part->position());
    }
}

void FitParts::begin() {
    // Dragging is held back by a timer on the background; presses still work in the meantime.
    if (setup_.followsAfter > 0) {
        following_ = false;
        repair_.background()->run(after(setup_.followsAfter, [this] { following_ = true; }));
    }
    for (std::size_t i = 0; i < setup_.parts.size(); ++i) {
        makeAvailable(setup_.parts[i]);
        if (setup_.growIn) {
            setup_.parts[i]->run(sequence(wait(0.1 * static_cast<double>(i + 1)), popIn(0.3)));
        }
    }
    hintAgain();
}

void FitParts::bounceParts() {
    for (std::size_t i = 0; i < setup_.parts.size(); ++i) {
        setup_.parts[i]->run(sequence(wait(setup_.hintStagger * static_cast<double>(i + 1)), swell(0.3, 0.2)));
    }
}

void FitParts::hintAgain() {
    // The key holds the number of parts, so the guitar's two fitting steps use "parts 3" and
    // "parts 2" and don't clash. Two steps with equally many parts in one repair would share a
    // key.
    repair_.schedule(hint_, setup_.hintEvery, [this] { bounceParts(); });
}

void FitParts::press(Vec2 finger) {
    carried_ = firstPickable(setup_.parts, finger);
    if (carried_ && setup_.picksTheTopmost) {
        // Goes on from the first hit and keeps the last: with parts 0 and 2 under the finger, 2 is
        // taken.
        for (std::size_t i = *carried_ + 1; i < setup_.parts.size(); ++i) {
            carried_ = canPick(setup_.parts[i], finger) ? i : carried_;
        }
    }
    if (!carried_) {
        return;
    }
    if (!setup_.hintsWhileCarried) {
        repair_.unschedule(hint_);
    }
    audio().play("common put.mp3");
    stopBeckoning(setup_.parts[*carried_]);
    if (setup_.carriedZ) {
        setup_.parts[*carried_]->setZ(*setup_.carriedZ);
    }
    cueFreeSlots();
}

// With a shadow cue the free slots are visible too, so only opacity can tell them apart. The
// shadow's opacity must therefore never equal kAvailable.
bool FitParts::isFilled(const Sprite* slot) const {
    return setup_.cue.shadow ? slot->opacity() == kAvailable : slot->visible();
}

void FitParts::cueFreeSlots() {
    for (std::size_t i = 0; i < setup_.slots.size(); ++i) {
        Sprite* slot = setup_.slots[i];
        if (isFilled(slot)) {
            continue;
        }
        if (!setup_.cue.shadow) {
            // The ring takes the slot's index, which drag relies on when it looks up the ring for
            // a slot.
            repair_.rings().Show_Round_Indication(i, slot->position());
            continue;
        }
        // A throb may still be running where the cue was kept, so it is stopped before a new one
        // starts.
        slot->stopActions();
        slot->setOpacity(*setup_.cue.shadow);
        slot->run(forever(tintTo(0.5, setup_.cue.dark), tintTo(0.5, setup_.cue.light)));
    }
}

// Leaves filled slots alone; fill counts on this, as it calls here just after filling one.
void FitParts::uncue() {
    repair_.rings().Hide_Round_Indication();
    if (!setup_.cue.shadow) {
        return;
    }
    for (Sprite* slot : setup_.slots) {
        if (!isFilled(slot)) {
            slot->stopActions();
            slot->setOpacity(0);
        }
    }
}

void FitParts::drag(Vec2 finger) {
    if (!carried_ || !following_) {
        return;
    }
    Sprite* part = setup_.parts[*carried_];
    part->setPosition(finger + Vec2{0, setup_.lift});
    if (setup_.carriedZ) {
        part->setZ(*setup_.carriedZ);
    }
    // What has to touch the slot: the part itself or, with a probe set, the proxy moved along with
    // the finger.
    const Node* probe = part;
    if (setup_.probe) {
        repair_.proxy()->setPosition(finger + *setup_.probe);
        probe = repair_.proxy();
    }
    for (std::size_t i = 0; i < setup_.slots.size(); ++i) {
        const Sprite* ring = repair_.rings()[i];
        const Node* target = setup_.cue.shadow || setup_.meetsSlotPicture ? setup_.slots[i] : ring;
        // A ring blinks as it turns, so it counts as shown while it turns.
        if (!isFilled(setup_.slots[i]) && (setup_.cue.shadow || ring->busy()) && probe->meets(target)) {
            return fill(i);
        }
    }
}

// Takes the part out of the hand first, then makes the slot count as filled under either test in
// isFilled: show() for rings, makeAvailable() for shadows. This must come before uncue, which
// would turn a shadow slot transparent again.
void FitParts::fill(std::size_t index) {
    park(setup_.parts[*std::exchange(carried_, std::nullopt)]);
    Sprite* slot = setup_.slots[index];
    slot->stopActions();
    // Takes off the grey that the throb may have left on the slot.
    slot->setTint(Color::grey(255));
    slot->show();
    makeAvailable(slot);
    if (setup_.keepsCueOnFill) {
        repair_.rings().Hide_Round_Indication();
    } else {
        uncue();
    }
    repair_.praiseAt(slot->position());
    // With slots still free the idle hint resumes. Otherwise it is stopped, and onFilled runs
    // before finish() ends the step.
    if (!std::ranges::all_of(setup_.slots, [this](const Sprite* each) { return isFilled(each); })) {
        return hintAgain();
    }
    repair_.unschedule(hint_);
    setup_.onFilled(index);
    finish();
}

void FitParts::release() {
    if (!following_) {
        // Not yet under way: the part never left its place, and its slots go on showing.
        carried_.reset();
        return;
    }
    if (!carried_) {
        return;
    }
    const std::size_t index = *std::exchange(carried_, std::nullopt);
    if (setup_.soundsOnMiss) {
        audio().play("Tool Entry & Exit 1.mp3");
    }
    if (!setup_.keepsCueOnMiss) {
        uncue();
    }
    // Only the place is restored; a z given by carriedZ stays.
    setup_.parts[index]->setPosition(homes_[index]);
    hintAgain();
}

// Colours.

namespace {

constexpr Vec2 kListCorner{848, 170};
constexpr Size kListSize{150, 570};
// Ten buttons 130 apart run from y 1230 down to 60, which leaves 60 above the first and below the
// last.
constexpr double kColumnHeight = 1290;
constexpr int kColourCount = 10;

} // namespace

ChooseColour::ChooseColour(Repair& repair, const Setup& setup)
    : RepairStep(repair), setup_(setup), list_(repair.add<ScrollView>(kListSize, kColumnHeight)) {
    // Waits 800 to the right of its place until begin brings it on.
    list_->setPosition(kListCorner + Vec2{kBinWings, 0});
    list_->setZ(60);
    for (int colour = 1; colour <= kColourCount; ++colour) {
        list_->addButton(numbered(setup_.thumbnails, colour), {75, 1230 - 130.0 * (colour - 1)}, {100, 100},
                         [this, colour](ScrollView::ButtonEvent /*any*/) { ScrollButtonTouch(colour); });
    }
}

// Scrolls to the bottom and back once, which shows that there are more colours than the 570 high
// window holds.
void ChooseColour::begin() {
    list_->run(sequence(wait(setup_.arrivesAfter), placeAt(kListCorner), wait(0.5),
                        call([this] { list_->scrollToBottom(0.5); }), wait(1),
                        call([this] { list_->scrollToTop(0.5); })));
}

// A choice is stored and shown at once, but counted only if the picture is idle. Quick taps are
// either dropped whole or shown without praise, depending on ignoresQuickChoices.
void ChooseColour::ScrollButtonTouch(int colour) {
    Sprite* coloured = setup_.coloured;
    if (coloured->busy() && setup_.ignoresQuickChoices) {
        return;
    }
    setup_.choice = colour;
    coloured->setPicture(numbered(setup_.colours, colour));
    if (coloured->busy()) {
        return;
    }
    // This wait changes nothing on screen; it keeps the picture busy for 0.3 s, which is what the
    // two tests above look for.
    coloured->run(wait(0.3));
    if (++setup_.count % 3 == 0) {
        repair_.Random_Vocal();
    }
    repair_.successAt(coloured->position());
    repair_.showDoneButton();
}

} // namespace game
