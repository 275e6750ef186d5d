/*
 * Reads the dimensions and object groups of a tiled map from XML and builds a node from them.
 * Parsing fills a plain ParsedMap, and initWithParsed turns that into the node's size and its
 * group objects. The file route keeps parses in a table shared by all instances, so loading an
 * unchanged file again can skip the read and the parse; the XML route parses each time. Tile
 * layers are not read.
 */
#include "engine/controls/TMXTiledMap.h"

#include <cstdint>
#include <pugixml.hpp>
#include <unordered_map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/controls/TMXObjectGroup.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

VariantMap readProperties(const pugi::xml_node& owner) {
    VariantMap properties;
    for (pugi::xml_node property : owner.child("properties").children("property")) {
        std::string name = property.attribute("name").as_string();
        if (name.empty()) continue;
        // Long values are written as the element's text instead.
        pugi::xml_attribute value = property.attribute("value");
        // An attribute that is present but empty gives an empty text; only a missing one falls
        // back to the element's text. A repeated name keeps the last value.
        properties[name] = value ? std::string(value.as_string()) : std::string(property.text().as_string());
    }
    return properties;
}

VariantMap readObject(const pugi::xml_node& node) {
    // Custom properties go in first so that the object's own attributes win: a property called "x"
    // is replaced when the node has an x attribute.
    VariantMap object = readProperties(node);
    for (const char* key : {"name", "type", "x", "y", "width", "height"}) {
        pugi::xml_attribute attribute = node.attribute(key);
        if (attribute) object[key] = std::string(attribute.as_string());
    }
    // Newer editors call the type "class".
    if (!object.count("type") && node.attribute("class"))
        object["type"] = std::string(node.attribute("class").as_string());
    if (pugi::xml_node polygon = node.child("polygon"))
        object["polygonPoints"] = std::string(polygon.attribute("points").as_string());
    if (pugi::xml_node polyline = node.child("polyline"))
        object["polylinePoints"] = std::string(polyline.attribute("points").as_string());
    return object;
}

}  // namespace

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    auto* map = new (std::nothrow) TMXTiledMap();
    if (map && map->initWithTMXFile(tmxFile)) {
        map->autorelease();
        return map;
    }
    delete map;
    return nullptr;
}

TMXTiledMap* TMXTiledMap::createWithXML(std::string_view xml) {
    auto* map = new (std::nothrow) TMXTiledMap();
    if (map && map->initWithXML(xml)) {
        map->autorelease();
        return map;
    }
    delete map;
    return nullptr;
}

bool TMXTiledMap::initWithTMXFile(const std::string& tmxFile) {
    // Every battle reads the same collision map: the parse is kept by file
    // name until the file may have changed.
    static auto* parsedFiles = new std::unordered_map<std::string, ParsedMap>();
    // Taken before the read: a change while reading shows next time.
    const uint64_t fileVersion = FileUtils::getInstance().versionOf(tmxFile);
    if (auto kept = parsedFiles->find(tmxFile); kept != parsedFiles->end()) {
        if (kept->second.fileVersion == fileVersion) return initWithParsed(kept->second);
        // The outdated parse goes before the read, so a failed read leaves nothing kept and the
        // emplace below finds the name free.
        parsedFiles->erase(kept);
    }

    std::string xml;
    if (!FileUtils::getInstance().getContents(tmxFile, &xml, kMaxFileBytes)) {
        ENGINE_WARN("TMXTiledMap: cannot read %s", tmxFile.c_str());
        return false;
    }
    ParsedMap parsed;
    if (xml.size() > kMaxFileBytes || !parse(xml, parsed)) {
        ENGINE_WARN("TMXTiledMap: %s is not a tiled map", tmxFile.c_str());
        return false;
    }
    parsed.fileVersion = fileVersion;
    constexpr std::size_t kMaxKeptFiles = 16;
    // With 16 files kept, the whole table is emptied before the next one goes in. Maps made
    // earlier have their own copies and are not affected.
    if (parsedFiles->size() >= kMaxKeptFiles) parsedFiles->clear();
    return initWithParsed(parsedFiles->emplace(tmxFile, std::move(parsed)).first->second);
}

bool TMXTiledMap::initWithXML(std::string_view xml) {
    if (xml.size() > kMaxFileBytes) return false;
    ParsedMap parsed;
    if (!parse(xml, parsed)) return false;
    return initWithParsed(parsed);
}

bool TMXTiledMap::parse(std::string_view xml, ParsedMap& out) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        ENGINE_WARN("TMXTiledMap: %s at offset %td", parsed.description(), parsed.offset);
        return false;
    }
    pugi::xml_node map = document.child("map");
    if (!map) return false;

    // A missing attribute reads as 0, so it gives a zero size and not a failure.
    out.mapSize = Size(map.attribute("width").as_float(), map.attribute("height").as_float());
    out.tileSize = Size(map.attribute("tilewidth").as_float(), map.attribute("tileheight").as_float());
    out.groups.clear();
    for (pugi::xml_node groupNode : map.children("objectgroup")) {
        ParsedGroup& group = out.groups.emplace_back();
        group.name = groupNode.attribute("name").as_string();
        group.properties = readProperties(groupNode);
        for (pugi::xml_node objectNode : groupNode.children("object"))
            group.objects.emplace_back(readObject(objectNode));
    }
    return true;
}

// Copies out of the parse and leaves it unchanged, since a kept one serves later maps too.
bool TMXTiledMap::initWithParsed(const ParsedMap& parsed) {
    if (!Node::init()) return false;
    _mapSize = parsed.mapSize;
    _tileSize = parsed.tileSize;
    // A map of 20 x 15 tiles, each 32 x 32, gets a content size of 640 x 480.
    setContentSize(Size(_mapSize.width * _tileSize.width, _mapSize.height * _tileSize.height));
    _groups.clear();
    for (const ParsedGroup& parsedGroup : parsed.groups) {
        auto* group = new TMXObjectGroup();
        group->setGroupName(parsedGroup.name);
        group->setProperties(parsedGroup.properties);
        group->setObjects(parsedGroup.objects);
        _groups.pushBack(group);
        // The list holds its own reference, so the one that came with new is given up here.
        group->release();
    }
    return true;
}

// When two groups share a name, the first in file order answers; null when none matches. The map
// keeps its hold on the group, and the caller gets a plain pointer.
TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& groupName) const {
    for (TMXObjectGroup* group : _groups)
        if (group->getGroupName() == groupName) return group;
    return nullptr;
}

}  // namespace engine
