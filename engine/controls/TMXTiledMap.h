#pragma once
// A tiled map read from a TMX file. Only what the game reads is kept: the map
// and tile sizes and the object groups; tile layers are not drawn headless.
// The map retains its groups. A file's parse is kept for the next map of that
// name until the file may have changed (its FileUtils version moves). Main
// thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

namespace engine {

class TMXObjectGroup;

class TMXTiledMap : public Node {
public:
    // Files larger than this are refused.
    static constexpr std::size_t kMaxFileBytes = 8u * 1024u * 1024u;

    // Null (logged) when the file is missing, too large or not a TMX map.
    static TMXTiledMap* create(const std::string& tmxFile);
    // The same from a document held in memory.
    static TMXTiledMap* createWithXML(std::string_view xml);

    virtual bool initWithTMXFile(const std::string& tmxFile);
    virtual bool initWithXML(std::string_view xml);

    // Null when no group has that name.
    TMXObjectGroup* getObjectGroup(const std::string& groupName) const;
    const RefVector<TMXObjectGroup>& getObjectGroups() const { return _groups; }

    // In tiles.
    const Size& getMapSize() const { return _mapSize; }
    // In pixels.
    const Size& getTileSize() const { return _tileSize; }

    TMXTiledMap() = default;

private:
    struct ParsedGroup {
        std::string name;
        VariantMap properties;
        VariantList objects;
    };
    struct ParsedMap {
        Size mapSize;
        Size tileSize;
        std::vector<ParsedGroup> groups;
        // The file's FileUtils version when it was read.
        uint64_t fileVersion = 0;
    };
    // False (logged) for a document that is no tiled map.
    static bool parse(std::string_view xml, ParsedMap& out);
    bool initWithParsed(const ParsedMap& parsed);

    RefVector<TMXObjectGroup> _groups;
    Size _mapSize;
    Size _tileSize;
};

}  // namespace engine
