// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/scaled_picture.h"

#include <QImage>

#include "drawing/pictures.h"

namespace {
// Each picture has its own drawing function, given ratio x factor device pixels per layout pixel;
// only the records picture draws `text`, and Picture::none or any value outside the switch falls
// through to a null image.
QImage drawPicture(layout::Picture which, double ratio, const QString& text) {
    switch (which) {
    case layout::Picture::court: return drawCourt(ratio);
    case layout::Picture::playerSprite: return drawPlayerSprite(ratio);
    case layout::Picture::computerSprite: return drawComputerSprite(ratio);
    case layout::Picture::catchPose: return drawCatchPose(ratio);
    case layout::Picture::rules: return drawRulesPicture(ratio);
    case layout::Picture::records: return drawRecordsPicture(text, ratio);
    case layout::Picture::none: break;
    }
    return {};
}
}  // namespace

const QPixmap& ScaledPicture::at(double ratio, double factor, const QString& text) {
    // Nothing ever fills the pixmap for Picture::none, so it stays null and no drawing is tried.
    if (which_ == layout::Picture::none) return pixmap_;
    // A drawing that came back null is tried again on every call. Example: ratio 1.5, factor 2
    // draws at 3 device pixels per layout pixel, tagged 1.5 so it shows at twice its layout size.
    if (pixmap_.isNull() || pixmap_.devicePixelRatio() != ratio || factor_ != factor || text_ != text) {
        pixmap_ = QPixmap::fromImage(drawPicture(which_, ratio * factor, text));
        pixmap_.setDevicePixelRatio(ratio);
        factor_ = factor;
        text_ = text;
    }
    return pixmap_;
}
