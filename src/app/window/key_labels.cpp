// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/key_labels.h"

#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <optional>

namespace {

// Keys with no character of their own, named by what they do.
struct NamedKeysym {
    xkb_keysym_t keysym;
    const char* name;
};
// The main and keypad arrows share names. The names are only marked for translation here, so
// namedKeysym translates them at each lookup, in the language then loaded, not at start-up.
constexpr NamedKeysym namedKeysyms[] = {
    {XKB_KEY_Left, QT_TRANSLATE_NOOP("Controls", "Left Arrow")},
    {XKB_KEY_Up, QT_TRANSLATE_NOOP("Controls", "Up Arrow")},
    {XKB_KEY_Right, QT_TRANSLATE_NOOP("Controls", "Right Arrow")},
    {XKB_KEY_Down, QT_TRANSLATE_NOOP("Controls", "Down Arrow")},
    {XKB_KEY_KP_Left, QT_TRANSLATE_NOOP("Controls", "Left Arrow")},
    {XKB_KEY_KP_Up, QT_TRANSLATE_NOOP("Controls", "Up Arrow")},
    {XKB_KEY_KP_Right, QT_TRANSLATE_NOOP("Controls", "Right Arrow")},
    {XKB_KEY_KP_Down, QT_TRANSLATE_NOOP("Controls", "Down Arrow")},
    {XKB_KEY_Shift_L, QT_TRANSLATE_NOOP("Controls", "Left Shift")},
    {XKB_KEY_Shift_R, QT_TRANSLATE_NOOP("Controls", "Right Shift")},
    {XKB_KEY_Control_L, QT_TRANSLATE_NOOP("Controls", "Left Ctrl")},
    {XKB_KEY_Control_R, QT_TRANSLATE_NOOP("Controls", "Right Ctrl")},
    {XKB_KEY_Alt_L, QT_TRANSLATE_NOOP("Controls", "Left Alt")},
    {XKB_KEY_Alt_R, QT_TRANSLATE_NOOP("Controls", "Right Alt")},
    {XKB_KEY_Super_L, QT_TRANSLATE_NOOP("Controls", "Left Super")},
    {XKB_KEY_Super_R, QT_TRANSLATE_NOOP("Controls", "Right Super")},
};

// The same for a key known by its Qt symbol alone: Shift is the left one,
// the only Shift a side may have where keys are told by their symbols.
constexpr struct {
    int symbol;
    xkb_keysym_t keysym;
} keysymsOfSymbols[] = {
    {qt_symbol::left, XKB_KEY_Left}, {qt_symbol::up, XKB_KEY_Up},         {qt_symbol::right, XKB_KEY_Right},
    {qt_symbol::down, XKB_KEY_Down}, {qt_symbol::shift, XKB_KEY_Shift_L},
};

// The "Controls" context must match the one the names were marked with, or the translation is not
// found.
std::optional<QString> namedKeysym(xkb_keysym_t keysym) {
    for (const auto& [named, name] : namedKeysyms)
        if (named == keysym) return QCoreApplication::translate("Controls", name);
    return std::nullopt;
}

// The character a key types, as a capital, the way keyboards print letters.
std::optional<QString> character(xkb_keysym_t keysym) {
    // Eight bytes hold any UTF-8 character and its null. xkb_keysym_to_utf8 gives 0 for a keysym
    // with no character and -1 if the buffer is too small, and both mean no label.
    char utf8[8] = {};
    if (xkb_keysym_to_utf8(xkb_keysym_to_upper(keysym), utf8, sizeof utf8) <= 0) return std::nullopt;
    const QString text = QString::fromUtf8(utf8);
    // A space or control character is no label. The space bar's " " gives nullopt here, so label()
    // falls back to the seen text or to Qt's native name, such as "Space".
    if (text.isEmpty() || !text.front().isPrint() || text.front().isSpace()) return std::nullopt;
    return text;
}

// Names win, so an arrow or modifier never shows whatever character it might map to.
std::optional<QString> keysymLabel(xkb_keysym_t keysym) {
    if (auto name = namedKeysym(keysym)) return name;
    return character(keysym);
}

// Every keysym in keysymsOfSymbols is also in namedKeysyms, so the lookup finds a name; Qt's Shift
// reads "Left Shift". Any other symbol is named by Qt's native key text.
QString symbolLabel(int symbol) {
    for (const auto& [known, keysym] : keysymsOfSymbols)
        if (known == symbol) return *namedKeysym(keysym);
    return QKeySequence(symbol).toString(QKeySequence::NativeText);
}

}  // namespace

