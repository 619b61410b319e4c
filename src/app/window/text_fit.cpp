// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/text_fit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "app/window/qt_layout.h"

namespace {

// A line edit keeps two pixels between its text and its frame on either
// side, and one above and below.
constexpr int lineEditSideMargin = 2, lineEditTopMargin = 1;
// A text edit's document keeps four pixels around its text.
constexpr int textEditMargin = 4;

QStyleOptionFrame lineEditOption(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    return option;
}

// Where a line edit draws its text: inside its frame, its text margins and
// the pixels it keeps on either side.
QRect lineEditRoom(const QLineEdit& box) {
    const QStyleOptionFrame option = lineEditOption(box);
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    return contents.marginsRemoved(box.textMargins()).adjusted(lineEditSideMargin, 0, -lineEditSideMargin, 0);
}

// A length of the layout less what it loses at the factor: negative below 1.
int shrinkage(int length, double factor) {
    return factor < 1 ? static_cast<int>(std::lround(length * factor)) - length : 0;
}

QRect buttonRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

QRect textEditRoom(const QTextEdit& box) {
    const auto margin = static_cast<int>(box.document()->documentMargin());
    return box.contentsRect().marginsRemoved({margin, margin, margin, margin});
}

// A multi-line box's texts are its lines, one above the other.
bool linesFit(const QRect& room, const QFontMetrics& metrics, const QStringList& texts) {
    return texts.size() * metrics.lineSpacing() <= room.height() &&
           std::all_of(texts.begin(), texts.end(),
                       [&](const QString& text) { return metrics.horizontalAdvance(text) <= room.width(); });
}

bool oneLineFits(const QRect& room, const QFontMetrics& metrics, const QStringList& texts) {
    return std::all_of(texts.begin(), texts.end(),
                       [&](const QString& text) { return metrics.horizontalAdvance(text) <= room.width(); });
}

}  // namespace

QFont fittedFont(const ScreenFit& fit, layout::Font font, const std::function<bool(const QFont&)>& fits) {
    QFont qfont = fit.font(font);
    if (fit.factor() == 1) return qfont;
    while (qfont.pixelSize() > 1 && !fits(qfont)) qfont.setPixelSize(qfont.pixelSize() - 1);
    return qfont;
}

bool labelFits(const QRect& box, const QFont& font, const QString& caption) {
    const QRect needed =
        QFontMetrics(font).boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

bool childTextFits(const QWidget& child, const QFont& font, const QStringList& texts) {
    const QFontMetrics metrics(font);
    if (auto* line = qobject_cast<const QLineEdit*>(&child))
        return oneLineFits(lineEditRoom(*line), metrics, texts);
    if (auto* button = qobject_cast<const QPushButton*>(&child))
        return oneLineFits(buttonRoom(*button), metrics, texts);
    if (auto* box = qobject_cast<const QTextEdit*>(&child))
        return linesFit(textEditRoom(*box), metrics, texts);
    return true;
}

void fitMargins(QWidget& child, double factor) {
    if (auto* box = qobject_cast<QTextEdit*>(&child)) {
        box->document()->setDocumentMargin(textEditMargin + shrinkage(textEditMargin, factor));
        return;
    }
    auto* box = qobject_cast<QLineEdit*>(&child);
    if (!box) return;
    const int frame = lineEditOption(*box).lineWidth;
    const int side = shrinkage(frame + lineEditSideMargin, factor);
    const int top = shrinkage(frame + lineEditTopMargin, factor);
    box->setTextMargins(side, top, side, top);
}

QStringList oneLineTexts(const layout::ControlLayout& entry) {
    QStringList texts{shownText(entry.text), QStringLiteral("Y"), QStringLiteral("N")};
    if (entry.speedBounds)
        texts << QString::number(entry.speedBounds->low) << QString::number(entry.speedBounds->high);
    return texts;
}
