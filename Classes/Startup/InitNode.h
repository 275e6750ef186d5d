#pragma once
// The start-up state machine: an invisible node of the start-up scene, run
// once per frame, that takes the client from the chosen server's gate to the
// hub. A step either works and names the next step, or polls the network
// facade for the reply it waits for and returns until it is there. Nothing
// blocks but the gate request of step 0.
//
// Step numbers (-1 halts): 0 ask the gate, 1 gate decision, 3 unpack a
// downloaded bundle, 7 wait for the socket, 5 first table file, 16..25 and
// 21 the loading chain, 30 re-entry after a language change. The log-in
// steps (6, 11, 12, 14, 26..29) belong to ThirdPartyInitNode.
//
// Every load step checks its reply: a reply with a non-zero "errno" raises
// the fatal dialog with that number and halts the machine instead of loading
// an error body as player state; "errno" 0 is a success. A gate answer that leaves no next step raises
// the network-error dialog (105) and halts.
//
// Ownership: the start-up scene owns the machine as its child (tag 0). The
// scene and the loading screen are not owned. A pending bundle download keeps
// only a weak link: its callback does nothing once the machine is gone.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine
class InitLoadingLayer;
class InitScene;

class InitNode : public engine::Node {
public:
    static constexpr const char* kArchiveName = "GamePlist.zip";
    // Step of the re-entry after a language change.
    static constexpr int kReEnterStep = 30;

    ~InitNode() override;
    bool init() override;
    void update(float dt) override;

    // 0 no update, 1 application update, 2 data update. Parts are compared as
    // texts; a version with fewer than three parts compares the missing ones
    // as empty.
    int checkGameUpdate(engine::VariantMap& gateReply);
    static int compareVersions(const std::string& local, const std::string& remote);
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    // Step 11 and the introduction screen.
    void showNickNameInput();
    void nickNameSelect(const std::string& name);

    virtual InitLoadingLayer* getLoadingLayer() const { return _loadingLayer; }
    virtual void setLoadingLayer(InitLoadingLayer* layer) { _loadingLayer = layer; }
    virtual bool getIsForceLocal() const { return _isForceLocal; }
    virtual void setIsForceLocal(bool value) { _isForceLocal = value; }
    virtual bool getIsForceGameCenter() const { return _isForceGameCenter; }
    virtual void setIsForceGameCenter(bool value) { _isForceGameCenter = value; }
    void setScene(InitScene* scene) { _scene = scene; }
    InitScene* getScene() const { return _scene; }

    int getStep() const { return _step; }
    // Sets the step; the scene uses it for the re-entry.
    void setStep(int step);
    const std::string& getNickname() const { return _nickname; }
    bool isDownloadDone() const { return _downloadDone; }
    // Every step number set so far, in order (a repeated number once per set).
    const std::vector<int>& getStepTrace() const { return _stepTrace; }

protected:
    InitNode() = default;

    // Runs one step of the base machine.
    void runStep();
    void setLoadingState(int state);
    // Takes reply id when it is there; false leaves the step waiting.
    bool takeReply(int id, engine::VariantMap* body);
    // A non-zero "errno" in a load step's reply: fatal dialog, halt; true when
    // it had one.
    bool stopOnErrno(const engine::VariantMap& body);
    void sendPlayerStatus();
    void halt() { setStep(-1); }

private:
    void gateDecision(engine::VariantMap& body);
    void startDownload();
    void unpackAndRecord();

    int _step = 0;
    std::string _nickname;
    bool _downloadDone = false;
    bool _archiveWritten = false;  // the finished download reached the disk
    InitLoadingLayer* _loadingLayer = nullptr;
    bool _isForceLocal = false;
    bool _isForceGameCenter = false;
    std::string _newDataVersion;
    InitScene* _scene = nullptr;
    std::vector<int> _stepTrace;
    // Lives while the machine does; the download callback holds it weakly.
    std::shared_ptr<InitNode*> _alive;
};
