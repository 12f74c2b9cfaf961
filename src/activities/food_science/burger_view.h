#pragma once

#include "activities/food_science/burger/burger_stack.h"
#include "activities/food_science/burger/frying_pan.h"
#include "activities/food_science/burger/ingredients.h"

namespace game {

/// Level 10, the first kitchen. Pan, oil, patty and bread are dragged into place, the five fillings are tapped onto
/// the bread in their order, and a last tap serves the burger. The pan stays on the stove for the other customers.
class BurgerView : public Kitchen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<BurgerView>(); }
    BurgerView();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    using Item = Ingredients::Item;
    using Filling = BurgerStack::Filling;

    /// Something to drag, and what comes of it.
    struct Errand {
        Item item;
        const Node* zone;
        Vec2 hintTarget;
        void (BurgerView::*onArrival)();
    };

    void open() override;
    void resetStation() override;
    void close() override { burger_.putAway(); }

    void ask(const Errand& errand);
    void CallIndication();
    void askForOil();
    void placePan();
    void pourOil();
    void fryPatty();
    void layBread();

    Sprite* sourceOf(Filling filling) const;
    void offer(Filling filling);
    void addFilling(Filling filling);
    void offerToServe();
    void serveBurger();

    Ingredients items_{*this};
    BurgerStack burger_{*this};
    FryingPan pan_{*this};
    HintRings rings_{*this, 5, kKitchenHintZ}; ///< one for each filling; the first also serves

    std::optional<Errand> errand_; ///< the latest; it is open while its item is available
    bool dragging_ = false;
    std::optional<Filling> nextFilling_;
    bool readyToServe_ = false;
};

} // namespace game
