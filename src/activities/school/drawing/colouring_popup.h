#pragma once

#include "activities/common/video_badges.h"
#include "activities/school/drawing/flood_fill_sprite.h"
#include "engine/render_texture.h"

namespace game {

/// Where the child's finished picture is kept, from one visit to the next.
std::filesystem::path savedDrawing();

/// The board over the drawing room where the child picks a sketch and colours it in, one tap per area. Two sketches
/// are free, and a video unlocks the other four.
class ColouringPopup {
public:
    /// `onDone` follows the tap on the tick, with whether the picture could be saved.
    ColouringPopup(Activity& room, Node* busyLock, std::function<void(bool saved)> onDone);
    ColouringPopup(const ColouringPopup&) = delete;
    ColouringPopup& operator=(const ColouringPopup&) = delete;

    void open();
    bool isOpen() const { return open_; }
    void press(Vec2 finger);
    void rub(Vec2 finger, Node* clock, ParticleSystem* sparkle);
    void release();
    void UnlockVideoItems();

    /// Draws the coloured sketch into a picture file. Returns whether it was written.
    bool Save(const std::filesystem::path& file) const;

private:
    void chooseSketch(Vec2 finger);
    void choose(int sketch);
    void collapseTheChoice();
    void startColouring();
    bool pickSwatch(Vec2 finger);
    void pickEraser(Vec2 finger);
    void fillAt(Vec2 finger);
    void paint(Vec2 finger, Color colour);
    void close();

    std::function<void(bool)> onDone_;
    Layer* layer_;
    Sprite* dimmer_;
    Sprite* title_ = nullptr;
    std::vector<Sprite*> sketches_;
    VideoBadges badges_;
    Sprite* sketch_ = nullptr;
    FloodFillSprite* fill_ = nullptr;
    Sprite* brush_ = nullptr;
    std::vector<Sprite*> swatches_;
    std::array<RenderTexture*, 2> strokes_{};
    Sprite* outline_ = nullptr;
    Sprite* eraser_ = nullptr;
    Sprite* done_ = nullptr;
    int colour_ = 1;
    bool open_ = false;
    bool paintChosen_ = false;
    bool erasing_ = false;
    bool colouring_ = false;
    KeptSound rubbing_;
};

} // namespace game
