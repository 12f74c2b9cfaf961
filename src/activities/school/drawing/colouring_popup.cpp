/*
 * Takes the child from choosing a sketch to a saved picture. The parts are built at scale 0 and
 * popped in by open; press then offers each touch to the sketches, the swatches, the eraser, the
 * Done button and the picture, in that order. Choosing a sketch loads its three matching pictures,
 * and colouring begins when they have faded in. Colouring and erasing are both flood fills on
 * fill_, and close saves the result before the parts leave.
 */
#include "activities/school/drawing/colouring_popup.h"

#include "app/native_bridge.h"

namespace game {
namespace {

constexpr int kSketchCount = 6;
constexpr int kFreeSketches = 2;
constexpr std::array<Vec2, kSketchCount> kSketchPlaces{
    {{189, 443}, {468, 443}, {746, 443}, {192, 245}, {469, 245}, {745, 245}}};
constexpr Vec2 kBadgeOffset{0, 80};
constexpr std::array<Vec2, 10> kSwatches{{{965, 584},
                                          {1024, 584},
                                          {1000, 525},
                                          {965, 465},
                                          {1024, 465},
                                          {1000, 405},
                                          {965, 346},
                                          {1024, 346},
                                          {1000, 282},
                                          {1000, 214}}};
/// The paints, by swatch.
constexpr std::array<Color, 10> kPaints{{{17, 148, 232},
                                         {253, 3, 26},
                                         {255, 248, 96},
                                         {161, 253, 107},
                                         {184, 76, 249},
                                         {253, 58, 195},
                                         {254, 119, 44},
                                         {8, 34, 248},
                                         {50, 50, 50},
                                         {158, 34, 249}}};
constexpr int kBrushSet = 4;
constexpr int kFaded = 150;
/// Where the eraser may be rubbed: the sketch.
constexpr Rect kSketchArea{{117, 225}, {747, 455}};
constexpr Seconds kSketchDelay = 1.5;

std::string sketchPicture(int sketch) {
    return numbered("DrawingSubView_Use_Sketch__%d.png", sketch);
}

// Gives the fill its own copy of the pixels in memory. If the picture can't be loaded, an image of
// 1024 by 768 takes its place, so the fill still gets a texture.
engine::Image decodedSketch(int sketch) {
    return assets().image(sketchPicture(sketch)).value_or(engine::Image{1024, 768});
}

/// Pressed down a little and let go.
Action nod(Seconds half, Vec2 squeezed) {
    return sequence(easeBackIn(scaleTo(half, squeezed)), scaleTo(half, 1));
}

} // namespace

std::filesystem::path savedDrawing() {
    return director().writableFolder() / "DrawingObject.png";
}

ColouringPopup::ColouringPopup(Activity& room, Node* busyLock, std::function<void(bool)> onDone)
    : onDone_(std::move(onDone)), layer_(room.addLayer(10)),
      dimmer_(layer_->addSprite("MV_Transprant_Image.png", kCentre, {.opacity = 0})), badges_(room, busyLock) {
    layer_->addSprite("DrawingSubView_Popup.png", {492, 451}, {.scale = 0});
    title_ = layer_->addSprite("DrawingSubView_Items_Text.png", {457, 632}, {.anchor = {0.5, 0}, .scale = 0});
    // Sketches are numbered from 1, so 1 and 2 are open and 3 to 6 are locked.
    const auto isLocked = [](int sketch) { return sketch > kFreeSketches; };
    for (int sketch = 1; sketch <= kSketchCount; ++sketch) {
        sketches_.push_back(layer_->addSprite(
            numbered("DrawingSubView_Panel_Items_%d.png", sketch), kSketchPlaces.at(sketch - 1),
            {.anchor = {0.5, 0}, .scale = 0, .opacity = isLocked(sketch) ? kUnavailable : kAvailable}));
    }
    for (int sketch = 1; sketch <= kSketchCount; ++sketch) {
        // Badges are added in the order of the sketches, so badge i belongs to sketches_[i].
        // chooseSketch and collapseTheChoice rely on this.
        badges_.add(*layer_, kSketchPlaces.at(sketch - 1) + kBadgeOffset, isLocked(sketch))->setScale(0);
    }
    sketch_ = layer_->addSprite(sketchPicture(1), kCentre, {.opacity = 0});
    // Its picture comes with the sketch that is chosen: decoding one now would only slow the room's coming in.
    fill_ = layer_->add<FloodFillSprite>();
    fill_->arrange(kCentre, {.opacity = 0});
    layer_->addSprite("DrawingSubView_Panle.png", {968, 454}, {.scale = 0});
    brush_ = layer_->addSprite(numbered("Drawing_Popup_Main_Brush_%d.png", kBrushSet), {1016, 624},
                               {.anchor = {1, 0}, .scale = 0, .opacity = kFaded});
    int number = 0;
    for (const Vec2 place : kSwatches) {
        swatches_.push_back(layer_->addSprite(numbered("Drawing_Popup_SubBrush_%d_%d.png", kBrushSet, ++number), place,
                                              {.anchor = {1, 0.5}, .scale = 0, .opacity = kFaded}));
    }
    for (RenderTexture*& strokes : strokes_) {
        strokes = layer_->add<RenderTexture>(kDesignSize);
        strokes->arrange(kCentre, {.z = 20});
    }
    outline_ = layer_->addSprite("DrawingSubView_StokeImg_1.png", kCentre, {.z = 50, .opacity = 0});
    eraser_ = layer_->addSprite("Eraser.png", {59, 212}, {.z = 50, .scale = 0, .opacity = kFaded});
    done_ = layer_->addSprite("CommonDoneButton.png", {857, 698}, {.z = 50, .visible = false});
}

void ColouringPopup::open() {
    audio().play("common put.mp3");
    open_ = true;
    dimmer_->run(fadeTo(0.3, 255));
    Seconds delay = 0;
    for (Node* part : layer_->children()) {
        // The dimmer only fades; the other parts appear in the order they were added. The first
        // waits 0.1 seconds, the second 0.2, and so on.
        if (part != dimmer_) {
            part->run(sequence(wait(delay += 0.1), sound("Tool Entry & Exit 1.mp3"), popIn(0.1)));
        }
    }
}

void ColouringPopup::press(Vec2 finger) {
    if (!state.IsVideoPopUpOpn) {
        chooseSketch(finger);
    }
    // A tap on a swatch ends here, so that it does not also pour paint at that spot.
    if (pickSwatch(finger)) {
        return;
    }
    pickEraser(finger);
    if (done_->visible() && done_->holds(finger)) {
        audio().play("common put.mp3");
        done_->hide();
        return close();
    }
    fillAt(finger);
}

void ColouringPopup::chooseSketch(Vec2 finger) {
    for (std::size_t i = 0; i < sketches_.size(); ++i) {
        if (canPick(sketches_[i], finger)) {
            return choose(static_cast<int>(i) + 1);
        }
        // A locked sketch can't be picked, so the tap goes on to its badge. If the badge takes it,
        // the search ends.
        if (badges_.offerVideo(i, finger)) {
            return;
        }
    }
}

void ColouringPopup::choose(int sketch) {
    audio().play("common put.mp3");
    title_->run(sequence(nod(0.2, {1, 0.9}), fadeTo(0.3, 0)));
    // The nod lasts 0.2 + 0.2 = 0.4 seconds, and the six choices fold up only after it.
    sketches_.at(sketch - 1)->run(sequence(nod(0.2, {1, 0.9}), call([this] { collapseTheChoice(); })));
    for (Sprite* each : sketches_) {
        // All the sketches are used up, not just the chosen one, so no second choice can start
        // while the first is being shown.
        markUsed(each);
    }
    sketch_->setPicture(sketchPicture(sketch));
    outline_->setPicture(numbered("DrawingSubView_StokeImg_%d.png", sketch));
    fill_->initWithImage(decodedSketch(sketch));
    outline_->run(sequence(wait(kSketchDelay), fadeTo(0.3, 255)));
    fill_->run(sequence(wait(kSketchDelay), fadeTo(0.3, 255)));
    // Colouring opens at the end of this fade, 1.5 + 0.3 = 1.8 seconds after the tap. Until then
    // colouring_ keeps fillAt from painting.
    sketch_->run(sequence(wait(kSketchDelay), fadeTo(0.3, 255), call([this] { startColouring(); })));
}

void ColouringPopup::collapseTheChoice() {
    Seconds delay = 0;
    for (std::size_t i = 0; i < sketches_.size(); ++i) {
        // A badge and its sketch share one delay and fold together: the first pair after 0.2
        // seconds, the sixth after 1.2.
        delay += 0.2;
        for (Sprite* part : {badges_.sprites()[i], sketches_[i]}) {
            part->run(sequence(wait(delay), easeBackIn(scaleTo(0.3, {1, 0}))));
        }
    }
}

void ColouringPopup::startColouring() {
    brush_->run(forever(easeBackIn(scaleTo(1, 1.1)), scaleTo(0.5, 1), wait(2)));
    brush_->run(fadeTo(0.5, 255));
    colouring_ = true;
    Seconds delay = 0;
    for (Sprite* swatch : swatches_) {
        swatch->run(sequence(wait(delay += 0.1), fadeTo(0.5, 255)));
    }
}

bool ColouringPopup::pickSwatch(Vec2 finger) {
    const auto picked = firstPickable(swatches_, finger);
    if (!picked) {
        return false;
    }
    erasing_ = false;
    makeAvailable(eraser_);
    // Counted from 1 like the swatch pictures, so the third swatch has index 2 and colour_ 3, and
    // fillAt reads kPaints at 2 again.
    colour_ = static_cast<int>(*picked) + 1;
    paintChosen_ = true;
    audio().play("common put.mp3");
    for (Sprite* swatch : swatches_) {
        makeAvailable(swatch);
        // Ends any fade-in still waiting from startColouring. This comes before the nod below,
        // which it would otherwise cut off.
        swatch->stopActions();
    }
    markUsed(swatches_[*picked]);
    swatches_[*picked]->run(nod(0.1, {0.9, 0.9}));
    return true;
}

void ColouringPopup::pickEraser(Vec2 finger) {
    if (!canPick(eraser_, finger)) {
        return;
    }
    paintChosen_ = true;
    audio().play("common put.mp3");
    // Only the change from paint to eraser resets the swatches; pressing the eraser again leaves
    // them alone.
    if (!std::exchange(erasing_, true)) {
        for (Sprite* swatch : swatches_) {
            makeAvailable(swatch);
            swatch->stopActions();
        }
    }
}

void ColouringPopup::fillAt(Vec2 finger) {
    // Erasing is a fill with white, so one tap clears a whole area. With paint, colour_ starts at
    // 1, so a tap before any swatch is picked uses the first paint.
    if (erasing_) {
        paint(finger, kWhite);
    } else if (colouring_) {
        audio().play("ColorFill.mp3");
        paint(finger, kPaints.at(colour_ - 1));
        done_->show();
    }
}

void ColouringPopup::paint(Vec2 finger, Color colour) {
    // Has to be a named local, so that it lasts until the fill below is done.
    const FullHeightScene unsqueezed;
    // The finger is in the layer's coordinates, while the fill expects a point of the world.
    fill_->fillFromPoint(layer_->toWorld()(finger), colour);
}

void ColouringPopup::rub(Vec2 finger, Node* clock, ParticleSystem* sparkle) {
    if (!open_ || !paintChosen_ || !erasing_ || !kSketchArea.holds(finger)) {
        return;
    }
    // The clock stays busy for 0.75 seconds, so a moving finger does not restart the sound at
    // every step. The rubbing itself changes no texel: the white was poured by the press.
    if (!clock->busy()) {
        clock->run(wait(0.75));
        rubbing_.play("towel_face_clean.mp3");
    }
    done_->show();
    sparkle->setPosition(finger);
}

void ColouringPopup::release() {
    if (paintChosen_) {
        rubbing_.stop();
    }
}

void ColouringPopup::UnlockVideoItems() {
    badges_.unlockAll();
    for (Sprite* sketch : sketches_) {
        makeAvailable(sketch);
    }
}

void ColouringPopup::close() {
    // Saved first, while the parts are still at full size; they start to shrink a second later.
    const bool saved = Save(savedDrawing());
    open_ = false;
    // Everything leaves at once, with one sound for all.
    layer_->run(sequence(wait(1), sound("Tool Entry & Exit 1.mp3")));
    for (Node* part : layer_->children()) {
        if (part != dimmer_) {
            // The brush's endless swelling would otherwise go on setting the scale against popOut.
            part->stopActions();
            part->run(sequence(wait(1), popOut(0.2)));
        }
    }
    dimmer_->run(fadeTo(0.3, 0));
    // Called at once, while the parts are still on the screen.
    onDone_(saved);
}

bool ColouringPopup::Save(const std::filesystem::path& file) const {
    const FullHeightScene unsqueezed;
    // The picture is put together in a texture of its own, from the listed parts alone, so the
    // brush, swatches and buttons stay out of the file.
    RenderTexture picture{kDesignSize};
    for (const Node* part : std::initializer_list<const Node*>{sketch_, outline_, fill_, strokes_[0]}) {
        picture.paint(*part);
    }
    return picture.saveToFile(file);
}

} // namespace game
