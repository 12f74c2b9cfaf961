/*
 * Stages the drawing level as a chain in which the end of one phase starts the next: the table is
 * set, a ring appears over the child's own book, a tap on the ring opens the colouring popup, and
 * the popup's callback leads to the open books and the finale. Moves and releases go to both the
 * table and the popup. Seats count from 0 but state.WhichCharacter counts from 1, hence the
 * subtractions of 1.
 */
#include "activities/school/drawing_main_view.h"

#include "activities/common/hints.h"

namespace game {
namespace {

// The arrays here share one order by seat with the book places of the table: seat 0 has its hands
// at (393, 414), its book put down at (382, 392) and its open book at (408, 450). A new order in
// one needs the same in the others.
constexpr std::array<Vec2, kChildCount> kSeats{{{396, 523}, {183, 509}, {818, 513}, {617, 504}}};
constexpr std::array<Vec2, kChildCount> kHands{{{393, 414}, {176, 414}, {821, 423}, {611, 418}}};
/// One picture of hands serves all four children, in their own skin.
constexpr std::array<Color, kChildCount> kSkins{{{248, 196, 154}, {176, 112, 63}, {255, 220, 194}, {224, 163, 112}}};
constexpr std::array<Vec2, kChildCount> kOpenBooks{{{408, 450}, {191, 447}, {831, 444}, {619, 444}}};
constexpr int kReadyMadeDrawings = 6;
constexpr Vec2 kOnThePage{5, -8};
constexpr double kThumbnail = 0.15;

} // namespace

Drawing_MainView::Drawing_MainView()
    : Activity(100), background_(addSprite("DrawingMain_BG.png", kCentre)), children_(*this, kSeats, 0),
      table_(*this, [this] { showTheRing(); }) {
    assets().forgetTextures();
    // The table goes in before the items so that they are drawn over it. The items in turn must
    // exist before ring_ is made, because bookPlaces is empty until then.
    addTable();
    table_.addItems();
    for (std::size_t seat = 0; seat < kChildCount; ++seat) {
        doneBooks_.push_back(
            addSprite("DrawingMain_Sketch_Book_Done.png", kOpenBooks.at(seat), {.z = 10, .visible = false}));
        // The child holds it up by its sides, whatever picture it shows.
        holdingHands_.push_back(
            addSprite("DrawingMain_Sketch_Book_Hands.png", kOpenBooks.at(seat), {.z = 11, .visible = false}));
        holdingHands_.back()->setTint(kSkins.at(seat));
    }
    ring_ = addHintRing(*this, table_.bookPlaces()[state.WhichCharacter - 1]->position(), 0, 4.5);
    clock_ = addHitProxy(*this);
    addBursts();
    sparkle_ = addParticles("MagicParticle.plist", ParkedPosition, 30);
    // The callback only sets a timer, so the books open 1.3 s after it; saved decides whether the
    // child's own book gets a picture.
    popup_.emplace(*this, background_,
                   [this](bool saved) { scheduleOnce("books", 1.3, [this, saved] { showTheBooks(saved); }); });
    scheduleOnce("start", 0.5, [this] { table_.view_Start(); });
}

void Drawing_MainView::addTable() {
    addSprite("DrawingMain_Table.png", kCentre);
    for (std::size_t child = 0; child < kChildCount; ++child) {
        // On the table, behind the books that are put in front of the children.
        addSprite("Puzzle_char_Body_1_Hand.png", kHands.at(child))->setTint(kSkins.at(child));
    }
}

void Drawing_MainView::onTouchesBegan(const Touch& touch) {
    table_.press(touch.point);
    // The tap that opens the popup goes no further: the else keeps it from also pressing something
    // inside.
    if (ring_->visible() && ring_->holds(touch.point)) {
        ring_->hide();
        popup_->open();
    } else if (popup_->isOpen()) {
        popup_->press(touch.point);
    }
}

void Drawing_MainView::onTouchesMoved(const Touch& touch) {
    table_.drag(touch.point);
    popup_->rub(raisedTo(150, touch.point), clock_, sparkle_);
}

void Drawing_MainView::onTouchesEnded(const Touch& /*touch*/) {
    popup_->release();
    park(sparkle_);
    table_.release();
}

void Drawing_MainView::showTheRing() {
    background_->run(after(0.3, [this] { ring_->show(); }));
}

void Drawing_MainView::showTheBooks(bool withDrawing) {
    // The picture was just written: it must come from the file, not from the cache.
    assets().forgetTextures();
    for (std::size_t seat = 0; seat < kChildCount; ++seat) {
        table_.bookPlaces()[seat]->hide();
        Sprite* book = doneBooks_[seat];
        for (Sprite* shown : {book, holdingHands_[seat]}) {
            shown->show();
            shown->run(swell(0.4, 0.2));
        }
        // The draws are independent, so two children may show the same picture. The child's own
        // seat ignores its number: with WhichCharacter at 2, seat 1 keeps the plain book.
        const int drawing = randomInt(1, kReadyMadeDrawings);
        if (static_cast<int>(seat) + 1 != state.WhichCharacter) {
            book->setPicture(numbered("DrawingView_SketchBook_Img_%d.png", drawing));
        }
    }
    Sprite* own = doneBooks_.at(state.WhichCharacter - 1);
    // The saved picture goes on the page at 0.15 of its size, 5 to the right of the middle and 8
    // below it. Without one the page stays as it is, and the praise and the finale still follow.
    if (withDrawing) {
        own->addSprite(savedDrawing().string(), own->middle() + kOnThePage, {.z = 100, .scale = kThumbnail});
    }
    praiseAt(own->position());
    endAfterFinale(1);
}

} // namespace game
