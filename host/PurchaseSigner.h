#pragma once
// The simulated billing service's signing key: signs purchase data the way
// the store's billing signs it, so the local game server can check it with
// the public half. A signer made without a key file holds a fresh key pair
// (ECDSA P-256) that lives as long as the signer, so every test run and
// every runner run has its own; no key is built into the program.
//
// Signatures are ECDSA (or RSA PKCS#1 v1.5, for an RSA key file) over
// SHA-256, base64 without line breaks. Thread-safe once made.

#include <memory>
#include <string>

namespace host {

class PurchaseSigner {
public:
    // A fresh key pair; valid() is false only when the crypto library fails.
    PurchaseSigner();
    ~PurchaseSigner();
    PurchaseSigner(const PurchaseSigner&) = delete;
    PurchaseSigner& operator=(const PurchaseSigner&) = delete;

    // The private key of a PEM file (the runner's --purchase-key); null,
    // logged, when it cannot be read or holds no private key.
    static std::unique_ptr<PurchaseSigner> fromPrivateKeyFile(const std::string& path);

    bool valid() const { return _key != nullptr; }
    // Base64 of the signature over data; empty when the signer is not valid.
    std::string sign(const std::string& data) const;
    // The public half as PEM ("-----BEGIN PUBLIC KEY-----" ...).
    std::string publicKeyPem() const;

private:
    struct Key;
    explicit PurchaseSigner(Key* key);

    Key* _key = nullptr;
};

}  // namespace host
