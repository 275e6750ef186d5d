// The simulated billing's signatures against the local server's check.

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/PurchaseSigner.h"
#include "tools/devserver/game/PurchaseVerifier.h"

namespace {

TEST(PurchaseSignature, OnlyTheRunsKeyOverTheUnchangedDataVerifies) {
    host::PurchaseSigner run;
    host::PurchaseSigner other;
    devserver::PurchaseVerifier server;
    const std::string data = R"({"orderId":"GPA.1","productId":"hobrin_1"})";
    const std::string signature = run.sign(data);
    EXPECT_FALSE(server.verify(data, signature)) << "no key yet";
    ASSERT_TRUE(server.setPublicKeyPem(run.publicKeyPem()));
    EXPECT_TRUE(server.verify(data, signature));

    std::string flipped = signature;
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    struct Case {
        const char* name;
        std::string data, signature;
    } refused[] = {
        {"changed data", R"({"orderId":"GPA.1","productId":"hobrin_6"})", signature},
        {"changed signature", data, flipped},
        {"another key", data, other.sign(data)},
        {"not base64", data, "%%%%"},
        {"empty", data, ""},
        {"truncated", data, signature.substr(0, signature.size() - 4)},
    };
    for (const Case& c : refused) EXPECT_FALSE(server.verify(c.data, c.signature)) << c.name;
    EXPECT_FALSE(server.setPublicKeyPem("-----BEGIN PUBLIC KEY-----\nnope\n-----END PUBLIC KEY-----\n"));
    EXPECT_TRUE(server.verify(data, signature)) << "a refused key keeps the one before";
}

TEST(PurchaseSignature, APrivateKeyFileSignsForItsPublicHalf) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    ASSERT_NE(key, nullptr);
    char path[] = "/tmp/purchase_key_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    std::FILE* file = fdopen(fd, "w");
    ASSERT_EQ(PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr), 1);
    std::fclose(file);
    EVP_PKEY_free(key);

    std::unique_ptr<host::PurchaseSigner> signer = host::PurchaseSigner::fromPrivateKeyFile(path);
    std::remove(path);
    ASSERT_NE(signer, nullptr);
    devserver::PurchaseVerifier server;
    ASSERT_TRUE(server.setPublicKeyPem(signer->publicKeyPem()));
    EXPECT_TRUE(server.verify("receipt", signer->sign("receipt")));
}

}  // namespace
