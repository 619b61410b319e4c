// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>

#include "started_window.h"

namespace {

using FocusLook = StartedWindow;

// The focus frame is for screen reader users (screen_reader_test.cpp): without
// a screen reader the window around a focused sprite looks as it always did.
TEST_F(FocusLook, WithoutAScreenReaderASpriteLooksTheSameFocused) {
    ASSERT_FALSE(QAccessible::isActive());
    const QRect around = window.pixelPlace(Control::computerSprite).adjusted(-2, -2, 2, 2);
    const QImage unfocused = window.grab(around).toImage();
    window.setFocus(Control::computerSprite);
    ASSERT_TRUE(window.childWidget(Control::computerSprite)->hasFocus());
    EXPECT_EQ(window.grab(around).toImage(), unfocused);
}

}  // namespace
