/*
 * Holds one reference to its request from construction to destruction; a null request is
 * tolerated.
 */
#include "engine/network/HttpResponse.h"

#include "engine/network/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : _request(request) {
    if (_request) _request->retain();
}

HttpResponse::~HttpResponse() {
    if (_request) _request->release();
}

}  // namespace engine
