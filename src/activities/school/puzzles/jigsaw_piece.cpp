/*
 * Cuts a piece out of the picture and animates it between its slot, the pile and the tray. The
 * moves are actions, and stopWhirling drops those still running, so fadeAway has to be called
 * before fadeInAt and not after it.
 */
#include "activities/school/puzzles/jigsaw_piece.h"

namespace game {
namespace {

constexpr Vec2 kWhirlpool{398, 458};
constexpr double kTrayScale = 0.7;
/// The piece's box has to touch this much of its slot, about the middle.
constexpr double kBullsEye = 0.2;

} // namespace

JigsawPiece::JigsawPiece(const Sprite& mask, Sprite& picture, std::string_view edge)
    : RenderTexture(mask.size()), slot_(mask.position()), edge_(std::make_unique<Sprite>(edge)) {
    // The mask is painted first because the picture's stencil blend works on what is already
    // there. Both use the mask's origin, so they line up.
    picture.setBlend(Blend::Stencil);
    paint(mask, mask.box().origin);
    paint(picture, mask.box().origin);
    edge_->setPosition(middle());
    setPosition(slot_);
    markUsed(this);
}

void JigsawPiece::draw(DrawList& list, const Affine& transform) const {
    RenderTexture::draw(list, transform);
    // The edge isn't a child of the piece, so it is given the piece's opacity at each draw.
    edge_->setOpacity(opacity());
    edge_->drawTree(list, transform);
}

bool JigsawPiece::reachesSlot() const {
    return meets(Rect::around(slot_, size() * kBullsEye));
}

void JigsawPiece::flyOut(Seconds delay, Vec2 pile) {
    run(spin(0.2));
    // With a delay of 0.3 the piece reaches the middle at 0.5 s, leaves at 1.8 s and lands at 2.3
    // s. stopWhirling stays last because it stops this sequence along with the spin.
    run(sequence(together(moveTo(0.5, kWhirlpool), scaleTo(0.5, kTrayScale)), wait(1 + delay),
                 sound("Tool Entry & Exit 1.mp3"), easeBackOut(moveTo(0.5, pile)), call([this] { stopWhirling(); })));
}

void JigsawPiece::stopWhirling() {
    stopActions();
    setRotation(0);
}

void JigsawPiece::fadeAway() {
    stopWhirling();
    run(fadeTo(0.5, 0));
}

void JigsawPiece::fadeInAt(Vec2 spot) {
    // The first wait is as long as the fade in fadeAway, so the piece changes place unseen.
    run(sequence(wait(0.5), placeAt(spot), wait(1), fadeTo(0.3, kAvailable)));
}

void JigsawPiece::popUpAt(Vec2 spot) {
    setPosition(spot);
    makeAvailable(this);
    setScale(0);
    run(easeBackOut(scaleTo(0.3, kTrayScale)));
}

void JigsawPiece::pickUp() {
    audio().play("common put.mp3");
    setScale(1);
    setZ(20);
}

void JigsawPiece::returnTo(Vec2 spot) {
    audio().play("Tool Entry & Exit 1.mp3");
    audio().play("Sun_Wrong.mp3");
    run(together(easeBackOut(moveTo(0.2, spot)), scaleTo(0.2, kTrayScale)));
}

void JigsawPiece::snapIn(std::function<void()> settled) {
    audio().play("Tool Entry & Exit 1.mp3");
    markUsed(this);
    setZ(10);
    setPosition(slot_);
    setScale(0.1);
    // settled is itself a step of the sequence, so stopping the piece's actions before the swell
    // ends would drop it.
    run(sequence(swell(0.2, 0.2), call(std::move(settled))));
}

} // namespace game