// The three handles are freed by xkb's unref functions in reverse order of declaration: state,
// then keymap, then context.
struct KeyLabels::Keymap {
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context{xkb_context_new(XKB_CONTEXT_NO_FLAGS),
                                                                       &xkb_context_unref};
    std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap{nullptr, &xkb_keymap_unref};
    std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> state{nullptr, &xkb_state_unref};

    // The unshifted character or name of the key at the code, in the layout in force.
    std::optional<QString> label(std::uint32_t code) const {
        // The layout comes from the state, so it is the group in force on the server when the
        // state was read, not always the first.
        const xkb_layout_index_t layout = xkb_state_key_get_layout(state.get(), code);
        if (layout == XKB_LAYOUT_INVALID) return std::nullopt;
        const xkb_keysym_t* keysyms = nullptr;
        // Level 0 is the key without Shift. A result below 1 means the key has no symbols in that
        // layout.
        if (xkb_keymap_key_get_syms_by_level(keymap.get(), code, layout, 0, &keysyms) < 1)
            return std::nullopt;
        return keysymLabel(keysyms[0]);
    }
    bool whole() const { return context && keymap && state; }
};

KeyLabels::KeyLabels() = default;

// The keymap is compiled from rule names with the evdev rules and pc105 model. If any step fails,
// keymap_ is dropped and labels fall back to seen keys and symbols. ofDisplay_ stays false, so
// refresh never replaces it.
KeyLabels::KeyLabels(const char* layout) : keymap_(std::make_unique<Keymap>()) {
    const xkb_rule_names names{
        .rules = "evdev", .model = "pc105", .layout = layout, .variant = nullptr, .options = nullptr};
    if (keymap_->context)
        keymap_->keymap.reset(
            xkb_keymap_new_from_names(keymap_->context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (keymap_->keymap) keymap_->state.reset(xkb_state_new(keymap_->keymap.get()));
    if (!keymap_->whole()) keymap_.reset();
}

KeyLabels::KeyLabels(KeyLabels&&) noexcept = default;
KeyLabels& KeyLabels::operator=(KeyLabels&&) noexcept = default;
KeyLabels::~KeyLabels() = default;

// It has no keymap until the first refresh, so labels asked for before then come from seen keys
// and symbols.
KeyLabels KeyLabels::ofDisplay() {
    KeyLabels labels;
    labels.ofDisplay_ = true;
    return labels;
}

void KeyLabels::refresh() {
    // A failed read leaves null, so a display that stops answering drops the old keymap rather
    // than keeping it.
    if (ofDisplay_) keymap_ = displayKeymap();
}

// The layout the player has switched to counts, read from the server's state.
std::unique_ptr<KeyLabels::Keymap> KeyLabels::displayKeymap() {
    // The offscreen platform answers as X11 too, with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // Only xcb with a live connection has a server keymap to read; Wayland and offscreen give
    // null.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection) return nullptr;
    // The XKB extension must be set up on the connection before the device can be queried.
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr,
                                     nullptr))
        return nullptr;
    // A negative id means the server reports no core keyboard.
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0) return nullptr;
    auto keymap = std::make_unique<Keymap>();
    if (keymap->context)
        keymap->keymap.reset(xkb_x11_keymap_new_from_device(keymap->context.get(), connection, device,
                                                            XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (keymap->keymap)
        keymap->state.reset(xkb_x11_state_new_from_device(keymap->keymap.get(), connection, device));
    if (!keymap->whole()) return nullptr;
    return keymap;
}

QString KeyLabels::label(const KeyPlace& place) const {
    // Code 0 means the place has no scan code, so only its symbol can name it.
    if (place.code != 0) {
        if (keymap_)
            if (auto label = keymap_->label(place.code)) return *label;
        // seen_ is filled only while there is no keymap. It is the fallback when there is no
        // keymap or the keymap has no label for the code.
        if (const auto found = seen_.find(place.code); found != seen_.end()) return found->second;
    }
    return symbolLabel(place.symbol);
}

// A key typed with Ctrl, Alt or AltGr says something else than its cap.
void KeyLabels::seen(const QKeyEvent& key) {
    // The scan code is the place's code, so label() finds this text by place.code. Shift and the
    // keypad flag are let through; a later press of the same key overwrites the text.
    if (keymap_ || key.nativeScanCode() == 0 || (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return;
    if (auto label = keysymLabel(key.nativeVirtualKey())) seen_[key.nativeScanCode()] = *label;
}
