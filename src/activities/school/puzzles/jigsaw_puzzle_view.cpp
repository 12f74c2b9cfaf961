/*
 * Cuts one picture into twelve masked pieces, scatters them to the tray and lets the child drag
 * them back to their slots. The constructor builds the board, and timers then run setPanelTool and
 * offerFirstPieces. After that touches drive the play: a piece that reaches its slot goes to
 * place, which refills the tray spot it left, while a miss sends it back there. An index in
 * pieces_ is also the slot and mask number, and order_ holds such indexes.
 */
#include "activities/school/puzzles/jigsaw_puzzle_view.h"

namespace game {
namespace {

constexpr int kPictureCount = 6;
constexpr Vec2 kBoard{377, 455};
constexpr Vec2 kPictureCorner{32, 705};
constexpr Vec2 kTopLeft{0, 1};

// clang-format off
constexpr std::array<Vec2, 12> kSlots{{{124, 603}, {289, 613}, {459, 604}, {613, 615},
                                       {127, 458}, {287, 456}, {459, 456}, {615, 456},
                                       {126, 309}, {288, 298}, {464, 309}, {614, 299}}};
// clang-format on
constexpr std::array<Vec2, 3> kTraySpots{{{890, 600}, {890, 444}, {890, 279}}};

/// Never the same twice running.
std::string choosePicture() {
    // Draws again until the number differs from the last one, so kPictureCount has to stay above 1
    // or the loop could spin forever.
    const int previous = state.PuzzleNoStore;
    while (state.PuzzleNoStore == previous) {
        state.PuzzleNoStore = randomInt(1, kPictureCount);
    }
    return numbered("Puzzle_BG_%d.png", state.PuzzleNoStore);
}

} // namespace

JigsawPuzzleView::JigsawPuzzleView() : order_(shuffledNumbers(kSlots.size())) {
    const std::string picture = choosePicture();
    addBoardAndTray();
    addSprite("Puzzle_Back_Panle.png", kBoard);
    frame_ = addSprite("Puzzle_Back_Strok.png", kBoard, {.z = 50});
    faintPicture_ = addSprite(picture, kPictureCorner, {.anchor = kTopLeft, .opacity = 50});
    on_Enter(picture);
    addBursts();
    scheduleOnce("fly out", 1, [this] { setPanelTool(); });
}

void JigsawPuzzleView::on_Enter(std::string_view picture) {
    Sprite whole{picture};
    whole.arrange(kPictureCorner, {.anchor = kTopLeft});
    for (int number = 0; const Vec2 slot : kSlots) {
        Sprite mask{numbered("Puzzle_WhiteBox_%d.png", number++)};
        mask.setPosition(slot);
        // number has already moved on in the mask's name, so number - 1 gives the edge the same
        // number: the first slot takes WhiteBox_0 and PieceEdge_0.
        pieces_.push_back(add<JigsawPiece>(mask, whole, numbered("Puzzle_PieceEdge_%d.png", number - 1)));
        pieces_.back()->setZ(50);
    }
}

void JigsawPuzzleView::setPanelTool() {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        // Piece 4, for example, gets 0.4 and spot 4 % 3 = 1, at {890, 444}.
        pieces_[i]->flyOut(0.1 * static_cast<double>(i), kTraySpots.at(i % kTraySpots.size()));
    }
    run(after(3.5, [this] { offerFirstPieces(); }));
}

void JigsawPuzzleView::offerFirstPieces() {
    for (JigsawPiece* piece : pieces_) {
        piece->fadeAway();
    }
    for (std::size_t i = 0; i < kTraySpots.size(); ++i) {
        pieces_.at(order_.at(i))->fadeInAt(kTraySpots.at(i));
    }
}

void JigsawPuzzleView::onTouchesBegan(const Touch& touch) {
    for (JigsawPiece* piece : pieces_) {
        if (piece->canBePicked(touch.point)) {
            held_ = piece;
            // Kept before the piece moves: a miss returns it here, and after a hit the next
            // waiting piece pops up here.
            pickedFrom_ = piece->position();
            return piece->pickUp();
        }
    }
}

void JigsawPuzzleView::onTouchesMoved(const Touch& touch) {
    if (held_) {
        held_->setPosition(raisedTo(200, touch.point) + kLift);
    }
}

void JigsawPuzzleView::onTouchesEnded(const Touch& /*touch*/) {
    if (JigsawPiece* piece = std::exchange(held_, nullptr)) {
        piece->reachesSlot() ? place(piece) : piece->returnTo(pickedFrom_);
    }
}

void JigsawPuzzleView::place(JigsawPiece* piece) {
    piece->snapIn([this, piece] { praiseAt(piece->slot()); });
    checkPanelToolSeq();
    if (++placed_ == pieces_.size()) {
        leaveSolved(0.5, [this] { revealPicture(); });
    }
}

// Three pieces are out from the start, so the first nine placements bring the other nine. The last
// three find none waiting and leave their spots empty.
void JigsawPuzzleView::checkPanelToolSeq() {
    for (const int number : order_) {
        if (JigsawPiece* piece = pieces_.at(number); piece->isWaiting()) {
            return piece->popUpAt(pickedFrom_);
        }
    }
}

void JigsawPuzzleView::revealPicture() {
    Random_Vocal();
    frame_->setZ(11);
    // Now above the frame, which has just dropped from 50 to 11, the picture fades from opacity 50
    // up to 255.
    faintPicture_->setZ(30);
    faintPicture_->run(fadeTo(1, 255));
}

} // namespace game
