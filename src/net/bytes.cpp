// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/bytes.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {
// Writes the lowest byte first: a uint16 of 0x1234 appends 0x34 then 0x12, whatever the machine's
// own order.
template <typename Number>
void putLittleEndian(std::string& bytes, Number value) {
    for (std::size_t i = 0; i < sizeof value; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// Reads sizeof(Number) bytes that the caller has already taken; each byte goes through unsigned
// char so that a high byte is not sign-extended into the upper bits.
template <typename Number>
Number littleEndian(std::string_view bytes) {
    Number value = 0;
    for (std::size_t i = 0; i < sizeof value; ++i)
        value |= static_cast<Number>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return value;
}
}  // namespace

void ByteWriter::u16(std::uint16_t value) { putLittleEndian(bytes_, value); }
void ByteWriter::u32(std::uint32_t value) { putLittleEndian(bytes_, value); }
// The double goes out as its uint64 bit pattern, so bit_cast on reading gives back the same value,
// NaN and infinities included.
void ByteWriter::f64(double value) { putLittleEndian(bytes_, std::bit_cast<std::uint64_t>(value)); }

void ByteWriter::text(std::string_view value) {
    // A 70,000-byte text writes the length 65,535 and only its first 65,535 bytes, so the length
    // always matches the bytes that follow.
    const auto size = std::min<std::size_t>(value.size(), std::numeric_limits<std::uint16_t>::max());
    u16(static_cast<std::uint16_t>(size));
    bytes_.append(value.substr(0, size));
}

std::optional<std::string_view> ByteReader::take(std::size_t size) {
    // After one failure every later take fails too, even of zero bytes; a take that runs short
    // consumes nothing.
    if (failed_ || rest_.size() < size) {
        failed_ = true;
        return std::nullopt;
    }
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
}

std::optional<std::uint8_t> ByteReader::u8() {
    const auto bytes = take(1);
    if (!bytes) return std::nullopt;
    return littleEndian<std::uint8_t>(*bytes);
}

std::optional<std::uint16_t> ByteReader::u16() {
    const auto bytes = take(2);
    if (!bytes) return std::nullopt;
    return littleEndian<std::uint16_t>(*bytes);
}

std::optional<std::uint32_t> ByteReader::u32() {
    const auto bytes = take(4);
    if (!bytes) return std::nullopt;
    return littleEndian<std::uint32_t>(*bytes);
}

std::optional<double> ByteReader::f64() {
    const auto bytes = take(8);
    if (!bytes) return std::nullopt;
    return std::bit_cast<double>(littleEndian<std::uint64_t>(*bytes));
}

std::optional<std::string> ByteReader::text() {
    const auto size = u16();
    if (!size) return std::nullopt;
    return raw(*size);
}

std::optional<std::string> ByteReader::raw(std::size_t size) {
    const auto bytes = take(size);
    if (!bytes) return std::nullopt;
    return std::string(*bytes);
}
