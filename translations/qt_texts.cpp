// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts that the player reads, for the languages Qt has no
// translation of (Basque, European Portuguese): the quit prompt's buttons.
// Only lupdate reads this file; the game's translation carries them, and
// Qt's own, where there is one, is asked first.
QT_TRANSLATE_NOOP("QPlatformTheme", "OK")
QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")
