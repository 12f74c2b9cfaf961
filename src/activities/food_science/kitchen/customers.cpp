/*
 * Keeps the children in a fixed list and moves through it with served_, which is both the count of
 * those served and the index of the first in line. Nobody is removed, so a child who has left
 * still has a layer and a face. Ask isEmpty() before first(), which throws once everyone has been
 * served.
 */
#include "activities/food_science/kitchen/customers.h"

namespace game {
namespace {

constexpr Vec2 kEntrance{800, 0};
constexpr std::array<Vec2, kChildCount> kPlaces{{{-78, 0}, {50, 0}, {185, 0}, {314, 0}}};
constexpr Vec2 kStepUp{-100, 0};
constexpr Vec2 kExit{-1000, 0};

ProgressBar* addProgressBar(Node& kitchen) {
    Sprite* groove = kitchen.addSprite("common_progressbarBack.png", {592, 740}, {.z = 50});
    auto* bar = groove->add<ProgressBar>("common_progressbarFront.png");
    bar->setPosition(groove->middle() + Vec2{0, 4});
    return bar;
}

} // namespace

// Earlier children get the higher layer: of four, the first is at 3 and the last at 0.
Customer::Customer(Node& kitchen, int child, const char* wish, Seconds blinkLead)
    : layer_(kitchen.addLayer(kChildCount - child)),
      bubble_(layer_->addSprite(wish, {551, 594}, {.anchor = {1, 0}, .scale = 0})), child_(*layer_, child, blinkLead) {
    child_.addUniform();
    layer_->setPosition(kEntrance);
}

void Customer::order() const {
    audio().play("Tool Entry & Exit 1.mp3");
    bubble_->run(popIn(0.5));
}

void Customer::leaveWith(const std::vector<std::string>& dish) const {
    // The pictures join the child's own layer, so a single move carries both away.
    for (const std::string& picture : dish) {
        layer_->addSprite(picture, {598, 455}, {.z = 50, .scale = 0.5});
    }
    face().set(Mood::Smile);
    layer_->run(moveTo(2.5, kExit));
}

CustomerQueue::CustomerQueue(Node& kitchen, const char* wish, Seconds blinkStagger)
    : progress_(addProgressBar(kitchen)) {
    for (int child = 1; child <= kChildCount; ++child) {
        customers_.emplace_back(kitchen, child, wish, child * blinkStagger);
    }
}

void CustomerQueue::walkIn() const {
    Seconds delay = 0;
    for (std::size_t i = 0; i < customers_.size(); ++i) {
        customers_[i].layer()->run(sequence(wait(delay += 0.5), moveTo(3, kPlaces.at(i))));
    }
}

void CustomerQueue::Expression() const {
    const Customer& customer = customers_.at(randomInt(1, kChildCount) - 1);
    customer.face().Expression(randomMood());
}

void CustomerQueue::CharacterChange(const std::vector<std::string>& dish) {
    // This has to come before served_ goes up, since first() would then be the next child.
    first().leaveWith(dish);
    ++served_;
    progress_->run(progress_->progress(1, progress_->percent(), progress_->percent() + 100.0 / kChildCount));
    if (!isEmpty()) {
        first().order();
    }
    // After the first dish these are children 2 to 4. After the last the span is empty, which
    // subspan() allows.
    for (const Customer& waiting : std::span{customers_}.subspan(served_)) {
        waiting.layer()->run(moveBy(1, kStepUp));
    }
}

} // namespace game
