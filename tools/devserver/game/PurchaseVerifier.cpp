/*
 * Holds one public key and checks base64 signatures against it with OpenSSL. A key arrives as PEM
 * text, directly or through a file, and replaces the former one only after it has parsed. A check
 * first decodes the signature strictly and then runs a SHA-256 verification, where the type of the
 * key decides the algorithm. The mutex guards the key pointer, so a key cannot be freed while a
 * check is using it.
 */
#include "tools/devserver/game/PurchaseVerifier.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fstream>
#include <vector>

namespace devserver {

namespace {

// Upper bounds on the input, which also keep the sizes well inside the int that the OpenSSL calls
// take.
constexpr std::size_t kMaxKeyBytes = 64 * 1024;
constexpr std::size_t kMaxSignatureText = 4096;

// Stricter than EVP_DecodeBlock, which skips some surrounding white space: here a blank or a line
// break refuses the text, and so does a length that is not a multiple of four.
bool isBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0 || text.size() > kMaxSignatureText) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        // An equals sign is accepted in the last two places only.
        const bool padding = c == '=' && i + 2 >= text.size();
        if (!plain && !padding) return false;
    }
    return true;
}

// The decoded bytes; EVP_DecodeBlock counts the padding as zero bytes.
bool decodeBase64(const std::string& text, std::vector<unsigned char>* out) {
    if (!isBase64(text)) return false;
    out->resize(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(out->data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) return false;
    std::size_t size = static_cast<std::size_t>(length);
    // Each padding sign stands for one byte too many: "QUI=" decodes to 3 bytes and is cut to 2.
    // Left in, the extra zero would become part of the signature.
    if (text[text.size() - 1] == '=') --size;
    if (text[text.size() - 2] == '=') --size;
    out->resize(size);
    return true;
}

}  // namespace

// EVP_PKEY_free accepts null, so a verifier that never got a key needs no test.
PurchaseVerifier::~PurchaseVerifier() { EVP_PKEY_free(static_cast<EVP_PKEY*>(_key)); }

bool PurchaseVerifier::setPublicKeyPem(const std::string& pem) {
    if (pem.empty() || pem.size() > kMaxKeyBytes) return false;
    // The BIO reads straight from pem without copying it, so it is freed before this function
    // returns.
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    EVP_PKEY* key = bio ? PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!key) return false;
    std::lock_guard<std::mutex> lock(_mutex);
    EVP_PKEY_free(static_cast<EVP_PKEY*>(_key));
    _key = key;
    return true;
}

bool PurchaseVerifier::setPublicKeyFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // One byte more than the limit is read, so a file that is too long reaches setPublicKeyPem()
    // with 65537 bytes and is refused instead of being cut short.
    std::string bytes(kMaxKeyBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return setPublicKeyPem(bytes);
}

bool PurchaseVerifier::hasKey() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _key != nullptr;
}

bool PurchaseVerifier::verify(const std::string& data, const std::string& signatureBase64) const {
    std::vector<unsigned char> signature;
    if (!decodeBase64(signatureBase64, &signature)) return false;
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_key) return false;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // Both calls must return exactly 1. EVP_DigestVerify gives 0 for a mismatch and may give a
    // negative number for other errors, which would count as true in a plain test.
    const bool ok = ctx &&
                    EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, static_cast<EVP_PKEY*>(_key)) == 1 &&
                    EVP_DigestVerify(ctx, signature.data(), signature.size(),
                                     reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    EVP_MD_CTX_free(ctx);
    return ok;
}

}  // namespace devserver
