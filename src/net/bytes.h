// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Whole numbers little-endian, doubles as their IEEE bits, texts with a
// 16-bit length: the same bytes on every machine.
class ByteWriter {
public:
    void u8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void u16(std::uint16_t value);
    void u32(std::uint32_t value);
    void f64(double value);
    // A text of up to 65,535 bytes; a longer one is cut there.
    void text(std::string_view value);
    void raw(std::string_view value) { bytes_.append(value); }

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::exchange(bytes_, {}); }

private:
    std::string bytes_;
};

// Reads what a ByteWriter wrote, never past the end: every read of bytes that
// are not there fails, and so does every read after it.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::optional<std::uint8_t> u8();
    std::optional<std::uint16_t> u16();
    std::optional<std::uint32_t> u32();
    std::optional<double> f64();
    std::optional<std::string> text();
    std::optional<std::string> raw(std::size_t size);

    bool atEnd() const { return !failed_ && rest_.empty(); }
    bool failed() const { return failed_; }

private:
    std::optional<std::string_view> take(std::size_t size);

    std::string_view rest_;
    bool failed_ = false;
};
