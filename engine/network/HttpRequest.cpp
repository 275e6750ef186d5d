/*
 * Creates autoreleased requests, which a caller must retain to keep, and stores their user object.
 */
#include "engine/network/HttpRequest.h"

namespace engine {

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

void HttpRequest::setUserObject(Ref* object) { _userObject = object; }

}  // namespace engine
