#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

// Everything the client's thread needs, copied on the main thread at send
// time; the request object itself is never touched off the main thread.
struct Job {
    HttpRequest* request = nullptr;  // one reference, released on the main thread
    Scheduler* scheduler = nullptr;  // where the response is delivered
    std::string url;
    HttpRequest::Type type = HttpRequest::Type::UNKNOWN;
    std::vector<std::string> headers;
    std::vector<char> body;
    int connectTimeout = HttpClient::kDefaultConnectTimeout;
    int readTimeout = HttpClient::kDefaultReadTimeout;
    std::size_t maxBytes = HttpClient::kDefaultMaxResponseBytes;
    std::string refusal;  // non-empty: fail without a transfer
};

struct Result {
    bool succeeded = false;
    long code = 0;
    std::vector<char> data;
    std::vector<char> header;
    std::string error;
};

HttpClient* g_instance = nullptr;
std::once_flag g_curlInit;

}  // namespace

struct HttpClient::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::vector<HttpRequest*> dropped;  // jobs cut short by shutdown
    bool stop = false;
    std::atomic<bool> stopping{false};
    std::atomic<bool> alive{true};
    std::thread thread;

    std::atomic<int> connectTimeout{kDefaultConnectTimeout};
    std::atomic<int> readTimeout{kDefaultReadTimeout};
    std::atomic<std::size_t> maxBytes{kDefaultMaxResponseBytes};
    std::size_t pending = 0;  // main thread only

    void run(const std::shared_ptr<Worker>& self);
    Result perform(const Job& job);
    void deliver(const std::shared_ptr<Worker>& self, Job job, Result result);
};

namespace {

struct Transfer {
    HttpClient::Worker* worker;
    CURL* curl;
    std::vector<char>* data;
    std::vector<char>* header;
    std::size_t maxBytes;
    double start;
    double connectDeadline;
    double totalDeadline;
    bool tooLarge = false;
    const char* timeout = nullptr;
};

std::size_t onBody(char* bytes, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (transfer->data->size() + n > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // fails the transfer
    }
    transfer->data->insert(transfer->data->end(), bytes, bytes + n);
    return n;
}

std::size_t onHeader(char* bytes, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // Header lines are bounded as well; 64 KiB is far beyond any real reply.
    if (transfer->header->size() + n > 64u * 1024u) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->header->insert(transfer->header->end(), bytes, bytes + n);
    return n;
}

// The time-outs follow engine::clock(); libcurl calls this at least once a
// second while a transfer waits.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->worker->stopping.load()) return 1;
    double now = clock().now();
    curl_off_t connectTime = 0;
    curl_easy_getinfo(transfer->curl, CURLINFO_CONNECT_TIME_T, &connectTime);
    if (connectTime == 0 && now >= transfer->connectDeadline) {
        transfer->timeout = "connect timed out";
        return 1;
    }
    if (now >= transfer->totalDeadline) {
        transfer->timeout = "transfer timed out";
        return 1;
    }
    return 0;
}

}  // namespace

Result HttpClient::Worker::perform(const Job& job) {
    Result result;
    if (!job.refusal.empty()) {
        result.error = job.refusal;
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot create a transfer";
        return result;
    }

    char errorBuffer[CURL_ERROR_SIZE] = {0};
    double start = clock().now();
    Transfer transfer{this,
                      curl,
                      &result.data,
                      &result.header,
                      job.maxBytes,
                      start,
                      start + job.connectTimeout,
                      start + job.readTimeout};

    curl_slist* headers = nullptr;
    for (const std::string& line : job.headers) headers = curl_slist_append(headers, line.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Real-time backstops in case the engine clock stands still.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(job.connectTimeout));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(job.readTimeout));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (job.type == HttpRequest::Type::POST) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.empty() ? "" : job.body.data());
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.code);
    if (code == CURLE_OK) {
        result.succeeded = result.code >= 200 && result.code < 300;
        if (!result.succeeded) result.error = formatText("HTTP status %ld", result.code);
    } else if (transfer.timeout) {
        result.error = transfer.timeout;
    } else if (transfer.tooLarge) {
        result.error = formatText("response larger than %zu bytes", job.maxBytes);
    } else {
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    }

    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

