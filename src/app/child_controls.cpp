/*
 * Builds a Qt widget for each child control from its layout spec, and reads and writes the text
 * those widgets show. createChildControl picks the widget by the spec's kind (a one-line or
 * multi-line text box, a push button, or otherwise a picture box), then sets its name, geometry,
 * font, colours, first text and visibility. childText and setChildText tell the widgets apart by
 * their class, so a picture box has no text. Multi-line boxes show LF line breaks while the game
 * reads and writes CR LF.
 */
#include "app/child_controls.h"

#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include "app/picture_box.h"
#include "app/qt_layout.h"

namespace {

// Only centre is centred; every other alignment falls to the left.
Qt::Alignment horizontal(layout::Align align) {
    return align == layout::Align::centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Only the colours the spec gives are set; the rest keep the widget's palette.
void applyColours(QWidget& widget, const layout::ControlSpec& spec) {
    QPalette palette = widget.palette();
    if (spec.textColour) palette.setColor(QPalette::Text, toColour(*spec.textColour));
    if (spec.background) palette.setColor(QPalette::Base, toColour(*spec.background));
    widget.setPalette(palette);
}

// The game's multi-line texts break lines with CR LF.
QString toDisplayed(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// "a\nb" comes back as "a\r\nb", the inverse of toDisplayed.
QString fromDisplayed(QString text) { return text.replace(QChar('\n'), QStringLiteral("\r\n")); }

QWidget* createTextBox(const layout::ControlSpec& spec, QWidget* parent) {
    // Setting the alignment on the document's default text option applies it to every paragraph of
    // any text set later.
    if (spec.multiLine) {
        auto* box = new QTextEdit(parent);
        box->setReadOnly(true);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QTextOption everyLine = box->document()->defaultTextOption();
        everyLine.setAlignment(horizontal(spec.align));
        box->document()->setDefaultTextOption(everyLine);
        return box;
    }
    // Single-line boxes are also centred vertically, and they are left editable.
    auto* box = new QLineEdit(parent);
    box->setAlignment(horizontal(spec.align) | Qt::AlignVCenter);
    return box;
}

QWidget* createPictureBox(const layout::ControlSpec& spec, QWidget* parent) {
    // Black is used when the spec gives no background.
    const layout::Rgb plain = spec.background.value_or(layout::black);
    return new PictureBox(QPixmap(QString::fromUtf8(spec.picture)), toColour(plain), parent);
}

QWidget* createWidget(const layout::ControlSpec& spec, QWidget* parent) {
    switch (spec.kind) {
    case layout::Kind::textBox: return createTextBox(spec, parent);
    case layout::Kind::pushButton: return new QPushButton(parent);
    // Any kind other than textBox and pushButton becomes a picture box.
    default: return createPictureBox(spec, parent);
    }
}

}  // namespace

QWidget* createChildControl(const layout::ControlSpec& spec, QWidget* parent) {
    QWidget* widget = createWidget(spec, parent);
    widget->setObjectName(QString::fromUtf8(spec.name));
    widget->setGeometry(pixelRect(spec.place));
    widget->setFont(uiFont(spec.font));
    applyColours(*widget, spec);
    // Going through setChildText gives multi-line boxes the CR LF conversion.
    setChildText(*widget, QString::fromUtf8(spec.text));
    widget->setVisible(spec.visibleAtStart);
    return widget;
}

QString childText(const QWidget& widget) {
    if (auto* line = qobject_cast<const QLineEdit*>(&widget)) return line->text();
    if (auto* box = qobject_cast<const QTextEdit*>(&widget)) return fromDisplayed(box->toPlainText());
    if (auto* button = qobject_cast<const QPushButton*>(&widget)) return button->text();
    // Picture boxes and any other widget have no text. setChildText likewise leaves them alone.
    return {};
}

void setChildText(QWidget& widget, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        line->setText(text);
    } else if (auto* box = qobject_cast<QTextEdit*>(&widget)) {
        box->setPlainText(toDisplayed(text));
    } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        button->setText(text);
    }
}
