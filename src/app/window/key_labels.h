// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <memory>

#include "interface/key_places.h"

class QKeyEvent;

// What the player's own keyboard says on the key at a place, so that blue's
// keys read Z Q S D on a French keyboard and W A S D on a US one. The layout
// in force comes from the X server's keymap; where there is none to ask
// (Wayland, offscreen) the text of keys seen pressed names their places, and
// the key's symbol names the rest.
class KeyLabels final {
public:
    // No keymap: keys seen, then symbols.
    KeyLabels();
    // The keymap of a layout by its XKB name ("us", "fr", "de"), as a test gives it.
    explicit KeyLabels(const char* layout);
    KeyLabels(KeyLabels&&) noexcept;
    KeyLabels& operator=(KeyLabels&&) noexcept;
    ~KeyLabels();

    // The X server's keymap when the window runs on X11, read at each
    // refresh; else no keymap.
    static KeyLabels ofDisplay();
    // The display's keymap read (again: the player may have switched
    // layouts); a keymap given stays.
    void refresh();

    QString label(const KeyPlace& place) const;
    // A key pressed: where no keymap tells, its text names its place from now on.
    void seen(const QKeyEvent& key);

private:
    struct Keymap;
    static std::unique_ptr<Keymap> displayKeymap();

    std::unique_ptr<Keymap> keymap_;
    std::map<std::uint32_t, QString> seen_;
    bool ofDisplay_ = false;
};
