#pragma once

#include "engine/sprite.h"

namespace engine {

/// One line of text in a TrueType font. It is white until tinted.
class Label : public Sprite {
public:
    Label(std::string_view text, std::string_view font, int pointSize);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

private:
    std::string text_;
    std::string font_;
    int pointSize_;
};

} // namespace engine
