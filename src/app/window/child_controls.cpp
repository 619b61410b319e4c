// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/child_controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include "app/window/picture_box.h"
#include "app/window/qt_layout.h"

namespace {

// Only centre gives a centred box; every other value gives left alignment.
Qt::Alignment horizontal(layout::Align align) {
    return align == layout::Align::centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Only the colours the entry sets are changed: text into the Text role and background into the
// Base role. The rest keep the style's palette.
void applyColours(QWidget& widget, const layout::ControlLayout& entry) {
    QPalette palette = widget.palette();
    if (entry.textColour) palette.setColor(QPalette::Text, toColour(*entry.textColour));
    if (entry.background) palette.setColor(QPalette::Base, toColour(*entry.background));
    widget.setPalette(palette);
}

// The game's multi-line texts break lines with CR LF.
QString toDisplayed(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// This undoes toDisplayed. A box showing "a\nb" returns "a\r\nb" to the game.
QString fromDisplayed(QString text) { return text.replace(QChar('\n'), QStringLiteral("\r\n")); }

// A multi-line entry becomes a read-only QTextEdit with no scroll bars. Any other text entry
// becomes a QLineEdit, centred vertically.
QWidget* createTextBox(const layout::ControlLayout& entry, QWidget* parent) {
    if (entry.multiLine) {
        auto* box = new QTextEdit(parent);
        box->setReadOnly(true);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The alignment is set on the document's default option, so it holds for every paragraph
        // of any text set later by setPlainText.
        QTextOption everyLine = box->document()->defaultTextOption();
        everyLine.setAlignment(horizontal(entry.align));
        box->document()->setDefaultTextOption(everyLine);
        return box;
    }
    auto* box = new QLineEdit(parent);
    box->setAlignment(horizontal(entry.align) | Qt::AlignVCenter);
    return box;
}

// An entry with no background colour gets a black one.
QWidget* createPictureBox(const layout::ControlLayout& entry, QWidget* parent) {
    const layout::Rgb plain = entry.background.value_or(layout::black);
    return new PictureBox(entry.picture, toColour(plain), parent);
}

// Any kind other than a text box or a push button becomes a picture box.
QWidget* createWidget(const layout::ControlLayout& entry, QWidget* parent) {
    switch (entry.kind) {
    case layout::Kind::textBox: return createTextBox(entry, parent);
    case layout::Kind::pushButton: return new QPushButton(parent);
    default: return createPictureBox(entry, parent);
    }
}

}  // namespace

// The object name set here is what isAnnouncerBox matches. The text is set through setChildText,
// so a multi-line box gets its CR LF turned into line breaks.
QWidget* createChildControl(const layout::ControlLayout& entry, QWidget* parent) {
    QWidget* widget = createWidget(entry, parent);
    widget->setObjectName(QString::fromUtf8(entry.name));
    widget->setGeometry(pixelRect(entry.place));
    widget->setFont(uiFont(entry.font));
    applyColours(*widget, entry);
    setChildText(*widget, shownText(entry.text));
    widget->setVisible(entry.visibleAtStart);
    return widget;
}

// A multi-line box returns its text with CR LF, as the game writes it.
QString childText(const QWidget& widget) {
    if (auto* line = qobject_cast<const QLineEdit*>(&widget)) return line->text();
    if (auto* box = qobject_cast<const QTextEdit*>(&widget)) return fromDisplayed(box->toPlainText());
    if (auto* button = qobject_cast<const QPushButton*>(&widget)) return button->text();
    return {};
}

// A picture box or any other widget is left unchanged.
void setChildText(QWidget& widget, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        line->setText(text);
    } else if (auto* box = qobject_cast<QTextEdit*>(&widget)) {
        box->setPlainText(toDisplayed(text));
    } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        button->setText(text);
    }
}
