/*
 * Parses SVG sheets, puts their includes in place and gives out their pictures in two ways. Sheet
 * keeps the whole sheet as text, so that svgShowing needs only to put another view in front of it
 * for each picture. pictureAlone works on the tree instead and builds a small document from one
 * element, the shapes it refers to and the attributes of the groups around it. Both take the box
 * from pictureOf, which turns a centre with y pointing up into a corner with y pointing down.
 */
#include "bake/sheet.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace bake {
namespace {

constexpr double kStageHeight = 768;
// A picture at least this wide counts as cropped without saying so.
constexpr int kBackgroundWidth = 1024;

void load(pugi::xml_document& document, const fs::path& file) {
    const std::string text = mustRead(file);
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) {
        // The parser reports a byte offset; the newlines before it, plus one, give the line.
        const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
        fail("{} at line {} of {}", result.description(), line, file.filename().string());
    }
    if (!document.child("svg")) {
        fail("{} is not an SVG document", file.filename().string());
    }
}

/// Each file is included once, however many ask for it.
void expandIncludes(pugi::xml_node root, const fs::path& folder, std::set<fs::path>& included) {
    // The matches are collected before the loop starts, so nodes can be inserted and removed while
    // it runs.
    for (const auto& found : root.select_nodes(".//xi:include")) {
        const pugi::xml_node include = found.node();
        const fs::path file = (folder / include.attribute("href").value()).lexically_normal();
        // The path is entered before its file is expanded, so files that include each other come
        // to an end. Normalising makes "a/../b.svg" and "b.svg" the same entry.
        if (included.insert(file).second) {
            pugi::xml_document part;
            load(part, file);
            // Expanded before it is copied, because the paths inside are relative to the folder of
            // the included file, not to that of the sheet.
            expandIncludes(part.child("svg"), file.parent_path(), included);
            for (const pugi::xml_node child : part.child("svg")) {
                include.parent().insert_copy_before(child, include);
            }
        }
        // A repeated include is removed as well, though it brings in nothing.
        include.parent().remove_child(include);
    }
}

/// A renderer would pass over both mistakes in silence, and draw the wrong thing or nothing.
void checkReferences(pugi::xml_node root) {
    std::set<std::string_view> ids;
    for (const auto& id : root.select_nodes(".//@id")) {
        if (!ids.insert(id.attribute().value()).second) {
            fail("{} is defined twice", id.attribute().value());
        }
    }
    for (const auto& found : root.select_nodes(".//@*[starts-with(., 'url(#') or local-name() = 'href']")) {
        std::string_view target = found.attribute().value();
        // "url(#glow)" loses its first five characters and is then cut at the bracket, which
        // leaves "glow"; "#glow" has no bracket and keeps its whole rest. Without a '#', find
        // gives npos, npos + 1 wraps to 0 and nothing is removed, so the full value must be an id.
        target.remove_prefix(target.find('#') + 1);
        if (!ids.contains(target.substr(0, target.find(')')))) {
            fail("{} refers to nothing", found.attribute().value());
        }
    }
}

void revealVariants(pugi::xml_node root) {
    constexpr std::string_view kVariant = "variant";
    // The other classes stay: "variant glow" becomes " glow", and style rules for the class
    // "variant" no longer match. The XPath filter guarantees that the word is found, as erase
    // would throw at npos.
    for (const auto& found : root.select_nodes(".//@class[contains(., 'variant')]")) {
        std::string classes = found.attribute().value();
        found.attribute().set_value(classes.erase(classes.find(kVariant), kVariant.size()).c_str());
    }
}

// The nearest element that has the attribute wins, starting with the element itself. When none has
// it, the walk ends at a null node, whose attribute reads as an empty string.
std::string inherited(pugi::xml_node element, const char* attribute) {
    while (element && !element.attribute(attribute)) {
        element = element.parent();
    }
    return element.attribute(attribute).value();
}

Sheet::Picture pictureOf(pugi::xml_node element) {
    const std::string name = element.attribute("id").value();
    double x = 0;
    double y = 0;
    int width = 0;
    int height = 0;
    std::istringstream box{inherited(element, "data-box")};
    if (!(box >> x >> y >> width >> height) || width <= 0 || height <= 0) {
        fail("{} needs a data-box of centre x, centre y, width and height", name);
    }
    // With a data-box of "100 700 40 20", left is 100 - 20 = 80 and top is 768 - 700 - 10 = 58. An
    // empty group counts as blank and is allowed to draw nothing; pugixml drops whitespace between
    // tags by default, so a line break inside does not count as a child.
    return {name,
            {x - width / 2.0, kStageHeight - y - height / 2.0, width, height},
            inherited(element, "data-cropped") == "true" || width >= kBackgroundWidth,
            std::string_view{element.name()} == "g" && !element.first_child()};
}

} // namespace

