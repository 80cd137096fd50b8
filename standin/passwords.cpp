#include "standin/passwords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdint>
#include <stdexcept>

#include "base/digest.h"

namespace brambek::standin {
namespace {

constexpr std::size_t saltBytes = 16;
constexpr std::size_t hashBytes = 32;

// Each guess costs 32 MB. Stored hashes do not record these, so changing them locks every account.
constexpr std::uint64_t cost = 1 << 15;
constexpr std::uint64_t blockSize = 8;
constexpr std::uint64_t lanes = 1;
constexpr std::uint64_t memoryLimit = 64 << 20;

/// 32 signs, so that a byte picks one without bias, and none that reads like another.
constexpr std::string_view alphabet = "abcdefghijkmnpqrstuvwxyz23456789";
constexpr std::size_t madePasswordLength = 12;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(bytesOf(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no random numbers");
    return bytes;
}

std::string saltAndHash(std::string salt, std::string_view password) {
    std::string hash(hashBytes, '\0');
    if (EVP_PBE_scrypt(password.data(), password.size(), bytesOf(salt), salt.size(), cost, blockSize, lanes,
                       memoryLimit, bytesOf(hash), hash.size()) != 1) {
        throw std::runtime_error("cannot hash a password");
    }
    return salt + hash;
}

}  // namespace

std::string hashPassword(std::string_view password) {
    return base64Encode(saltAndHash(randomBytes(saltBytes), password));
}

bool matchesPassword(std::string_view stored, std::string_view password) {
    const std::string known = base64Decode(stored).value_or("");
    if (known.size() != saltBytes + hashBytes) return false;
    const std::string tried = saltAndHash(known.substr(0, saltBytes), password);
    return CRYPTO_memcmp(known.data(), tried.data(), known.size()) == 0;
}

std::string makePassword() {
    std::string password = randomBytes(madePasswordLength);
    for (char& sign : password) sign = alphabet[static_cast<unsigned char>(sign) % alphabet.size()];
    return password;
}

}  // namespace brambek::standin
