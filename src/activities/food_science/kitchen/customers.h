#pragma once

#include "activities/common/standing_child.h"
#include "engine/progress_bar.h"

namespace game {

/// One of the children at the counter, on a layer of its own that slides along behind it.
class Customer {
public:
    Customer(Node& kitchen, int child, const char* wish, Seconds blinkLead);

    Node* layer() const { return layer_; }
    /// The bubble with the dish that the child is thinking of.
    Node* bubble() const { return bubble_; }
    const Face& face() const { return child_.face(); }

    void order() const;
    /// Takes a dish, given as pictures from back to front, and leaves with a smile.
    void leaveWith(const std::vector<std::string>& dish) const;

private:
    Node* layer_;
    Node* bubble_;
    StandingChild child_;
};

/// The four children queue for a dish, and the bar above them shows how many have had theirs.
class CustomerQueue {
public:
    /// Each child blinks `blinkStagger` more slowly than the one before.
    CustomerQueue(Node& kitchen, const char* wish, Seconds blinkStagger);

    bool isEmpty() const { return served_ == customers_.size(); }
    const Customer& first() const { return customers_.at(served_); }

    void walkIn() const;
    /// One of the four pulls a face.
    void Expression() const;
    /// The first in line leaves with the dish; the rest step up, and the next one orders.
    void CharacterChange(const std::vector<std::string>& dish);

private:
    ProgressBar* progress_;
    std::vector<Customer> customers_;
    std::size_t served_ = 0;
};

} // namespace game