Sheet::Sheet(const fs::path& file) {
    pugi::xml_document document;
    load(document, file);
    const pugi::xml_node root = document.child("svg");
    std::set<fs::path> included;
    // The includes must come first: their own href would otherwise be taken for a reference, and
    // ids that they bring in would be reported as missing.
    expandIncludes(root, file.parent_path(), included);
    checkReferences(root);
    revealVariants(root);

    for (const auto& id : root.select_nodes(".//@id")) {
        if (std::string_view{id.attribute().value()}.ends_with(".png")) {
            pictures_.push_back(pictureOf(id.parent()));
        }
    }
    std::ostringstream body;
    // The size and view are left out because svgShowing writes its own; a second attribute of the
    // same name would make the document malformed.
    for (const pugi::xml_attribute attribute : root.attributes()) {
        if (const std::string_view name = attribute.name(); name != "viewBox" && name != "width" && name != "height") {
            body << fmt::format(R"( {}="{}")", name, attribute.value());
        }
    }
    // This closes the opening tag that svgShowing begins, so `body_` is not a document by itself.
    body << '>';
    for (const pugi::xml_node child : root) {
        child.print(body, "", pugi::format_raw);
    }
    body_ = body.str();
}

std::string Sheet::svgShowing(const Box& view) const {
    return fmt::format(R"(<svg viewBox="{0} {1} {2} {3}" width="{2}" height="{3}"{4}</svg>)", view.left, view.top,
                       view.width, view.height, body_);
}

namespace {

std::string_view targetOf(std::string_view reference) {
    reference.remove_prefix(std::min(reference.size(), reference.find('#') + 1));
    return reference.substr(0, reference.find(')'));
}

/// The ids of all that `element` draws with, and all that those draw with in turn.
void collectUses(pugi::xml_node element, const std::map<std::string_view, pugi::xml_node>& byId,
                 std::set<std::string_view>& used) {
    for (const auto& found : element.select_nodes(".//@*[starts-with(., 'url(#') or local-name() = 'href'] | "
                                                  "@*[starts-with(., 'url(#') or local-name() = 'href']")) {
        const std::string_view target = targetOf(found.attribute().value());
        // Inserting first stops shapes that refer to each other from recursing for ever. A target
        // that is not in the sheet is passed over.
        if (const auto it = byId.find(target); it != byId.end() && used.insert(it->first).second) {
            collectUses(it->second, byId, used);
        }
    }
}

// A node counts as within itself, so callers that compare a shape with others must leave out the
// shape itself.
bool isWithin(pugi::xml_node node, pugi::xml_node outer) {
    for (; node; node = node.parent()) {
        if (node == outer) {
            return true;
        }
    }
    return false;
}

/// A copy of an element's own attributes, less what only the sheet needs.
void copyAttributes(pugi::xml_node from, pugi::xml_node to, bool keepId) {
    for (const pugi::xml_attribute attribute : from.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("data-") || (!keepId && name == "id")) {
            continue;
        }
        std::string value = attribute.value();
        if (name == "class" && value.find("variant") != std::string::npos) {
            value.erase(value.find("variant"), std::string_view{"variant"}.size());
        }
        to.append_attribute(attribute.name()) = value.c_str();
    }
}

} // namespace

std::optional<std::string> pictureAlone(const fs::path& sheetFile, std::string_view name) {
    pugi::xml_document document;
    load(document, sheetFile);
    const pugi::xml_node root = document.child("svg");
    std::set<fs::path> included;
    expandIncludes(root, sheetFile.parent_path(), included);
    std::map<std::string_view, pugi::xml_node> byId;
    for (const auto& id : root.select_nodes(".//@id")) {
        // The keys, like the ids in `used`, are views into the text of `document`, which must
        // therefore outlive them and keep its ids unchanged.
        byId.emplace(id.attribute().value(), id.parent());
    }
    const auto picture = byId.find(name);
    if (picture == byId.end()) {
        return std::nullopt;
    }
    const pugi::xml_node element = picture->second;
    std::set<std::string_view> used;
    collectUses(element, byId, used);

    // Taken while the element is still in the sheet, because data-box may be inherited from a
    // group around it.
    const Box box = pictureOf(element).box;
    pugi::xml_document alone;
    pugi::xml_node svg = alone.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("viewBox") = fmt::format("{} {} {} {}", box.left, box.top, box.width, box.height).c_str();
    svg.append_attribute("width") = box.width;
    svg.append_attribute("height") = box.height;
    for (const auto& style : root.select_nodes(".//style")) {
        svg.append_copy(style.node());
    }
    pugi::xml_node defs = svg.append_child("defs");
    // Each shape once: not what lies within another shape that is copied, nor within the picture itself.
    for (const std::string_view id : used) {
        const pugi::xml_node node = byId.at(id);
        // If a symbol and a gradient inside it are both used, only the symbol is copied; copying
        // both would define the gradient's id twice.
        const bool inside = std::ranges::any_of(
            used, [&](std::string_view other) { return other != id && isWithin(node, byId.at(other)); });
        if (!inside && !isWithin(node, element)) {
            defs.append_copy(node);
        }
    }
    // What the picture inherits from the groups around it in the sheet.
    std::vector<pugi::xml_node> ancestors; // the outermost first
    for (pugi::xml_node up = element.parent(); up && up != root; up = up.parent()) {
        ancestors.insert(ancestors.begin(), up);
    }
    // Each group is nested in the one before, so the picture ends up under the same chain as in
    // the sheet.
    pugi::xml_node parent = svg;
    for (const pugi::xml_node ancestor : ancestors) {
        parent = parent.append_child(ancestor.name());
        copyAttributes(ancestor, parent, false);
    }
    pugi::xml_node copy = parent.append_copy(element);
    copy.remove_attribute("data-box");
    std::ostringstream out;
    alone.save(out, "  ", pugi::format_default | pugi::format_no_declaration);
    return out.str();
}

} // namespace bake
