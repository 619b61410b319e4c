// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The court's positions and limits in logical units. Every limit is compared
// strictly: a value equal to a limit sets no rule off.
namespace court {
inline constexpr double serveX = 2700, serveY = 10300;
inline constexpr double serverLeft = 2200, serverTop = 10500;
inline constexpr double receiverLeft = 2000, receiverTop = 9000;
inline constexpr double frontWall = 14775;
inline constexpr double backLine = 20;
inline constexpr double padTop = 6400, padBottom = 10700;
inline constexpr double screenLine = 5980;
inline constexpr double woodLine = 11280;
inline constexpr double catchAcross = 150, catchUpDown = 475;
inline constexpr double areaLeft = 0, areaRight = 11500;
inline constexpr double autoplayRight = 6000;
inline constexpr double areaTop = 7100, areaBottom = 10700;
}  // namespace court
