#pragma once
// Checks a purchase's signature the way the game server checks the store's:
// a SHA-256 signature (ECDSA or RSA PKCS#1 v1.5, base64) over the purchase
// data, against the public key of the billing service. The local server
// gets the key of the run (the simulated billing makes a pair per run).
// Thread-safe once the key is set.

#include <mutex>
#include <string>

namespace devserver {

class PurchaseVerifier {
public:
    PurchaseVerifier() = default;
    ~PurchaseVerifier();
    PurchaseVerifier(const PurchaseVerifier&) = delete;
    PurchaseVerifier& operator=(const PurchaseVerifier&) = delete;

    // False (and no key kept) when the text holds no public key.
    bool setPublicKeyPem(const std::string& pem);
    bool setPublicKeyFile(const std::string& path);
    bool hasKey() const;
    // False without a key, for a signature that is not base64 or that does
    // not match the data.
    bool verify(const std::string& data, const std::string& signatureBase64) const;

private:
    mutable std::mutex _mutex;
    void* _key = nullptr;  // EVP_PKEY
};

}  // namespace devserver
