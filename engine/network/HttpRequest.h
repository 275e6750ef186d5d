#pragma once
// One HTTP request: address, method, tag, headers, body and the callback that
// gets the response on the main thread.
//
// Ownership: HttpClient::send retains the request until its callback has run
// (or the client is destroyed); the caller may release its own reference right
// after sending. A request must not be changed once sent: the client's thread
// reads a copy taken at send time.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

using HttpRequestCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST, UNKNOWN };

    HttpRequest() = default;
    // A new request handed to the release pool.
    static HttpRequest* create();

    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }
    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }
    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }

    // Whole header lines, as "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { _headers = headers; }
    const std::vector<std::string>& getHeaders() const { return _headers; }

    // The body of a POST; copied.
    void setRequestData(const char* data, std::size_t size) { _data.assign(data, data + size); }
    const std::vector<char>& getRequestData() const { return _data; }
    std::size_t getRequestDataSize() const { return _data.size(); }

    void setResponseCallback(HttpRequestCallback callback) { _callback = std::move(callback); }
    const HttpRequestCallback& getCallback() const { return _callback; }

    // A retained object the caller wants back with the response; released
    // with the request.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject.get(); }

private:
    std::string _url;
    Type _type = Type::UNKNOWN;
    std::string _tag;
    std::vector<std::string> _headers;
    std::vector<char> _data;
    HttpRequestCallback _callback;
    RefPtr<Ref> _userObject;
};

}  // namespace engine
