#pragma once

#include "screens/map_popups.h"
#include "screens/screen_layer.h"

namespace game {

/// The map of the child's day, eleven windows high: the home with its four rooms at the bottom, the road that the
/// school bus climbs, the school gate and six school buildings. It shows what is open, puts the child where the
/// saved game says, scrolls under the finger, and starts the level whose room or building is tapped. Level 5, the bus
/// ride, plays on the map itself.
class LevelScreen : public ScreenLayer {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<LevelScreen>(); }
    LevelScreen();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    struct Building {
        Sprite* picture;
        Sprite* hitBox;
        Sprite* shade;
        Sprite* padlock;
    };
    struct Room {
        Sprite* hitBox;
        Sprite* overlay;
    };
    struct Bus {
        Sprite* body;
        Sprite* door;
        Sprite* wheels;
    };

    // Building the map, bottom layer first.
    void addTiles();
    void addParkTreesAndLake();
    void addBuildings();
    void addRooms();
    void addSchoolProps();
    void addDarkOverlays();
    void addBoardsAndGate();
    void addBus();
    void addChildren();

    // What the saved game shows.
    void showProgress();
    Building& building(int k) { return buildings_.at(k - 1); }
    /// Takes the padlock and its shade off building k.
    void open(int k);
    void openSchoolUpTo(int story);
    void placeChild(Vec2 place);
    void showChildAtDoor(int level);
    /// Gives child sprite 1 the player's pictures, and the sprite that showed the player child 1's.
    void dressSpriteOneAsThePlayer();
    /// The child whose pictures child sprite `sprite` shows.
    int childOn(int sprite) const;
    void walkIntoTheFirstRoom();
    void showArrivedBus();
    void placeByLastEnteredLevel(bool childrenWaitByTheBus);

    // Touches.
    bool mayTouchTheMap() const;
    Vec2 onMap(const Touch& touch) const { return scroll_->fromWorld(touch.world); }
    bool tapRoom(Vec2 point);
    bool tapBuilding(Vec2 point);
    bool tapComingSoon(Vec2 point);
    void pressHome(Vec2 point);
    void Char_Walk_GoTo_View();
    void Redirect();

    /// A child's two steps without end, from pictures named by child and frame.
    static Action walkingAs(int child, const char* frames);

    // The bus ride and the school gate (bus_ride.cpp).
    void startBusRide();
    void CallBusAnimation();
    void endLeg(std::size_t number);
    void faceBus(bool right, bool body);
    Action stopToBoard(int child, bool opensDoor);
    void ParkingCharacterPos();
    bool tapGate(Vec2 point);
    void marchIntoSchool();
    void enterSchool();

    // Scenery at play (map_scenery.cpp).
    void CallCustomAnimation();
    void BurgerObjEffect();

    Layer* scroll_ = nullptr;
    std::vector<Sprite*> tiles_;
    std::vector<Building> buildings_; ///< building k at k - 1
    std::vector<Room> rooms_;
    std::vector<Sprite*> children_;    ///< child sprite 1 at 0, always the player's child until the bus parks
    bool playerOnFirstSprite_ = false; ///< the player's child and child 1 have traded sprites
    Sprite* glow_ = nullptr;
    Sprite* gateRing_ = nullptr;
    Sprite* gate_ = nullptr;
    Sprite* home_ = nullptr;
    Bus bus_{};
    std::vector<Sprite*> comingSoonTriggers_;
    Sprite* busStopBoard_ = nullptr;

    // Scenery that moves once the map has settled.
    Sprite* swing_ = nullptr;
    std::vector<Sprite*> lakeObjects_;
    std::vector<Sprite*> drawingObjects_;
    std::vector<Sprite*> drawingProps_;
    std::vector<Sprite*> musicObjects_;
    std::vector<Sprite*> burgerPieces_;

    std::size_t leg_ = 0;  ///< the bus's next leg
    bool turn_ = false;    ///< the next leg starts facing right
    bool busy_ = false;    ///< the bus, the gate or a level entry is under way, and the map takes no touch
    Vec2 began_;           ///< where the finger went down, to tell a tap from a drag
    bool onPopup_ = false; ///< the finger went down on an open popup, so its lift is no tap on the map

    ComingSoonPopup* comingSoon_ = nullptr;
    RatePopup* rate_ = nullptr;
};

} // namespace game
