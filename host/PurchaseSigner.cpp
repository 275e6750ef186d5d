#include "host/PurchaseSigner.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <vector>

#include "engine/base/Log.h"

namespace host {

namespace {

const char* kTag = "billing";
constexpr long kMaxKeyFileBytes = 64 * 1024;

}  // namespace

struct PurchaseSigner::Key {
    EVP_PKEY* pkey = nullptr;
};

PurchaseSigner::PurchaseSigner() {
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    if (!pkey) {
        engine::logPrint(engine::LogPriority::Error, kTag, "cannot make a purchase signing key");
        return;
    }
    _key = new Key{pkey};
}

PurchaseSigner::PurchaseSigner(Key* key) : _key(key) {}

PurchaseSigner::~PurchaseSigner() {
    if (!_key) return;
    EVP_PKEY_free(_key->pkey);
    delete _key;
}

std::unique_ptr<PurchaseSigner> PurchaseSigner::fromPrivateKeyFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        engine::logPrint(engine::LogPriority::Error, kTag, "cannot open the purchase key file %s", path.c_str());
        return nullptr;
    }
    std::vector<char> bytes(static_cast<std::size_t>(kMaxKeyFileBytes) + 1);
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    if (read == 0 || read > static_cast<std::size_t>(kMaxKeyFileBytes)) {
        engine::logPrint(engine::LogPriority::Error, kTag, "the purchase key file %s is empty or too large",
                         path.c_str());
        return nullptr;
    }
    BIO* bio = BIO_new_mem_buf(bytes.data(), static_cast<int>(read));
    EVP_PKEY* pkey = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!pkey) {
        engine::logPrint(engine::LogPriority::Error, kTag, "%s holds no private key", path.c_str());
        return nullptr;
    }
    return std::unique_ptr<PurchaseSigner>(new PurchaseSigner(new Key{pkey}));
}

std::string PurchaseSigner::sign(const std::string& data) const {
    if (!_key) return std::string();
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    std::vector<unsigned char> signature;
    std::size_t length = 0;
    bool ok =
        ctx && EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, _key->pkey) == 1 &&
        EVP_DigestSign(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    if (ok) {
        signature.resize(length);
        ok = EVP_DigestSign(ctx, signature.data(), &length, reinterpret_cast<const unsigned char*>(data.data()),
                            data.size()) == 1;
        signature.resize(length);
    }
    EVP_MD_CTX_free(ctx);
    if (!ok) {
        engine::logPrint(engine::LogPriority::Error, kTag, "signing a purchase failed");
        return std::string();
    }
    std::string text(4 * ((signature.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), signature.data(),
                                        static_cast<int>(signature.size()));
    text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return text;
}

std::string PurchaseSigner::publicKeyPem() const {
    if (!_key) return std::string();
    BIO* bio = BIO_new(BIO_s_mem());
    std::string pem;
    if (bio && PEM_write_bio_PUBKEY(bio, _key->pkey) == 1) {
        char* data = nullptr;
        const long length = BIO_get_mem_data(bio, &data);
        if (length > 0) pem.assign(data, static_cast<std::size_t>(length));
    }
    BIO_free(bio);
    return pem;
}

}  // namespace host
