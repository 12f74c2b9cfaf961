#pragma once

#include "app/game.h"
#include "engine/render_texture.h"

namespace game {

/// One piece of the jigsaw, cut from the picture as the puzzle opens. It starts in its slot, flies to the tray, waits
/// there unseen until it is offered, and ends in its slot again.
class JigsawPiece : public RenderTexture {
public:
    /// Shows the part of `picture` that lies under `mask`, inside `edge`, which has the mask's box. The mask's
    /// position is the piece's slot.
    JigsawPiece(const Sprite& mask, Sprite& picture, std::string_view edge);

    Vec2 slot() const { return slot_; }
    bool isWaiting() const { return opacity() == 0; }
    bool canBePicked(Vec2 finger) const { return canPick(this, finger) && !busy(); }
    bool reachesSlot() const;

    /// Whirls to the middle of the board and, after `delay` more, on to a pile on the tray.
    void flyOut(Seconds delay, Vec2 pile);
    /// Fades from its pile, to wait for its turn.
    void fadeAway();
    /// As one of the first three.
    void fadeInAt(Vec2 spot);
    /// In the place of a piece that has found its slot.
    void popUpAt(Vec2 spot);

    void pickUp();
    void returnTo(Vec2 spot);
    void snapIn(std::function<void()> settled);

protected:
    /// The edge goes over the cut picture, and fades with it.
    void draw(DrawList& list, const Affine& transform) const override;

private:
    void stopWhirling();

    Vec2 slot_;
    std::unique_ptr<Sprite> edge_;
};

} // namespace game
