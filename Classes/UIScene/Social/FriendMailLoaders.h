#pragma once
// Registers the friend list, friend search and mailbox classes with the
// layout library.

namespace engine {
class NodeLoaderLibrary;
}

bool registerFriendMailLoaders(engine::NodeLoaderLibrary* library);