void HttpClient::Worker::run(const std::shared_ptr<Worker>& self) {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return stop || !queue.empty(); });
            if (stop) return;
            job = std::move(queue.front());
            queue.pop_front();
        }
        Result result = perform(job);
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stop) {
                dropped.push_back(job.request);
                return;
            }
        }
        deliver(self, std::move(job), std::move(result));
    }
}

void HttpClient::Worker::deliver(const std::shared_ptr<Worker>& self, Job job, Result result) {
    Scheduler* scheduler = job.scheduler;
    // The reference send took travels with the posted work and is dropped
    // with it on the main thread, so work discarded before it runs (a
    // director reset) still frees its request. Nothing here touches the
    // count off the main thread.
    std::shared_ptr<HttpRequest> owned(job.request, [](HttpRequest* request) { request->release(); });
    auto shared = std::make_shared<Result>(std::move(result));
    scheduler->performFunctionInMainThread([self, owned, shared]() {
        HttpRequest* request = owned.get();
        if (!self->alive.load()) return;
        --self->pending;
        auto* response = new HttpResponse(request);
        response->setSucceed(shared->succeeded);
        response->setResponseCode(shared->code);
        response->setResponseData(std::move(shared->data));
        response->setResponseHeader(std::move(shared->header));
        response->setErrorBuffer(shared->error);
        if (!shared->succeeded)
            ENGINE_WARN("http: %s %s failed: %s", request->getTag().c_str(), request->getUrl().c_str(),
                        shared->error.c_str());
        if (const HttpRequestCallback& callback = request->getCallback()) callback(g_instance, response);
        response->release();
    });
}

HttpClient* HttpClient::getInstance() {
    if (!g_instance) {
        std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        g_instance = new HttpClient();
    }
    return g_instance;
}

void HttpClient::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

HttpClient::HttpClient() : _worker(std::make_shared<Worker>()) {
    std::shared_ptr<Worker> worker = _worker;
    _worker->thread = std::thread([worker] { worker->run(worker); });
}

HttpClient::~HttpClient() {
    std::vector<HttpRequest*> toRelease;
    _worker->alive = false;
    _worker->stopping = true;
    {
        std::lock_guard<std::mutex> lock(_worker->mutex);
        _worker->stop = true;
    }
    _worker->wake.notify_all();
    if (_worker->thread.joinable()) _worker->thread.join();
    {
        std::lock_guard<std::mutex> lock(_worker->mutex);
        for (Job& job : _worker->queue) toRelease.push_back(job.request);
        _worker->queue.clear();
        toRelease.insert(toRelease.end(), _worker->dropped.begin(), _worker->dropped.end());
        _worker->dropped.clear();
    }
    for (HttpRequest* request : toRelease) request->release();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) {
        ENGINE_WARN("http: send without a request");
        return;
    }
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    ENGINE_ASSERT(scheduler != nullptr);
    if (!scheduler) return;

    request->retain();
    ++_worker->pending;
    Job job;
    job.request = request;
    job.scheduler = scheduler;
    job.url = request->getUrl();
    job.type = request->getRequestType();
    job.headers = request->getHeaders();
    job.body = request->getRequestData();
    job.connectTimeout = _worker->connectTimeout.load();
    job.readTimeout = _worker->readTimeout.load();
    job.maxBytes = _worker->maxBytes.load();
    if (job.url.empty())
        job.refusal = "no address";
    else if (job.type == HttpRequest::Type::UNKNOWN)
        job.refusal = "no request type";
    {
        std::lock_guard<std::mutex> lock(_worker->mutex);
        _worker->queue.push_back(std::move(job));
    }
    _worker->wake.notify_one();
}

void HttpClient::setTimeoutForConnect(int seconds) { _worker->connectTimeout = std::max(1, seconds); }
int HttpClient::getTimeoutForConnect() const { return _worker->connectTimeout.load(); }
void HttpClient::setTimeoutForRead(int seconds) { _worker->readTimeout = std::max(1, seconds); }
int HttpClient::getTimeoutForRead() const { return _worker->readTimeout.load(); }
void HttpClient::setMaxResponseBytes(std::size_t bytes) { _worker->maxBytes = std::max<std::size_t>(1, bytes); }
std::size_t HttpClient::getMaxResponseBytes() const { return _worker->maxBytes.load(); }
std::size_t HttpClient::getPendingCount() const { return _worker->pending; }

std::size_t HttpClient::pendingOfInstance() { return g_instance ? g_instance->getPendingCount() : 0; }

}  // namespace engine
