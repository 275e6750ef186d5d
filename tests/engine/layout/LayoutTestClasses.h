/*
 * Gives the layout tests their node classes and a loader library that can build them. The handlers
 * returned by the resolvers append lines to one shared journal, so a test can read back which
 * object answered and in what order. A resolver answers only when the target is the object itself;
 * for another target it returns an empty handler or false.
 */
#pragma once
// Classes a game would register: an owner, a dialog root, a row root, a
// label with its own font choice and a class whose create fails.

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/layout/BitmapFontLabelLoader.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/BitmapFontLabel.h"

namespace layouttest {

using namespace engine;

// Everything the tests want to see, in order.
inline std::vector<std::string>& journal() {
    // One vector serves every source file that includes this header and lives until the process
    // ends, so a test that compares it must clear it first.
    static std::vector<std::string> lines;
    return lines;
}

class TestOwner : public Ref, public LayoutSelectorResolver, public LayoutMemberVariableAssigner {
public:
    TestOwner() = default;

    MenuHandler onResolveMenuItemSelector(Ref* target, const std::string& name) override {
        // Recorded before the target check, so names asked on behalf of other targets are listed
        // too.
        asked.push_back(name);
        if (target != this) return {};
        // The colon is part of the name that must match. The handler copies the name because it
        // runs after this call has returned; "okPress" is journaled as "owner okPress", which
        // tells it from the dialog's and the row's answers.
        if (name == "okPress" || name == "switchServerType:" || name == "rowOwnerPress")
            return [name](Ref*) { journal().push_back("owner " + name); };
        return {};
    }
    CallFuncHandler onResolveCallFuncSelector(Ref* target, const std::string& name) override {
        if (target != this || (name != "first" && name != "second")) return {};
        return [name](Node*) { journal().push_back(name); };
    }
    bool onAssignMemberVariable(Ref* target, const std::string& name, Node* node) override {
        if (target != this) return false;
        // Stored before the result is decided, so a name answered with false still appears here,
        // and a repeated name keeps the last node.
        members[name] = node;
        return name == "title" || name == "row";
    }

    std::vector<std::string> asked;
    std::map<std::string, Node*> members;
};

class TestDialog : public LayerColor,
                   public LayoutSelectorResolver,
                   public LayoutMemberVariableAssigner,
                   public LayoutNodeLoadedListener {
public:
    static TestDialog* create() { return createAndInit<TestDialog>(); }

    MenuHandler onResolveMenuItemSelector(Ref* target, const std::string& name) override {
        if (target != this || name != "okPress") return {};
        return [](Ref*) { journal().push_back("dialog okPress"); };
    }
    CallFuncHandler onResolveCallFuncSelector(Ref* target, const std::string& name) override {
        if (target != this || name != "start") return {};
        // Captures the dialog itself, so the dialog must outlive the handler.
        return [this](Node* node) { journal().push_back(node == this ? "start" : "start with another node"); };
    }
    bool onAssignCustomProperty(Ref* target, const std::string& name, const Variant& value) override {
        if (target != this) return false;
        custom[name] = value;
        return true;
    }
    void onNodeLoaded(Node*, NodeLoader*) override { childrenWhenLoaded = static_cast<int>(getChildrenCount()); }

    VariantMap custom;
    // Stays -1 until onNodeLoaded runs, which keeps "not called" apart from "called with no
    // children".
    int childrenWhenLoaded = -1;
};

class TestRow : public Layer, public LayoutSelectorResolver {
public:
    static TestRow* create() { return createAndInit<TestRow>(); }
    MenuHandler onResolveMenuItemSelector(Ref* target, const std::string& name) override {
        if (target != this || name != "okPress") return {};
        return [](Ref*) { journal().push_back("row okPress"); };
    }
};

// Picks a per-language font file when there is one, as a localized label does.
class LocalizedLabel : public BitmapFontLabel {
public:
    static LocalizedLabel* create() { return createAndInit<LocalizedLabel>(); }
    bool setFntFile(const std::string& file, const Vec2& offset) override {
        // The name is cut at its first dot: "title.fnt" becomes "title_de.fnt". Without that file
        // the given name is used unchanged.
        std::string localized = file.substr(0, file.find('.')) + "_de.fnt";
        return BitmapFontLabel::setFntFile(FileUtils::getInstance().isFileExist(localized) ? localized : file, offset);
    }
};

template <class Base, class NodeT>
using TestLoader = NodeLoaderFor<Base, NodeT>;

// Not a node itself; a static create that returns null is enough to instantiate TestLoader.
struct FailingNode {
    static Node* create() { return nullptr; }
};

// Adds the test classes to the default library by name, each with the loader that suits its base
// class.
inline NodeLoaderLibrary* makeLibrary() {
    NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader("TestDialog", TestLoader<ColorLayerLoader, TestDialog>::loader());
    library->registerNodeLoader("TestRow", TestLoader<LayerLoader, TestRow>::loader());
    library->registerNodeLoader("LocalizedLabel", TestLoader<BitmapFontLabelLoader, LocalizedLabel>::loader());
    library->registerNodeLoader("FailingNode", TestLoader<NodeLoader, FailingNode>::loader());
    return library;
}

}  // namespace layouttest
