#pragma once

#include "activities/school/puzzles/jigsaw_piece.h"
#include "activities/school/puzzles/puzzle.h"

namespace game {

/// One of six pictures bursts into twelve pieces, which come back on the tray three at a time to be put in place.
class JigsawPuzzleView : public Puzzle {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<JigsawPuzzleView>(); }
    JigsawPuzzleView();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void on_Enter(std::string_view picture);
    void setPanelTool();
    void offerFirstPieces();
    void place(JigsawPiece* piece);
    void checkPanelToolSeq();
    void revealPicture();

    Sprite* frame_ = nullptr;
    Sprite* faintPicture_ = nullptr;
    std::vector<JigsawPiece*> pieces_;
    std::vector<int> order_; ///< in which the pieces are offered
    std::size_t placed_ = 0;
    JigsawPiece* held_ = nullptr;
    Vec2 pickedFrom_;
};

} // namespace game
