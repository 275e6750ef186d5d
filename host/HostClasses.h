#pragma once
// The host application's class paths. Only the paths are ours to choose;
// method names and signatures are fixed by the host's Java side.

namespace host {

inline constexpr const char* kMainActivityClass = "net/pelmoran/game/MainActivity";
inline constexpr const char* kEngineActivityClass = "net/pelmoran/engine/EngineActivity";
inline constexpr const char* kBillingActivityClass = "net/pelmoran/game/GooglePlayIABActivity";
inline constexpr const char* kGamesServiceActivityClass = "net/pelmoran/games/BaseGameActivity";
inline constexpr const char* kGamesServiceHelperClass = "net/pelmoran/games/GameHelper";
inline constexpr const char* kFacebookConnectPluginClass = "net/pelmoran/social/FacebookConnectPlugin";
inline constexpr const char* kFacebookSendRequestsPluginClass = "net/pelmoran/social/FacebookSendRequestsPlugin";
inline constexpr const char* kFacebookPickFriendPluginClass = "net/pelmoran/social/FacebookPickFriendPlugin";
inline constexpr const char* kFacebookPostPluginClass = "net/pelmoran/social/FacebookPostPlugin";

// The result of every static object getter ("getInstance" and the like).
inline constexpr const char* kObjectGetterSignature = "()Ljava/lang/Object;";

}  // namespace host
