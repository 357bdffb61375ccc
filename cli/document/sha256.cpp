/*
 * Computes SHA-256 of a byte string and returns it as hex. Sha256Hex feeds each whole 64-byte
 * block to compress, which expands the block into a 64-word schedule and runs 64 rounds over a
 * copy of the eight hash words, then adds the copy back. The remaining bytes are padded into one
 * or two final blocks. The eight words are then written out, most significant digit first.
 */
#include "sha256.h"

#include <array>
#include <bit>
#include <cstdint>

namespace korva::doc {
namespace {

// The first 32 bits of the fractional parts of the cube roots of the first
// 64 primes (FIPS 180-4, 4.2.2).
constexpr std::array<std::uint32_t, 64> kRoundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// The first 32 bits of the fractional parts of the square roots of the first 8 primes (5.3.3).
constexpr std::array<std::uint32_t, 8> kInitialHash{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr size_t kBlockBytes = 64;

// One 512-bit block, the 64 bytes at `block`, into the hash (6.2.2).
void compress(std::array<std::uint32_t, 8>& h, const char* block) {
  const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(block[i])); };
  std::array<std::uint32_t, 64> w{};
  // The first 16 schedule words are the block read big-endian, four bytes to a word.
  for (int t = 0; t < 16; ++t) w[t] = byte(4 * t) << 24 | byte(4 * t + 1) << 16 | byte(4 * t + 2) << 8 | byte(4 * t + 3);
  for (int t = 16; t < 64; ++t) {
    const std::uint32_t s0 = std::rotr(w[t - 15], 7) ^ std::rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
    const std::uint32_t s1 = std::rotr(w[t - 2], 17) ^ std::rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
    w[t] = w[t - 16] + s0 + w[t - 7] + s1;
  }
  // The rounds work on a copy, so h still holds the values that the rounds' result is added to at
  // the end.
  std::array<std::uint32_t, 8> v = h;
  for (int t = 0; t < 64; ++t) {
    const auto [a, b, c, d, e, f, g, hh] = v;
    const std::uint32_t t1 = hh + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + ((e & f) ^ (~e & g)) +
                             kRoundConstants[t] + w[t];
    const std::uint32_t t2 = (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    // Each round shifts the eight working words one place: a gets t1 + t2, e gets d + t1, and the
    // others move down.
    v = {t1 + t2, a, b, c, d + t1, e, f, g};
  }
  for (int i = 0; i < 8; ++i) h[i] += v[i];
}

} // namespace

std::string Sha256Hex(std::string_view bytes) {
  std::array<std::uint32_t, 8> h = kInitialHash;
  // For example, 130 bytes give two whole blocks (128 bytes), with 2 bytes left for the tail.
  const size_t whole = bytes.size() / kBlockBytes * kBlockBytes;
  for (size_t at = 0; at < whole; at += kBlockBytes) compress(h, bytes.data() + at);
  // The rest, a one bit, zeros and the length in bits fill one or two blocks (5.1.1).
  std::string tail(bytes.substr(whole));
  tail += static_cast<char>(0x80);
  // The 0x80 byte and the 8-byte length decide between one block and two. 55 remaining bytes plus
  // 0x80 make 56, and 56 + 8 fits in 64. 56 remaining bytes make 57, which needs 128.
  tail.resize(tail.size() + 8 <= kBlockBytes ? kBlockBytes : 2 * kBlockBytes, '\0');
  const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
  // The length in bits goes big-endian into the last eight bytes: i = 0 puts the least significant
  // byte last.
  for (size_t i = 0; i < 8; ++i) tail[tail.size() - 1 - i] = static_cast<char>(bits >> (8 * i));
  for (size_t at = 0; at < tail.size(); at += kBlockBytes) compress(h, tail.data() + at);

  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (std::uint32_t word : h)
    for (int shift = 28; shift >= 0; shift -= 4) hex += kHex[(word >> shift) & 0xf];
  return hex;
}

} // namespace korva::doc
