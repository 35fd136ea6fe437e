/*
 * Reads the XML of a template into plain elements that own their strings and know their line. The
 * positions of the line ends are gathered first, then the text is parsed in place, and the tree is
 * copied out recursively while names still point into the buffer. Anything that is not an element,
 * a second root, a repeated attribute or too deep a nesting throws with its origin.
 */
#include "engine/scene/templates/TemplateElement.h"

#include <algorithm>
#include <pugixml.hpp>

namespace ember {
namespace {

/// Parses in place, so that the address of a name tells its line.
class ElementReader {
public:
    ElementReader(std::string xml, std::string file) : text(std::move(xml)), file(std::move(file)) {
        // This must happen before the parse, which writes into the buffer and may change its line
        // breaks.
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
            lineEnds.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    TemplateElement ReadRoot() {
        pugi::xml_document document;
        // With UTF-8 stated, the parser needs no converted copy, so the names stay inside `text`
        // and can be turned into offsets.
        const pugi::xml_parse_result result =
            document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            throw TemplateError(OriginAt(result.offset), result.description());
        }

        const pugi::xml_node root = document.first_child();
        // The parser itself accepts several elements at the top level, so this is checked here.
        if (const pugi::xml_node second = root.next_sibling()) {
            throw TemplateError(OriginAt(second.offset_debug()), "a template has only one root element");
        }
        return Read(root, 1);
    }

private:
    std::string OriginAt(ptrdiff_t offset) const {
        const auto line = std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1;
        return file + ":" + std::to_string(line);
    }

    TemplateElement Read(pugi::xml_node node, int depth) const {
        TemplateElement element{node.name(), OriginAt(node.offset_debug())};
        // The parser drops comments and blank text by default, so what arrives here besides
        // elements is real content such as text.
        if (node.type() != pugi::node_element) {
            throw TemplateError(element.origin, "text belongs in an attribute, not between elements");
        }
        if (depth > TemplateElement::MAX_DEPTH) {
            throw TemplateError(element.origin, "the elements are nested too deeply");
        }

        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string origin = OriginAt(attribute.name() - text.data());
            // A lookup by name gives the first attribute of that name, so a later one of the same
            // name differs from it.
            if (node.attribute(attribute.name()) != attribute) {
                throw TemplateError(origin,
                                    std::string("the attribute '") + attribute.name() + "' is given twice");
            }
            element.attributes.push_back({attribute.name(), attribute.value(), origin});
        }
        for (const pugi::xml_node child : node.children()) {
            element.children.push_back(Read(child, depth + 1));
        }
        return element;
    }

    std::string text;
    std::string file;
    std::vector<ptrdiff_t> lineEnds;
};

}  // namespace

TemplateElement TemplateElement::Parse(std::string xml, const std::string& file) {
    return ElementReader(std::move(xml), file).ReadRoot();
}

}  // namespace ember
