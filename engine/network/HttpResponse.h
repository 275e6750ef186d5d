#pragma once
// The outcome of one request, handed to the request's callback on the main
// thread. Retains its request. The response lives for the callback; keep a
// reference (retain) to hold it longer.
//
// succeeded is true only when a reply came and its status is 2xx. A transfer
// failure (refused, unreachable, timed out, too large) has status 0 or the
// status received so far and a non-empty error text.

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpRequest;

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return _request; }

    bool isSucceed() const { return _succeeded; }
    long getResponseCode() const { return _responseCode; }
    const std::vector<char>* getResponseData() const { return &_data; }
    // Header lines as received, status line included.
    const std::vector<char>* getResponseHeader() const { return &_header; }
    const char* getErrorBuffer() const { return _error.c_str(); }

    void setSucceed(bool value) { _succeeded = value; }
    void setResponseCode(long code) { _responseCode = code; }
    void setResponseData(std::vector<char> data) { _data = std::move(data); }
    void setResponseHeader(std::vector<char> header) { _header = std::move(header); }
    void setErrorBuffer(const std::string& text) { _error = text; }

private:
    HttpRequest* _request;
    bool _succeeded = false;
    long _responseCode = 0;
    std::vector<char> _data;
    std::vector<char> _header;
    std::string _error;
};

}  // namespace engine
