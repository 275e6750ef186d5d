#include "host/FileProtectedStorage.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

namespace host {

namespace {

const char* kTag = "protected";
const char kMagic[4] = {'P', 'S', 'T', '1'};
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kMaxKeyFileSize = 4096;
constexpr int kKdfRounds = 20000;
const char kKdfSalt[] = "game-protected-storage-v1";

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool makeFolders(const std::string& folder) {
    if (folder.empty()) return true;
    std::string path;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = folder.find('/', pos + 1);
        path = folder.substr(0, pos);
        if (path.empty()) continue;
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat info;
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Reads a regular file of at most limit bytes; links are not followed.
bool readBounded(const std::string& path, std::size_t limit, std::string* out, bool* missing) {
    out->clear();
    *missing = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        *missing = errno == ENOENT;
        return false;
    }
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= limit;
    if (ok) {
        out->resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < out->size()) {
            ssize_t n = ::read(fd, out->data() + done, out->size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ok = done == out->size();
    }
    ::close(fd);
    if (!ok) out->clear();
    return ok;
}

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Owner-only file written whole: temporary file, fsync, rename, folder fsync.
bool replaceOwnerOnly(const std::string& folder, const std::string& path, const std::string& data) {
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    // The umask may only take bits away; make sure nothing else was added.
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void putLength(std::string& out, std::size_t length) {
    uint32_t n = static_cast<uint32_t>(length);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
}

bool takeText(const std::string& in, std::size_t& pos, std::string* text) {
    if (in.size() - pos < 4) return false;
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(static_cast<unsigned char>(in[pos + i])) << (8 * i);
    pos += 4;
    if (in.size() - pos < n) return false;
    text->assign(in, pos, n);
    pos += n;
    return true;
}

std::string serialize(const std::map<std::string, std::string>& values) {
    std::string out;
    for (const auto& [name, value] : values) {
        putLength(out, name.size());
        out += name;
        putLength(out, value.size());
        out += value;
    }
    return out;
}

bool deserialize(const std::string& in, std::map<std::string, std::string>* values) {
    values->clear();
    std::size_t pos = 0;
    while (pos < in.size()) {
        std::string name, value;
        if (!takeText(in, pos, &name) || !takeText(in, pos, &value)) return false;
        (*values)[name] = value;
    }
    return true;
}

bool seal(const std::vector<unsigned char>& key, const std::string& plain, std::string* sealed) {
    unsigned char nonce[kNonceSize];
    if (RAND_bytes(nonce, sizeof nonce) != 1) return false;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return false;
    std::string cipher(plain.size() + 16, '\0');
    unsigned char tag[kTagSize];
    int length = 0, tail = 0;
    bool ok =
        EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
        EVP_EncryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(kMagic), sizeof kMagic) == 1 &&
        EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(cipher.data()), &length,
                          reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(cipher.data()) + length, &tail) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return false;
    cipher.resize(static_cast<std::size_t>(length + tail));
    sealed->assign(kMagic, sizeof kMagic);
    sealed->append(reinterpret_cast<const char*>(nonce), kNonceSize);
    sealed->append(reinterpret_cast<const char*>(tag), kTagSize);
    sealed->append(cipher);
    return true;
}

bool unseal(const std::vector<unsigned char>& key, const std::string& sealed, std::string* plain) {
    constexpr std::size_t header = sizeof kMagic + kNonceSize + kTagSize;
    if (sealed.size() < header || sealed.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0) return false;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    const unsigned char* nonce = bytes + sizeof kMagic;
    unsigned char tag[kTagSize];
    std::memcpy(tag, nonce + kNonceSize, kTagSize);
    std::size_t cipherSize = sealed.size() - header;
    plain->assign(cipherSize + 16, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return false;
    int length = 0, tail = 0;
    bool ok =
        EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
        EVP_DecryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(kMagic), sizeof kMagic) == 1 &&
        EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain->data()), &length, bytes + header,
                          static_cast<int>(cipherSize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
        EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain->data()) + length, &tail) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) {
        plain->clear();
        return false;
    }
    plain->resize(static_cast<std::size_t>(length + tail));
    return true;
}

std::vector<unsigned char> deriveKey(const std::string& setting) {
    std::vector<unsigned char> key(kKeySize);
    if (PKCS5_PBKDF2_HMAC(setting.data(), static_cast<int>(setting.size()),
                          reinterpret_cast<const unsigned char*>(kKdfSalt), sizeof kKdfSalt - 1, kKdfRounds,
                          EVP_sha256(), static_cast<int>(key.size()), key.data()) != 1)
        key.clear();
    return key;
}

}  // namespace

FileProtectedStorage::FileProtectedStorage(std::string folder, std::string keySetting, std::string fileName)
    : _folder(std::move(folder)), _path(joinPath(_folder, fileName)) {
    if (!makeFolders(_folder))
        engine::logPrint(engine::LogPriority::Error, kTag, "cannot create folder %s", _folder.c_str());
    _key = resolveKey(_folder, keySetting);
    if (_key.empty())
        engine::logPrint(engine::LogPriority::Error, kTag, "no key for %s; values are not kept", _path.c_str());
}

