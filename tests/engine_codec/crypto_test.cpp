/*
 * Checks the cipher, digest and random helpers in two ways: against published vectors, which pin
 * the exact bytes, and by round trips, which pin that the two directions agree. The CBC tests
 * share key, IV and text constants that are decoded from hex before any test runs. The GCM tests
 * go from the bare cipher to seal and unseal, where the nonce travels inside the sealed bytes but
 * the associated data does not. Refused input has to give a result that is not ok, and where the
 * value is looked at it must be empty.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/codec/crypto.h"

namespace {

namespace crypto = engine::crypto;

// Takes two digits at a time, so "0011" gives the bytes 00 and 11, and an odd last digit is
// dropped. std::stoi throws if a pair does not start with a number, which for the constants below
// would end the program before the tests start.
engine::byte_buffer hex(std::string_view h) {
  engine::byte_buffer out;
  for (std::size_t i = 0; i + 1 < h.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
  return out;
}

// NIST SP 800-38A, F.2.5 CBC-AES256.Encrypt.
const auto k_cbc_key = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const auto k_cbc_iv = hex("000102030405060708090a0b0c0d0e0f");
const auto k_cbc_plain = hex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
// Four blocks, 64 bytes, for the four blocks of plain text. The padding block is not part of it,
// which the rejection test below makes use of.
const auto k_cbc_cipher = hex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

TEST(AesCbc, MatchesNistVectorAndRoundTrips) {
  const auto enc = crypto::aes_cbc_encrypt(k_cbc_key, k_cbc_iv, k_cbc_plain);
  ASSERT_TRUE(enc.ok()) << enc.error;
  // PKCS#7 adds one whole block to a block-aligned text.
  ASSERT_EQ(enc.value.size(), k_cbc_plain.size() + 16);
  // Compares the first 64 of 80 bytes. The size check before it has to stop the test, or the range
  // could run past the end.
  EXPECT_EQ(engine::byte_buffer(enc.value.begin(), enc.value.begin() + 64), k_cbc_cipher);

  const auto dec = crypto::aes_cbc_decrypt(k_cbc_key, k_cbc_iv, enc.value);
  ASSERT_TRUE(dec.ok()) << dec.error;
  EXPECT_EQ(dec.value, k_cbc_plain);
}

TEST(AesCbc, PaddedLengthsAndEmptyText) {
  const auto key = hex("000102030405060708090a0b0c0d0e0f");  // AES-128
  // Lengths on both sides of a block edge: 0, 1 and 15 bytes fill one block, while 16 and 17 need
  // two. A full block still gets padding, as otherwise its last byte could be mistaken for a
  // padding count.
  for (std::size_t n : {0u, 1u, 15u, 16u, 17u}) {
    const engine::byte_buffer plain(n, 0x41);
    const auto enc = crypto::aes_cbc_encrypt(key, k_cbc_iv, plain);
    ASSERT_TRUE(enc.ok());
    EXPECT_EQ(enc.value.size(), (n / 16 + 1) * 16) << n;
    const auto dec = crypto::aes_cbc_decrypt(key, k_cbc_iv, enc.value);
    ASSERT_TRUE(dec.ok());
    EXPECT_EQ(dec.value, plain);
  }
}

// Covers a key and an IV of two bytes, then cipher text that is empty or not a multiple of 16.
// Empty cipher text is refused because even an empty plain text encrypts to one block.
TEST(AesCbc, RejectsBadParametersAndInput) {
  EXPECT_FALSE(crypto::aes_cbc_encrypt(hex("0011"), k_cbc_iv, k_cbc_plain).ok());
  EXPECT_FALSE(crypto::aes_cbc_encrypt(k_cbc_key, hex("0011"), k_cbc_plain).ok());
  EXPECT_FALSE(crypto::aes_cbc_decrypt(k_cbc_key, k_cbc_iv, {}).ok());
  EXPECT_FALSE(crypto::aes_cbc_decrypt(k_cbc_key, k_cbc_iv, hex("00112233")).ok());
  // The NIST cipher text without its padding block: the last block deciphers
  // to ...3710, which is not PKCS#7 padding.
  const auto r = crypto::aes_cbc_decrypt(k_cbc_key, k_cbc_iv, k_cbc_cipher);
  EXPECT_FALSE(r.ok());
  // Bytes deciphered before the padding failed must not reach the caller.
  EXPECT_TRUE(r.value.empty());
}

TEST(AesGcm, MatchesPublishedVectors) {
  // GCM test cases 13 and 14 (McGrew and Viega): zero key, zero nonce.
  const engine::byte_buffer key(32, 0), nonce(12, 0);
  const auto empty = crypto::aes_gcm_encrypt(key, nonce, {});
  ASSERT_TRUE(empty.ok());
  // With no text the output is the 16-byte tag alone.
  EXPECT_EQ(crypto::to_hex(empty.value), "530f8afbc74536b9a963b4f1c4cb738b");

  const auto one = crypto::aes_gcm_encrypt(key, nonce, engine::byte_buffer(16, 0));
  ASSERT_TRUE(one.ok());
  // The first 32 hex digits are the cipher text and the last 32 the tag.
  EXPECT_EQ(crypto::to_hex(one.value), "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");
}

TEST(AesGcm, DetectsEveryKindOfTampering) {
  const auto key = crypto::random_bytes(32);
  const auto other_key = crypto::random_bytes(32);
  const std::string text = "세이브 데이터 {\"gold\": 120}";
  const auto aad = engine::as_bytes("save_data_user");
  const auto sealed = crypto::seal(key, engine::as_bytes(text), aad);
  ASSERT_TRUE(sealed.ok()) << sealed.error;
  // A 12-byte nonce, the body and a 16-byte tag. size() counts bytes, so each Hangul syllable adds
  // three. The associated data takes no room, so unseal has to be given it again.
  ASSERT_EQ(sealed.value.size(), 12 + text.size() + 16);

  const auto back = crypto::unseal(key, sealed.value, aad);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(engine::to_string(back.value), text);

  // Flip one bit in each region: nonce, body and tag.
  for (std::size_t at : {std::size_t{0}, std::size_t{12}, sealed.value.size() / 2, sealed.value.size() - 1}) {
    // Starts from the good bytes each time, so exactly one bit differs.
    auto bad = sealed.value;
    bad[at] ^= 0x01;
    const auto r = crypto::unseal(key, bad, aad);
    EXPECT_FALSE(r.ok()) << "bit flipped at " << at;
    EXPECT_TRUE(r.value.empty());
  }
  EXPECT_FALSE(crypto::unseal(other_key, sealed.value, aad).ok());
  EXPECT_FALSE(crypto::unseal(key, sealed.value, engine::as_bytes("save_data_game")).ok());
  EXPECT_FALSE(crypto::unseal(key, engine::byte_view(sealed.value).first(sealed.value.size() - 1), aad).ok());
  // 20 bytes cannot hold even an empty text, which takes 12 + 16 = 28.
  EXPECT_FALSE(crypto::unseal(key, engine::byte_view(sealed.value).first(20), aad).ok());
}

// Key and text are equal, so only the nonce can make the results differ. Repeating a nonce under
// one key breaks GCM's protection.
TEST(AesGcm, FreshNonceEverySeal) {
  const auto key = crypto::random_bytes(32);
  const auto a = crypto::seal(key, engine::as_bytes("same"));
  const auto b = crypto::seal(key, engine::as_bytes("same"));
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_NE(a.value, b.value);
}

TEST(Digest, Sha256AndHmacVectors) {
  EXPECT_EQ(crypto::to_hex(crypto::sha256(engine::as_bytes("abc"))),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(crypto::to_hex(crypto::sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // RFC 4231 test case 2.
  EXPECT_EQ(crypto::to_hex(crypto::hmac_sha256(engine::as_bytes("Jefe"), engine::as_bytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  const auto a = crypto::sha256(engine::as_bytes("a"));
  const auto b = crypto::sha256(engine::as_bytes("b"));
  EXPECT_TRUE(crypto::equal_constant_time(a, a));
  EXPECT_FALSE(crypto::equal_constant_time(a, b));
  // The first 31 bytes match those of the full digest, so the length alone must make this false.
  EXPECT_FALSE(crypto::equal_constant_time(a, engine::byte_view(a).first(31)));
}

TEST(Random, IdsAreHexAndDistinct) {
  std::set<std::string> seen;
  for (int i = 0; i < 64; ++i) {
    const std::string id = crypto::random_id(16);
    // 16 is a count of bytes, and each byte gives two hex digits.
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    seen.insert(id);
  }
  // A repeated id would leave the set smaller than 64.
  EXPECT_EQ(seen.size(), 64u);
  EXPECT_EQ(crypto::random_bytes(0).size(), 0u);
}

}  // namespace
