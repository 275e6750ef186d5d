/*
 * Turns XML property lists into Variant trees. parse loads the text into a pugixml document, steps
 * inside the plist wrapper and hands the first element to convert, which calls itself for nested
 * containers. The file readers fetch the text through FileUtils, pass it to parse and keep the
 * root only if it is of the kind asked for. No state is kept between calls, and each failure is
 * logged where it is detected.
 */
#include "engine/platform/PlistReader.h"

#include <charconv>
#include <climits>
#include <cstring>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// The result points into text, so it is valid only as long as the node's text is. Blank text gives
// an empty view, which both number parsers read as 0.
std::string_view trimmed(const char* text) {
    std::string_view view(text);
    const char* blanks = " \t\r\n";
    std::size_t first = view.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    std::size_t last = view.find_last_not_of(blanks);
    return view.substr(first, last - first + 1);
}

// Lenient: a bad number in one cell reads as its leading digits (or 0)
// instead of throwing away the whole table.
int parseInteger(const char* text) {
    std::string_view view = trimmed(text);
    // from_chars accepts a leading minus but no plus, so "+5" would otherwise read as 0.
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    long long value = 0;
    auto result = std::from_chars(view.data(), view.data() + view.size(), value);
    // On overflow from_chars leaves value at 0, so the sign of the text picks the limit: twenty
    // nines after a minus give INT_MIN.
    if (result.ec == std::errc::result_out_of_range) return (!view.empty() && view.front() == '-') ? INT_MIN : INT_MAX;
    // Numbers that fit 64 bits but not int arrive here: 3000000000 becomes 2147483647.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// from_chars takes '.' as the decimal point whatever the locale. The result code is not needed for
// text without a number, since value then keeps its 0.0.
double parseReal(const char* text) {
    std::string_view view = trimmed(text);
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    double value = 0.0;
    std::from_chars(view.data(), view.data() + view.size(), value);
    return value;
}

bool isElement(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

// Writes *out only on success and fills *error whenever it returns false. One bad element anywhere
// fails the whole tree, as each level passes the failure up.
bool convert(const pugi::xml_node& node, int depth, Variant* out, std::string* error) {
    // Checked before any descent, so recursion is bounded whatever the input: the root is at depth
    // 0, depth 256 is still read and 257 is refused.
    if (depth > PlistReader::kMaxDepth) {
        *error = "nesting too deep";
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) {
        VariantMap map;
        // Each round consumes one key element and the element after it; text between them is
        // stepped over.
        pugi::xml_node child = node.first_child();
        while (child) {
            if (!isElement(child)) {
                child = child.next_sibling();
                continue;
            }
            if (std::strcmp(child.name(), "key") != 0) {
                *error = std::string("<") + child.name() + "> where a <key> was expected";
                return false;
            }
            std::string key = child.text().get();
            // Whatever element comes next is taken as the value. With two keys in a row the second
            // is converted as a value and fails as an unknown element.
            pugi::xml_node value = child.next_sibling();
            while (value && !isElement(value)) value = value.next_sibling();
            if (!value) {
                *error = "key \"" + key + "\" without a value";
                return false;
            }
            Variant item;
            if (!convert(value, depth + 1, &item, error)) return false;
            // A repeated key overwrites the earlier value, so the last one wins.
            map[key] = std::move(item);
            // Continues behind the value, not behind the key, or the value itself would be tested
            // as the next key.
            child = value.next_sibling();
        }
        *out = Variant(std::move(map));
    } else if (std::strcmp(name, "array") == 0) {
        VariantList list;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (!isElement(child)) continue;
            Variant item;
            if (!convert(child, depth + 1, &item, error)) return false;
            list.push_back(std::move(item));
        }
        *out = Variant(std::move(list));
    } else if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
        *out = Variant(std::string(node.text().get()));
    } else if (std::strcmp(name, "integer") == 0) {
        *out = Variant(parseInteger(node.text().get()));
    } else if (std::strcmp(name, "real") == 0) {
        *out = Variant(parseReal(node.text().get()));
    } else if (std::strcmp(name, "true") == 0) {
        *out = Variant(true);
    } else if (std::strcmp(name, "false") == 0) {
        *out = Variant(false);
    } else {
        *error = std::string("unknown element <") + name + ">";
        return false;
    }
    return true;
}

}  // namespace

bool PlistReader::parse(std::string_view xml, Variant* out) {
    *out = Variant();
    pugi::xml_document document;
    // Keep strings that are only blanks; never expand external entities.
    unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    // load_buffer works on its own copy, so xml is left unchanged. The encoding is fixed to UTF-8
    // rather than detected.
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
    if (!parsed) {
        ENGINE_WARN("property list is not well-formed XML: %s at offset %td", parsed.description(), parsed.offset);
        return false;
    }
    pugi::xml_node root = document.document_element();
    if (!root) {
        ENGINE_WARN("property list has no root element");
        return false;
    }
    // The wrapper is optional: a document whose root is directly a dict or array is read too.
    // Inside the wrapper only the first element counts.
    if (std::strcmp(root.name(), "plist") == 0) {
        pugi::xml_node value = root.first_child();
        while (value && !isElement(value)) value = value.next_sibling();
        // An empty <plist/> holds nothing; it reads as a null root.
        if (!value) return true;
        root = value;
    }
    std::string error;
    Variant value;
    // Converts into a local, so *out stays null when a later part of the tree is malformed.
    if (!convert(root, 0, &value, &error)) {
        ENGINE_WARN("malformed property list: %s", error.c_str());
        return false;
    }
    *out = std::move(value);
    return true;
}

namespace {

// Returns null on failure, but also for an empty plist element, so callers can tell the two apart
// only by the log.
Variant readPlainFile(const std::string& name) {
    std::string text;
    if (!FileUtils::getInstance().getContents(name, &text)) {
        ENGINE_WARN("cannot read property list %s", name.c_str());
        return Variant();
    }
    Variant root;
    if (!PlistReader::parse(text, &root)) ENGINE_WARN("cannot parse property list %s", name.c_str());
    return root;
}

}  // namespace

VariantMap PlistReader::readMapFromFile(const std::string& name) {
    Variant root = readPlainFile(name);
    // root is a local about to go away, so its map can be moved out. A root of another kind gives
    // an empty map without a log line.
    if (root.isMap()) return std::move(root.asMutableMap());
    return {};
}

VariantList PlistReader::readListFromFile(const std::string& name) {
    Variant root = readPlainFile(name);
    if (root.isList()) return std::move(root.asMutableList());
    return {};
}

}  // namespace engine