std::vector<unsigned char> FileProtectedStorage::resolveKey(const std::string& folder, const std::string& keySetting) {
    if (!keySetting.empty()) return deriveKey(keySetting);
    const char* fromEnvironment = std::getenv(kKeyVariable);
    if (fromEnvironment && *fromEnvironment) return deriveKey(fromEnvironment);

    const char* keyFileSetting = std::getenv(kKeyFileVariable);
    std::string keyPath =
        keyFileSetting && *keyFileSetting ? std::string(keyFileSetting) : joinPath(folder, kDefaultKeyFileName);
    std::string keyText;
    bool missing = false;
    if (!readBounded(keyPath, kMaxKeyFileSize, &keyText, &missing)) {
        if (!missing) {
            engine::logPrint(engine::LogPriority::Error, kTag, "key file %s unreadable", keyPath.c_str());
            return {};
        }
        unsigned char fresh[kKeySize];
        if (RAND_bytes(fresh, sizeof fresh) != 1) return {};
        keyText.assign(reinterpret_cast<const char*>(fresh), sizeof fresh);
        std::string keyFolder =
            keyPath.find('/') == std::string::npos ? std::string() : keyPath.substr(0, keyPath.rfind('/'));
        if (!replaceOwnerOnly(keyFolder, keyPath, keyText)) {
            engine::logPrint(engine::LogPriority::Error, kTag, "cannot create key file %s", keyPath.c_str());
            return {};
        }
    }
    if (keyText.empty()) {
        engine::logPrint(engine::LogPriority::Error, kTag, "key file %s is empty", keyPath.c_str());
        return {};
    }
    return deriveKey(keyText);
}

void FileProtectedStorage::loadLocked(std::string* problem) const {
    if (_loaded) return;
    _loaded = true;
    _values.clear();
    std::string sealed;
    bool missing = false;
    if (!readBounded(_path, kMaxFileSize, &sealed, &missing)) {
        if (!missing) *problem = _path + " unreadable; starting empty";
        return;
    }
    std::string plain;
    if (_key.empty() || !unseal(_key, sealed, &plain) || !deserialize(plain, &_values)) {
        _values.clear();
        *problem = _path + " cannot be opened with this key; starting empty";
    }
}

bool FileProtectedStorage::writeLocked(const std::map<std::string, std::string>& values, std::string* problem) const {
    if (_key.empty()) {
        *problem = "no key for " + _path;
        return false;
    }
    std::string plain = serialize(values);
    std::string sealed;
    if (plain.size() + 64 > kMaxFileSize) {
        *problem = _path + " would grow past its limit";
        return false;
    }
    if (!seal(_key, plain, &sealed) || !replaceOwnerOnly(_folder, _path, sealed)) {
        *problem = "cannot write " + _path;
        return false;
    }
    return true;
}

std::string FileProtectedStorage::get(const std::string& name) const {
    std::string problem, value;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        loadLocked(&problem);
        auto it = _values.find(name);
        if (it != _values.end()) value = it->second;
    }
    report(problem);
    return value;
}

bool FileProtectedStorage::has(const std::string& name) const {
    std::string problem;
    bool found;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        loadLocked(&problem);
        found = _values.count(name) != 0;
    }
    report(problem);
    return found;
}

bool FileProtectedStorage::set(const std::string& name, const std::string& value) {
    std::string loadProblem, writeProblem;
    bool ok = true;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        loadLocked(&loadProblem);
        auto it = _values.find(name);
        if (it == _values.end() || it->second != value) {
            std::map<std::string, std::string> next = _values;
            next[name] = value;
            ok = writeLocked(next, &writeProblem);
            if (ok) _values.swap(next);
        }
    }
    report(loadProblem);
    report(writeProblem);
    return ok;
}

bool FileProtectedStorage::remove(const std::string& name) {
    std::string loadProblem, writeProblem;
    bool ok = true;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        loadLocked(&loadProblem);
        if (_values.count(name)) {
            std::map<std::string, std::string> next = _values;
            next.erase(name);
            ok = writeLocked(next, &writeProblem);
            if (ok) _values.swap(next);
        }
    }
    report(loadProblem);
    report(writeProblem);
    return ok;
}

bool FileProtectedStorage::clear() {
    bool ok;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        ok = ::unlink(_path.c_str()) == 0 || errno == ENOENT;
        if (ok) {
            _loaded = true;
            _values.clear();
        }
    }
    if (!ok) report("cannot remove " + _path);
    return ok;
}

void FileProtectedStorage::report(const std::string& problem) {
    // Logged outside the lock: a log sink may itself read the storage.
    if (!problem.empty()) engine::logWrite(engine::LogPriority::Warn, kTag, problem);
}

}  // namespace host
