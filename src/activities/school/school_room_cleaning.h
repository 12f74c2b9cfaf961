#pragma once

#include "activities/common/cleaning_tool.h"
#include "activities/common/litter.h"
#include "activities/school/classroom/pupils.h"
#include "activities/school/classroom/tidying.h"

namespace game {

/// Levels 5 and 6: the classroom before the lesson. The litter goes into the bin, five tools clean the dirt away one
/// after the other, the pens and the room's things are put in their places, the children come in and sit down, and
/// the child draws on the class board, which then shows the drawing.
class SchoolRoomCleaning : public Activity {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<SchoolRoomCleaning>(); }
    SchoolRoomCleaning();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    struct Dirt {
        Sprite* floor;
        Sprite* water;
        std::vector<Sprite*> chairs;
        std::vector<Sprite*> liquid;
        std::vector<Sprite*> sand;
    };

    Sprite* addFurniture();
    Dirt addDirt();
    Tidying::Setup objectsToPutAway();
    Tidying::Setup pensToPutAway();
    void create_SideTool();
    void bringFirstTool();
    void nextTool();
    void tapBlackboard(Vec2 finger);
    void updateMethod();

    // In the order they are built, which is also the order in which those on one level are drawn.
    KeptSound sound_;
    HintRings rings_{*this, 8};
    Sprite* background_;
    Pupils pupils_;
    Sprite* blackboard_;
    Dirt dirt_;
    Tidying objects_;
    Tidying pens_;
    std::vector<Sprite*> litter_;
    Dustbin dustbin_;
    Sprite* proxy_ = addHitProxy(*this);
    Sprite* arrow_;
    Litter litterPicking_;
    std::vector<std::unique_ptr<CleaningTool>> tools_;
    std::size_t tool_ = 0;
};

} // namespace game
