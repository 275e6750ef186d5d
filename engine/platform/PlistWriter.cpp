/*
 * Renders a Variant tree as property-list text and writes it to a file. toXml puts the header and
 * footer around appendValue, which walks the tree recursively and appends to one string passed
 * down by reference. The file overloads all end in the Variant one, which builds the complete text
 * before AtomicFile is called.
 */
#include "engine/platform/PlistWriter.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

namespace {

// Goes character by character, so the '&' of an inserted entity is not escaped again: "a<b"
// becomes "a&lt;b". Quotes stay as they are because the text is placed only between tags, not in
// attributes.
void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            // A raw CR would be folded into LF by the reader's line-end rule.
            case '\r':
                out += "&#13;";
                break;
            default:
                out.push_back(c);
        }
    }
}

void indent(std::string& out, int depth) { out.append(static_cast<std::size_t>(depth), '\t'); }

void appendNumber(std::string& out, const char* format, double value) {
    // Large enough for both formats used here: with 17 digits, sign, point and exponent a double
    // takes at most 24 characters.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

// depth is the number of tabs before the value. Each value written ends with a line break, so the
// caller can append the next one directly.
void appendValue(std::string& out, const Variant& value, int depth) {
    switch (value.getType()) {
        // Nothing is written, not even an indent. A null root therefore leaves an empty plist
        // element, which PlistReader reads back as null.
        case Variant::Type::Null:
            return;
        case Variant::Type::Bool:
            indent(out, depth);
            out += value.asBool() ? "<true/>\n" : "<false/>\n";
            return;
        case Variant::Type::Int:
            indent(out, depth);
            out += "<integer>" + std::to_string(value.asInt()) + "</integer>\n";
            return;
        // Float has its own format because 17 digits would show digits it does not hold: 0.1f is
        // written as 0.100000001, the double 0.1 as 0.10000000000000001. Both read back as double.
        case Variant::Type::Float:
        case Variant::Type::Double:
            indent(out, depth);
            out += "<real>";
            // Enough digits that the value reads back exactly.
            if (value.getType() == Variant::Type::Float)
                appendNumber(out, "%.9g", value.asFloat());
            else
                appendNumber(out, "%.17g", value.asDouble());
            out += "</real>\n";
            return;
        case Variant::Type::String:
            indent(out, depth);
            out += "<string>";
            appendEscaped(out, value.asString());
            out += "</string>\n";
            return;
        case Variant::Type::List: {
            indent(out, depth);
            const VariantList& list = value.asList();
            if (list.empty()) {
                out += "<array/>\n";
                return;
            }
            out += "<array>\n";
            // Null items leave no gap, so later ones move up: 1, null, 2 reads back as a list of
            // two.
            for (const Variant& item : list) appendValue(out, item, depth + 1);
            indent(out, depth);
            out += "</array>\n";
            return;
        }
        case Variant::Type::Map: {
            indent(out, depth);
            const VariantMap& map = value.asMap();
            out += "<dict>\n";
            for (const auto& [key, item] : map) {
                // Must come before the key is written. A key without its value would make
                // PlistReader take the next key as the value and refuse the document.
                if (item.isNull()) continue;
                indent(out, depth + 1);
                out += "<key>";
                appendEscaped(out, key);
                out += "</key>\n";
                appendValue(out, item, depth + 1);
            }
            indent(out, depth);
            out += "</dict>\n";
            return;
        }
    }
}

}  // namespace

std::string PlistWriter::toXml(const Variant& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    appendValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

bool PlistWriter::writeToFile(const Variant& root, const std::string& fullPath) {
    // Refused here, before any text is built.
    if (fullPath.empty()) {
        ENGINE_WARN("property list write without a path");
        return false;
    }
    return AtomicFile::writeAll(fullPath, toXml(root));
}

bool PlistWriter::writeToFile(const VariantMap& map, const std::string& fullPath) {
    // Wrapping the map lets this overload share the path check and the write of the Variant one.
    return writeToFile(Variant(map), fullPath);
}

bool PlistWriter::writeToFile(const VariantList& list, const std::string& fullPath) {
    return writeToFile(Variant(list), fullPath);
}

}  // namespace engine
