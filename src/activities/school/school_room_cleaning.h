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
        std::vector<Sprite*> sand;
        std::vector<Sprite*> liquid;
    };

    Sprite* addRoom();
    Dirt addDirt();
    void create_SideTool();
    void bringFirstTool();
    void nextTool();
    void tapBlackboard(Vec2 finger);
    void updateMethod();

    Sprite* background_;
    KeptSound sound_;
    HintRings rings_{*this, 8};
    Sprite* proxy_ = addHitProxy(*this);
    Dirt dirt_;
    std::vector<Sprite*> litter_;
    Dustbin dustbin_;
    Sprite* arrow_;
    Litter litterPicking_;
    std::vector<std::unique_ptr<CleaningTool>> tools_;
    std::size_t tool_ = 0;
    Tidying pens_;
    Tidying objects_;
    Pupils pupils_;
    Sprite* blackboard_;
};

} // namespace game
