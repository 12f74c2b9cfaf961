#pragma once

#include "bake/job.h"

#include <optional>
#include <pugixml.hpp>

namespace bake {

/// A rectangle of a sheet, whose y points down.
struct Box {
    double left;
    double top;
    int width;
    int height;
};

/// An SVG sheet with its includes in place and its references checked. An element whose id ends in ".png" is a picture.
class Sheet {
public:
    struct Picture {
        std::string name;
        Box box;
        bool cropped; ///< may run over the edge of its box
        bool blank;
    };

    explicit Sheet(const fs::path& file);

    const std::vector<Picture>& pictures() const { return pictures_; }
    std::size_t fingerprint() const { return std::hash<std::string>{}(body_); }
    /// The whole sheet as a document that shows `view`, one pixel to the unit, with its variants revealed.
    std::string svgShowing(const Box& view) const;

private:
    std::string body_; ///< all that follows the root element's size
    std::vector<Picture> pictures_;
};

/// The picture `name` of the sheet alone, as a document of its own with only the styles and shapes that it uses and
/// its box as the view: for the icon that a desktop scales. Nothing when the sheet has no such picture.
std::optional<std::string> pictureAlone(const fs::path& sheetFile, std::string_view name);

/// Draws a document alone, `size` pixels square, as a PNG.
std::string drawnAsPng(const std::string& svg, int size);

} // namespace bake
