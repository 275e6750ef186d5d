/*
 * Turns layout files into node trees. One library maps class names in the files to loaders, and
 * readNodeGraph borrows a reader bound to that library, runs it and puts it back in a small idle
 * pool. The manager retains the library for as long as it uses it.
 */
#include "Core/Frame/LayoutManager.h"

#include <cstdio>

#include "Core/DataManager.h"
#include "Core/Frame/AlertDialogLoader.h"
#include "Core/Frame/FatalErrorLayerLoader.h"
#include "Core/Frame/IntroLayerLoader.h"
#include "Core/Frame/LocalizedBitmapFontLabelLoader.h"
#include "Core/Frame/NetConnectLayerLoader.h"
#include "Core/Frame/PlayerExceedLayerLoader.h"
#include "Core/Frame/SystemFacebookAlertLayerLoader.h"
#include "PlayerManager/PlayerProgressLoaders.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

LayoutManager::LayoutManager() {
    _library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (_library) _library->retain();
    registerNodeLoader();
}

LayoutManager::~LayoutManager() {
    if (_library) _library->release();
}

void LayoutManager::setNodeLoaderLibrary(engine::NodeLoaderLibrary* library) {
    // Retaining first keeps the object alive when the same library is set again. The idle readers
    // are dropped because they are bound to the old library. The game's loaders are not registered
    // in the new one here.
    if (library) library->retain();
    if (_library) _library->release();
    _library = library;
    _idleReaders.clear();
}

void LayoutManager::registerNodeLoader() {
    engine::NodeLoaderLibrary* library = _library;
    ENGINE_ASSERT(library != nullptr);
    if (!library) return;
    // Each name must equal the class name written in the layout files, or the reader will not find
    // the loader.
    library->registerNodeLoader("IntroLayer", IntroLayerLoader::loader());
    library->registerNodeLoader("LocalizedBitmapFontLabel", LocalizedBitmapFontLabelLoader::loader());
    library->registerNodeLoader("FatalErrorLayer", FatalErrorLayerLoader::loader());
    library->registerNodeLoader("NetConnectLayer", NetConnectLayerLoader::loader());
    library->registerNodeLoader("PlayerExceedLayer", PlayerExceedLayerLoader::loader());
    library->registerNodeLoader("SystemFacebookAlertLayer", SystemFacebookAlertLayerLoader::loader());
    library->registerNodeLoader("AlertDialog", AlertDialogLoader::loader());
    // The achievement and daily-quest banners.
    registerPlayerProgressLoaders(library);
}

engine::Node* LayoutManager::readNodeGraph(const std::string& fileName, engine::Ref* owner) {
    return readNodeGraph(fileName, owner, nullptr);
}

engine::Node* LayoutManager::readNodeGraph(const std::string& fileName, engine::Ref* owner,
                                           engine::LayoutDocumentCache* cache) {
    LayoutManager* manager = getInstance();
    // The reader leaves the pool while it works, so a read started during this one gets a
    // different reader.
    engine::RefPtr<engine::LayoutReader> reader = manager->takeReader();
    if (!reader) return nullptr;
    reader->setDocumentCache(cache);
    engine::Node* root = reader->readNodeGraphFromFile(fileName, owner);
    // Detached before pooling, so an idle reader keeps no link to the caller's cache.
    reader->setDocumentCache(nullptr);
    constexpr std::size_t kIdleReaders = 4;
    // At most four readers stay idle; a fifth is simply released when this method returns.
    if (manager->_idleReaders.size() < kIdleReaders) manager->_idleReaders.push_back(std::move(reader));
    return root;
}

engine::RefPtr<engine::LayoutReader> LayoutManager::takeReader() {
    engine::NodeLoaderLibrary* library = getNodeLoaderLibrary();
    while (!_idleReaders.empty()) {
        engine::RefPtr<engine::LayoutReader> reader = std::move(_idleReaders.back());
        _idleReaders.pop_back();
        // A reader made for another library is discarded and the search goes on; when the pool
        // runs empty, a new one is created.
        if (reader->getNodeLoaderLibrary() == library) return reader;
    }
    return engine::RefPtr<engine::LayoutReader>(engine::LayoutReader::create(library));
}

std::string LayoutManager::uiFileName(const char* format) {
    const std::string ui = DataManager::getInstance()->getUIName();
    std::string name(format);
    // Only the first "%s" is replaced: with the UI name "en", "System_Fatal_%s.uilx" becomes
    // "System_Fatal_en.uilx". A format without it is returned unchanged.
    const std::size_t at = name.find("%s");
    if (at != std::string::npos) name.replace(at, 2, ui);
    return name;
}
